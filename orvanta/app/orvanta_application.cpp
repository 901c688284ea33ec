#include "app/orvanta_application.h"

#include <exception>

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include "orvanta_version.h"
#include "ui/widgets/fonts.h"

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
    setApplicationVersion(QLatin1String(kOrvantaVersion));
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QLatin1String(kOrvantaAppId));
    InstallFontSubstitutions();
    // The window is Russian whatever the system's language, so Qt's own texts
    // are too, and the file-type names its dialogs show. Without the
    // translation file those texts stay in English. The program's own numbers
    // are printed without QLocale and do not change.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The Windows program carries the file in its resources.
    if (QtBaseTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        QtBaseTranslator.load(QStringLiteral("qtbase_ru"), QStringLiteral(":/translations"))) {
        installTranslator(&QtBaseTranslator);
    }
    installTranslator(&FileTypeTexts);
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
