#pragma once
// SIGTERM, SIGHUP and SIGINT (a shutdown, a closed terminal, Ctrl+C) end the program as a
// close does, through the event loop: the handler only writes the signal's number into a
// pipe, and a notifier on the pipe's other end calls back in the user-interface thread.

#include <QObject>

#include <functional>

class QSocketNotifier;

// Installs the handlers; called once at start-up, before anything else. A signal that comes
// before the notifier exists waits in the pipe.
void CatchEndSignals();

class EndSignalNotifier : public QObject {
public:
    // `onSignal` runs in the event loop with the signal's number, once per signal received.
    explicit EndSignalNotifier(std::function<void(int)> onSignal, QObject* parent = nullptr);

private:
    void ReadSignals();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};
