#include "app/orvanta_application.h"

#include <exception>

#include <QMessageBox>

#include "ui/fonts.h"

namespace orvanta {

namespace {

void ShowEscapedError(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Орванта"), text);
}

}  // namespace

TOrvantaApplication::TOrvantaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the name: a display name would be appended to the caption of
    // every other window ("О программе — Орванта"), and each window gives
    // its own caption in full.
    setApplicationName(QStringLiteral("Орванта"));
    InstallFontSubstitutions();
}

bool TOrvantaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowEscapedError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowEscapedError(QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}

}  // namespace orvanta
