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
    setApplicationName(QStringLiteral("Орванта"));
    setApplicationDisplayName(QStringLiteral("Орванта"));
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
