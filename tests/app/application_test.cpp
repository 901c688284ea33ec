#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include <memory>

#include "app/orvanta_application.h"

namespace {

bool HasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    }
    return false;
}

// Installed beside Qt on Linux, carried in the program's resources on Windows.
bool QtBaseRussianInstalled() {
    return QFileInfo::exists(
               QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_ru.qm"))) ||
           QFileInfo::exists(QStringLiteral(":/translations/qtbase_ru.qm"));
}

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // The save dialog's title and its overwrite question come from Qt.
    void saveDialogTextsAreRussian() {
        if (!QtBaseRussianInstalled()) QSKIP("qtbase_ru.qm is not installed (qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Сохранить как"));
        const QString question =
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
        QVERIFY2(HasCyrillic(question), qPrintable(question));
    }

    // The save dialog's type column: the names the base translation lacks.
    void fileTypeNamesAreRussian() {
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
                 QStringLiteral("Папка"));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg("TXT"),
                 QStringLiteral("Файл TXT"));
        // Other texts are left to the base translation.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Computer"), QStringLiteral("Computer"));
    }

    // File types in the save dialog follow the default locale.
    void defaultLocaleIsRussian() { QCOMPARE(QLocale().language(), QLocale::Russian); }

    // The text boxes' context menus (the notebook, the input fields).
    void textContextMenusAreRussian() {
        if (!QtBaseRussianInstalled()) QSKIP("qtbase_ru.qm is not installed (qt6-translations-l10n)");
        QLineEdit edit;
        QPlainTextEdit notebook;
        const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
        const std::unique_ptr<QMenu> notebookMenu(notebook.createStandardContextMenu());
        for (QMenu* menu : {editMenu.get(), notebookMenu.get()}) {
            int items = 0;
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                ++items;
                QVERIFY2(HasCyrillic(action->text()), qPrintable(action->text()));
            }
            QVERIFY(items >= 5);
        }
    }

#ifdef _WIN32
    // The end of the session closes the windows as their close box does
    // before Windows hears that the program may end.
    void endOfSessionClosesTheWindows() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("the message needs a real window (the windows platform)");
        QApplication::setQuitOnLastWindowClosed(false);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto handle = reinterpret_cast<HWND>(window.winId());
        QCOMPARE(SendMessageW(handle, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), LRESULT(1));
        QVERIFY(!window.isVisible());
    }
#else
    // SIGTERM closes the windows as their close box does, and the program
    // lives on to finish its close handlers.
    void terminationSignalClosesTheWindows() {
        QApplication::setQuitOnLastWindowClosed(false);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(::raise(SIGTERM) == 0);
        QTRY_VERIFY(!window.isVisible());
    }
#endif
};

int main(int argc, char* argv[]) {
    orvanta::TOrvantaApplication application(argc, argv);
    ApplicationTest test;
    // Qt Test's own crash handler would take SIGTERM from the application.
    QStringList arguments = QCoreApplication::arguments();
    arguments << QStringLiteral("-nocrashhandler");
    return QTest::qExec(&test, arguments);
}

#include "application_test.moc"
