#pragma once

#include <QApplication>
#include <QTranslator>

#include "app/file_type_texts.h"
#include "app/termination_signal.h"

namespace orvanta {

// The program's application object: it carries the title "Орванта", maps the
// window's fonts, lets Qt's own dialogs and menus speak Russian like the
// rest of the window, closes the windows on a termination signal, and shows
// an exception that escapes an event handler in one standard error box,
// after which the event loop goes on.
class TOrvantaApplication : public QApplication {
public:
    TOrvantaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Qt's base translation (qtbase_ru): the save dialog, its questions,
    // the standard buttons and the text boxes' context menus.
    QTranslator QtBaseTranslator;
    // What that translation lacks of the save dialog's texts.
    TFileTypeTexts FileTypeTexts;
    TTerminationSignal TerminationSignal{this};
};

}  // namespace orvanta
