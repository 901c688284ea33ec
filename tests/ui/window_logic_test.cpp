// The parts of the main window that work without a window: the coordinate
// masks, the history rules, the splitting of history entries and the task table.
#include <QTest>

#include "ui/coord_mask.h"
#include "ui/field_history.h"
#include "ui/task_layout.h"

using namespace orvanta;

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8, so the Cyrillic unit texts
// compare equal to the literal QString columns.
QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

class TWindowLogicTest : public QObject {
    Q_OBJECT

private slots:
    // In every row the longitude mask is the latitude mask with one more leading digit. Format 3
    // counts its decimals as digits: 3/2 gives 6 + 2 = 8 latitude digits, and 3/0 gives 6.
    void masksFollowTheTemplates_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::newRow("0/2") << 0 << 2 << "9999.99;1;0" << "99999.99;1;0";
        QTest::newRow("0/0") << 0 << 0 << "9999;1;0" << "99999;1;0";
        QTest::newRow("1/1") << 1 << 1 << "99 99.9;1;0" << "999 99.9;1;0";
        QTest::newRow("2/1") << 2 << 1 << "99 99 99.9;1;0" << "999 99 99.9;1;0";
        QTest::newRow("2/2") << 2 << 2 << "99 99 99.99;1;0" << "999 99 99.99;1;0";
        // Format 3 has no decimal point: its decimals are plain digits.
        QTest::newRow("3/2") << 3 << 2 << "99999999;1;0" << "999999999;1;0";
        QTest::newRow("3/0") << 3 << 0 << "999999;1;0" << "9999999;1;0";
        // Damaged settings fall back to format 0 and to the nearest decimals.
        QTest::newRow("7/5") << 7 << 5 << "9999.99;1;0" << "99999.99;1;0";
        // The fallback takes the nearest decimals. Decimals 5 become 2, as in row 0/2, and -3
        // become 0, as in row 0/0, while formats 7 and -1 become format 0.
        QTest::newRow("-1/-3") << -1 << -3 << "9999;1;0" << "99999;1;0";
    }
    // Only Format and Decimals are set on a default TCoordFormat. The second argument picks
    // latitude (true) or longitude (false).
    void masksFollowTheTemplates() {
        QFETCH(int, format);
        QFETCH(int, decimals);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        TCoordFormat coordFormat;
        coordFormat.Format = format;
        coordFormat.Decimals = decimals;
        QCOMPARE(Qs(BuildCoordMask(coordFormat, true)), latitude);
        QCOMPARE(Qs(BuildCoordMask(coordFormat, false)), longitude);
    }

    // The translation turns every 9 into 0 and drops the middle ";1" field. It keeps the last
    // field as the text after the single ";". For example, "9999.99;1;0" becomes "0000.00;0".
    void masksTranslateToQt_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("qtMask");
        QTest::newRow("points") << "9999.99;1;0" << "0000.00;0";
        QTest::newRow("blanks") << "999 99 99.9;1;0" << "000 00 00.0;0";
        QTest::newRow("digits only") << "999999999;1;0" << "000000000;0";
        // Characters Qt reads as mask commands stay fixed separators.
        QTest::newRow("specials") << "99A9>;1;_" << "00\\A0\\>;_";
    }
    void masksTranslateToQt() {
        QFETCH(QString, mask);
        QFETCH(QString, qtMask);
        QCOMPARE(Qs(ToQtInputMask(mask.toStdString())), qtMask);
    }

    // Add with false puts an entry at the front. Adding an existing entry moves it to the front
    // instead of storing a second copy, and trailing spaces count as part of the entry.
    void historyKeepsNewestFirstWithoutDuplicates() {
        THistoryList history;
        history.Add("12.5км ", false);
        history.Add("3м  ", false);
        history.Add("12.5км ", false);
        QCOMPARE(history.Entries(), (std::vector<std::string>{"12.5км ", "3м  "}));
        // The comparison is exact: another case or unit is another entry.
        history.Add("12.5КМ ", false);
        history.Add("12.5нм ", false);
        // The four entries are "12.5км ", "3м  ", "12.5КМ " and "12.5нм ".
        QCOMPARE(history.Entries().size(), std::size_t{4});
    }

    // Entries "1" to "11" arrive newest first, so the list keeps "11" down to "2" and "1" falls
    // off the end.
    void historyHoldsTenAndDropsTheOldest() {
        THistoryList history;
        for (int i = 1; i <= 11; ++i) {
            history.Add(std::to_string(i), false);
        }
        QCOMPARE(history.Entries().size(), std::size_t{10});
        QCOMPARE(history.Entries().front(), std::string("11"));
        QCOMPARE(history.Entries().back(), std::string("2"));
    }

    void historyAppendKeepsStoredOrder() {
        THistoryList history;
        for (const char* entry : {"a", "b", "c", "b"}) {
            history.Add(entry, true);
        }
        // The later duplicate stays, at the bottom.
        QCOMPARE(history.Entries(), (std::vector<std::string>{"a", "c", "b"}));
        // An eleventh appended entry is the one dropped.
        THistoryList full;
        // At capacity, appending does not push older entries out; "11" is the one not kept.
        for (int i = 1; i <= 11; ++i) {
            full.Add(std::to_string(i), true);
        }
        QCOMPARE(full.Entries().size(), std::size_t{10});
        QCOMPARE(full.Entries().back(), std::string("10"));
    }

    void entriesSplitIntoTextAndUnit_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("angle");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        // Distance rows split the trailing non-numeric unit, padding spaces included, from the
        // number.
        QTest::newRow("distance") << "12.5км " << false << "12.5" << "км ";
        QTest::newRow("metres") << "7м  " << false << "7" << "м  ";
        QTest::newRow("magnetic") << "45.5маг" << true << "45.5" << "маг";
        QTest::newRow("true") << "1°30'ист" << true << "1°30'" << "ист";
        // An angle entry made without a direction is applied whole.
        QTest::newRow("no direction") << "12.75" << true << "12.75" << "";
        // An entry shorter than every direction suffix comes back whole with an empty unit.
        QTest::newRow("short") << "3" << true << "3" << "";
    }
    void entriesSplitIntoTextAndUnit() {
        QFETCH(QString, entry);
        QFETCH(bool, angle);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        // Only angle rows pass the direction list. Distance rows pass an empty list and still
        // split off "км " and "м  ".
        const std::vector<std::string> directions{"маг", "ист"};
        const THistoryEntryParts parts =
            SplitHistoryEntry(entry.toStdString(), angle ? directions : std::vector<std::string>{});
        QCOMPARE(Qs(parts.text), text);
        QCOMPARE(Qs(parts.unit), unit);
    }

    void taskOutsideTheRangeGetsTaskOne() {
        // 42 lies outside the task table, and the layout it gets matches task 1 in its second
        // point and its first picture number.
        const TTaskLayout outside = TaskLayout(42);
        const TTaskLayout first = TaskLayout(1);
        QCOMPARE(outside.point2, first.point2);
        QCOMPARE(outside.PictureNumber(0), 1);
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, so these checks run with no display.
QTEST_GUILESS_MAIN(TWindowLogicTest)
#include "window_logic_test.moc"
