// Fitting a stored window rectangle into the available desktop.
#include <QTest>

#include "ui/main_window/window_placement.h"

using namespace orvanta;

namespace {

// Two screens side by side, each less a panel: 1920 × 1080 with a 40-pixel
// panel at the bottom, and 1280 × 1024 to its right with a 30-pixel panel
// at the top.
const QList<QRect> kDesktop = {QRect(0, 0, 1920, 1040), QRect(1920, 30, 1280, 994)};

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void fitting_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("fitted");
        // Wholly on the desktop: kept, across the two screens too.
        QTest::newRow("inside") << QRect(100, 50, 730, 567) << QRect(100, 50, 730, 567);
        QTest::newRow("across both screens") << QRect(1500, 100, 730, 567) << QRect(1500, 100, 730, 567);
        QTest::newRow("filling the first") << QRect(0, 0, 1920, 1040) << QRect(0, 0, 1920, 1040);
        // Partly off: moved the shortest way onto the screen it overlaps most.
        QTest::newRow("over the left edge") << QRect(-100, 50, 730, 567) << QRect(0, 50, 730, 567);
        QTest::newRow("under the panel") << QRect(100, 600, 730, 567) << QRect(100, 473, 730, 567);
        QTest::newRow("under the second screen's panel") << QRect(2400, 0, 730, 567) << QRect(2400, 30, 730, 567);
        // Across both and off the desktop: wholly onto the screen holding more of it.
        QTest::newRow("across, into the first screen's panel")
            << QRect(1500, 600, 730, 567) << QRect(1190, 473, 730, 567);
        QTest::newRow("over the right end") << QRect(3000, 100, 730, 567) << QRect(2470, 100, 730, 567);
        // Too large: shrunk to the screen and moved into it.
        QTest::newRow("65536 square far up and left") << QRect(-30000, -30000, 65536, 65536) << QRect(0, 0, 1920, 1040);
        QTest::newRow("taller than the screen") << QRect(100, 100, 730, 5000) << QRect(100, 0, 730, 1040);
        QTest::newRow("wider than the second") << QRect(2000, 100, 1500, 567) << QRect(1920, 100, 1280, 567);
        // Off every screen: onto the nearest.
        QTest::newRow("far right") << QRect(40000, 40000, 730, 567) << QRect(2470, 457, 730, 567);
        QTest::newRow("far left") << QRect(-40000, 300, 730, 567) << QRect(0, 300, 730, 567);
    }

    void fitting() {
        QFETCH(QRect, stored);
        QFETCH(QRect, fitted);
        const QRect result = FitIntoDesktop(stored, kDesktop);
        QCOMPARE(result, fitted);
        // The result lies wholly on the desktop and fits again unchanged.
        QRegion desktop;
        for (const QRect& area : kDesktop) desktop += area;
        QVERIFY(QRegion(result).subtracted(desktop).isEmpty());
        QCOMPARE(FitIntoDesktop(result, kDesktop), result);
    }

    void noScreenLeavesTheRectangle() { QCOMPARE(FitIntoDesktop(QRect(5, 6, 7, 8), {}), QRect(5, 6, 7, 8)); }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
