#include "app/termination_signal.h"

#include <QApplication>
#include <QSessionManager>

namespace orvanta {

TTerminationSignal::TTerminationSignal(QObject* parent) : QObject(parent) {
    // Windows sends WM_QUERYENDSESSION before a log-off or shut-down and ends
    // the program soon after the answer; everything is written by then.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) { QApplication::closeAllWindows(); });
}

TTerminationSignal::~TTerminationSignal() = default;

}  // namespace orvanta
