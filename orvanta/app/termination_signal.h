#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvanta {

// Ends the program like a click on the main window's close box when the
// system asks it to, so that the main window writes its settings, inputs
// and histories as on every close; the windows close on the user-interface
// thread. On Linux the asking is a signal (SIGTERM, SIGINT: `kill`, the
// end of the session): the signal handler only writes one byte into a
// socket pair and the notifier on the other end does the closing. On
// Windows it is the end of the session (WM_QUERYENDSESSION, which Qt passes
// on as its commit-data request): the windows close before Windows is told
// that the program may end. `taskkill` without /F sends WM_CLOSE, which
// closes the window as its close box does.
class TTerminationSignal : public QObject {
public:
    explicit TTerminationSignal(QObject* parent);
    ~TTerminationSignal() override;

    TTerminationSignal(const TTerminationSignal&) = delete;
    TTerminationSignal& operator=(const TTerminationSignal&) = delete;

#ifndef _WIN32
private:
    void SignalArrived();

    // Read end [0] watched by Notifier, write end [1] used by the handler.
    int Sockets[2] = {-1, -1};
    QSocketNotifier* Notifier = nullptr;
#endif
};

}  // namespace orvanta
