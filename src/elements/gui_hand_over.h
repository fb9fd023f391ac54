// Lets a receive thread have the GUI thread act at once, without allocating and
// without waiting: the client stores what is to be shown (atomics of its own) and
// calls Request; the GUI thread's event dispatcher is woken, and as its loop next
// turns, every registered client is served on the GUI thread. Many requests
// before a turn cost one serving.
#pragma once

#include <QObject>

#include <atomic>
#include <thread>
#include <vector>

class QAbstractEventDispatcher;

namespace gaugix {

class HandOverClient {
public:
    // GUI thread: apply what a receive thread stored.
    virtual void ServeHandOver() = 0;

protected:
    ~HandOverClient() = default;
};

class GuiHandOver : public QObject {
    Q_OBJECT

public:
    // The instance of the GUI thread, created there on first use (the application
    // object must exist).
    static GuiHandOver& Instance();

    // GUI thread only.
    void Register(HandOverClient* client);
    void Unregister(HandOverClient* client);
    // Any thread: wakes the GUI thread, which then serves every client.
    void Request();
    bool OnGuiThread() const { return std::this_thread::get_id() == m_guiThread; }
    // GUI thread: serves the clients if anything was requested since last time.
    void ServePending();

private:
    GuiHandOver();

    std::vector<HandOverClient*> m_clients;
    std::atomic<bool> m_requested{false};
    QAbstractEventDispatcher* m_dispatcher = nullptr; // lives as long as the GUI thread
    std::thread::id m_guiThread;
};

} // namespace gaugix
