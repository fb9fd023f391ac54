#include "port_thread.h"

#include <QMetaObject>

namespace gaugix {

void PortThread::Start(QObject* worker) {
    Stop({});
    m_thread = std::make_unique<QThread>();
    m_worker = worker;
    worker->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, worker, &QObject::deleteLater);
    m_thread->start();
}

void PortThread::Post(std::function<void()> fn) {
    if (m_worker != nullptr)
        QMetaObject::invokeMethod(m_worker, std::move(fn), Qt::QueuedConnection);
}

void PortThread::Stop(std::function<void()> last) {
    if (!m_thread)
        return;
    // quit() from inside the thread, behind the last call, so that call is sure to run.
    Post([last = std::move(last)] {
        if (last)
            last();
        QThread::currentThread()->quit();
    });
    m_thread->wait();
    m_thread.reset();
    m_worker = nullptr;
}

} // namespace gaugix
