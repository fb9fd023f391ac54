// The thread a port does its I/O in, with the one worker object that lives there.
// The GUI thread talks to the worker only through calls posted into that thread;
// where it needs an answer (opening) it waits on a future, never on a blocking
// queued connection, so the two threads can never wait on each other.
#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <future>
#include <memory>
#include <string>

namespace gaugix {

class PortThread {
public:
    PortThread() = default;
    ~PortThread() { Stop({}); }
    PortThread(const PortThread&) = delete;
    PortThread& operator=(const PortThread&) = delete;

    // Starts a new thread and moves the worker into it. The thread deletes the
    // worker as it ends, so everything the worker owns dies in its own thread.
    void Start(QObject* worker);

    // Runs fn in the thread and waits for its result.
    template <class Fn> auto RunAndWait(Fn fn) -> decltype(fn()) {
        using Result = decltype(fn());
        std::promise<Result> promise;
        std::future<Result> result = promise.get_future();
        Post([&promise, &fn] {
            if constexpr (std::is_void_v<Result>) {
                fn();
                promise.set_value();
            } else {
                promise.set_value(fn());
            }
        });
        return result.get();
    }

    // Queues fn behind everything already posted; does not wait.
    void Post(std::function<void()> fn);

    // Runs last in the thread (if given), ends the thread and waits until it has
    // ended and the worker is gone. Nothing happens when no thread runs.
    void Stop(std::function<void()> last);

    bool Running() const { return m_thread != nullptr; }

    // What both port kinds do with their worker (Open, OpenFailure, StartReading,
    // Close). OpenWorker starts the thread with it and opens the line there; on failure
    // `failure` says why, nothing stays running and worker is forgotten.
    template <class Worker> bool OpenWorker(Worker*& worker, std::string& failure) {
        Start(worker);
        Worker* w = worker;
        const bool opened = RunAndWait([w, &failure] {
            const bool ok = w->Open();
            failure = ok ? std::string() : w->OpenFailure();
            return ok;
        });
        if (!opened) {
            Stop({});
            worker = nullptr;
        }
        return opened;
    }
    template <class Worker> void StartReading(Worker* worker) {
        Post([worker] { worker->StartReading(); });
    }
    template <class Worker> void CloseWorker(Worker*& worker) {
        Worker* w = worker;
        Stop([w] { w->Close(); });
        worker = nullptr;
    }

private:
    std::unique_ptr<QThread> m_thread;
    QObject* m_worker = nullptr;
};

} // namespace gaugix
