#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvanta {

// Ends the program like a click on the main window's close box when the
// session or `kill` asks it to (SIGTERM, SIGINT): the windows close on the
// user-interface thread, so the main window writes its settings, inputs and
// histories as on every close. The signal handler only writes one byte into
// a socket pair; the notifier on the other end does the closing.
class TTerminationSignal : public QObject {
public:
    explicit TTerminationSignal(QObject* parent);
    ~TTerminationSignal() override;

    TTerminationSignal(const TTerminationSignal&) = delete;
    TTerminationSignal& operator=(const TTerminationSignal&) = delete;

private:
    void SignalArrived();

    // Read end [0] watched by Notifier, write end [1] used by the handler.
    int Sockets[2] = {-1, -1};
    QSocketNotifier* Notifier = nullptr;
};

}  // namespace orvanta
