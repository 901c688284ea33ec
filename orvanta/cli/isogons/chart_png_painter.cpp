// The PNG picture of a chart, drawn by the chart window's painter. The only
// Qt of orvanta-calc: its GUI module, for a QPainter on a QImage and the
// fonts of the labels, on the "offscreen" platform, so that no display is
// needed or touched.
#include <cmath>
#include <memory>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include "cli/isogons/chart_png.h"
#include "ui/chart/chart_painter.h"

namespace orvanta::cli::isogons {

bool ChartPngAvailable() { return true; }

std::optional<std::string> ChartPng(const charts::TDeclinationChart& chart, double width_px) {
    // The painter measures its texts in real fonts, which need a
    // QGuiApplication; it keeps the arguments it is made with, so they live
    // as long as the program.
    // Qt's own notes on the platform it runs on (a missing runtime folder and
    // the like) are not the program's messages: they are kept off the terminal.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::unique_ptr<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
        static int argc = 3;
        static char name[] = "orvanta-calc";
        static char platformOption[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {name, platformOption, platform, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QByteArray png = orvanta::ChartPng(chart, static_cast<int>(std::lround(width_px)));
    application.reset();
    qInstallMessageHandler(previous);
    if (png.isEmpty()) return std::nullopt;
    return std::string(png.constData(), static_cast<std::size_t>(png.size()));
}

}  // namespace orvanta::cli::isogons
