#include "gui_hand_over.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cassert>

namespace gaugix {

GuiHandOver& GuiHandOver::Instance() {
    static QPointer<GuiHandOver> instance;
    if (instance.isNull())
        instance = new GuiHandOver; // a child of the application, which frees it
    return *instance;
}

GuiHandOver::GuiHandOver()
    : QObject(QCoreApplication::instance()), m_guiThread(std::this_thread::get_id()) {
    assert(QCoreApplication::instance() != nullptr);
    m_dispatcher = QAbstractEventDispatcher::instance(thread());
    if (m_dispatcher) {
        // "awake" comes at the start of every pass of the event loop and after a
        // wait; "aboutToBlock" before a wait. Between them no request waits long.
        connect(m_dispatcher, &QAbstractEventDispatcher::awake, this, &GuiHandOver::ServePending);
        connect(m_dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &GuiHandOver::ServePending);
    }
}

void GuiHandOver::Register(HandOverClient* client) {
    m_clients.push_back(client);
}

void GuiHandOver::Unregister(HandOverClient* client) {
    std::erase(m_clients, client);
}

void GuiHandOver::Request() {
    // Only the first request before a serving needs to wake the GUI thread; wakeUp
    // writes to the dispatcher's wake-up descriptor and allocates nothing.
    if (m_requested.exchange(true, std::memory_order_acq_rel))
        return;
    if (m_dispatcher)
        m_dispatcher->wakeUp();
}

void GuiHandOver::ServePending() {
    if (!m_requested.exchange(false, std::memory_order_acq_rel))
        return;
    for (HandOverClient* client : m_clients)
        client->ServeHandOver();
}

} // namespace gaugix
