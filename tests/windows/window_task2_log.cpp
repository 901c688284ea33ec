// Drives the main window through task 2 as an operator does (both
// ellipsoids, the degrees-minutes format) and prints its results log, so
// that the log of the Windows build, run under Wine, can be compared with
// this Linux build's byte for byte. The settings store lies in the folder
// given as the only argument, empty at the start.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cstdio>

#include "app/orvanta_application.h"
#include "ui/main_window/llform.h"
#include "window_test_helpers.h"

namespace {

using namespace orvanta;
using namespace orvanta::test;

// The log of a task 2 calculation between two points near Moscow and St Petersburg.
QByteArray Task2Log(TLLFrm& window) {
    ChooseTask(window, 2);
    TypeCoordinate(&window, "LatEdt", "553000");
    TypeCoordinate(&window, "LonEdt", "0373000");
    TypeCoordinate(&window, "Lat2Edt", "595600");
    TypeCoordinate(&window, "Lon2Edt", "0301900");
    FindControl<QComboBox>(&window, "WELst")->setCurrentIndex(1);
    FindControl<QComboBox>(&window, "WE2Lst")->setCurrentIndex(1);
    QTest::mouseClick(FindControl<QToolButton>(&window, "CalcBut"), Qt::LeftButton);
    return FindControl<QTextEdit>(&window, "ResMem")->toPlainText().toUtf8();
}

}  // namespace

int main(int argc, char* argv[]) {
    orvanta::TOrvantaApplication application(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        std::fputs("usage: window_task2_log SETTINGS_FOLDER\n", stderr);
        return 2;
    }
    PutSettingsStoreIn(QCoreApplication::arguments().at(1));
    TLLFrm window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QByteArray log = Task2Log(window);
    // The same points on WGS 84, chosen through the settings menu's item.
    FindControl<QAction>(&window, "WGS841")->trigger();
    log += "\n" + Task2Log(window) + "\n";
    std::fwrite(log.constData(), 1, static_cast<std::size_t>(log.size()), stdout);
    return 0;
}
