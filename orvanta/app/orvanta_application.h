#pragma once

#include <QApplication>

namespace orvanta {

// The program's application object: it carries the title "Орванта", maps the
// window's fonts, and shows an exception that escapes an event handler in one
// standard error box, after which the event loop goes on.
class TOrvantaApplication : public QApplication {
public:
    TOrvantaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orvanta
