#include "app/termination_signal.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>

namespace orvanta {

namespace {

// The write end of the socket pair. A signal handler can reach nothing but
// a global; it is set once before the handlers are installed.
int gSignalWriteSocket = -1;

void OnTerminationSignal(int) {
    const char byte = 1;
    // Nothing can be reported from a handler; a full socket already holds a
    // pending request.
    [[maybe_unused]] const ssize_t written = ::write(gSignalWriteSocket, &byte, 1);
}

}  // namespace

TTerminationSignal::TTerminationSignal(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Sockets) != 0) {
        // Without the pair the signals keep their default action.
        return;
    }
    gSignalWriteSocket = Sockets[1];
    Notifier = new QSocketNotifier(Sockets[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TTerminationSignal::SignalArrived);

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TTerminationSignal::~TTerminationSignal() {
    if (Sockets[0] < 0) return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    gSignalWriteSocket = -1;
    delete Notifier;
    ::close(Sockets[0]);
    ::close(Sockets[1]);
}

void TTerminationSignal::SignalArrived() {
    char bytes[16];
    while (::read(Sockets[0], bytes, sizeof bytes) > 0) {
    }
    QApplication::closeAllWindows();
}

}  // namespace orvanta
