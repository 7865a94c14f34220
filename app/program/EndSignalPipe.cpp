/*
 * Passes end signals from the handler to the event loop through one pipe at file scope.
 * CatchEndSignals creates the pipe and installs the handler, which writes one byte per signal, and
 * EndSignalNotifier, built afterwards, watches the read end.
 */
#include "EndSignalPipe.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

int signalPipe[2] = {-1, -1};

// Async-signal-safe: one write, errno kept for the code the signal interrupted.
extern "C" void WriteSignalNumber(int number)
{
    const int savedErrno = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void CatchEndSignals()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe: the signals keep their default action, as before
    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
}

EndSignalNotifier::EndSignalNotifier(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    // Without a pipe no notifier is made, and onSignal_ is never called.
    if (signalPipe[0] < 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignalNotifier::ReadSignals);
}

void EndSignalNotifier::ReadSignals()
{
    char number = 0;
    // The read end is non-blocking, so this drains every waiting byte and stops when the pipe is
    // empty.
    while (::read(signalPipe[0], &number, 1) == 1)
        onSignal_(number);
}
