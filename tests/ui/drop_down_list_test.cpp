// The input column's drop-down lists: designed row height, list within its combo.
#include <QAbstractItemView>
#include <QTest>

#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/fonts.h"

using namespace orvanta;

// Opens a drop-down list in a narrow combo and checks each row's height and that the list stays
// within the combo's width and starts at its left edge.
class DropDownListTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the items and the combo's width in pixels; the widths of 43 to 54 pixels are
    // narrow, so any list wider than its combo fails the check below.
    void openListHasDesignedRowsAndStaysWithinTheCombo_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("width");
        QTest::newRow("маг/ист") << QStringList{"маг", "ист"} << 53;
        QTest::newRow("units") << QStringList{"м  ", "км ", "фт ", "нм "} << 54;
        QTest::newRow("С/Ю") << QStringList{"С", "Ю"} << 43;
    }

    void openListHasDesignedRowsAndStaysWithinTheCombo() {
        QFETCH(QStringList, items);
        QFETCH(int, width);
        QWidget column;
        column.setFont(MonoFont(16));
        column.resize(240, 40);
        TDropDownList combo(&column);
        // At x 181, a 54-pixel combo ends at 235, just inside the 240-pixel column.
        combo.setGeometry(181, 4, width, 26);
        combo.addItems(items);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));

        combo.showPopup();
        // The view may become visible only after events are processed, so the check polls.
        QTRY_VERIFY(combo.view()->isVisible());
        for (int row = 0; row < items.size(); ++row)
            QCOMPARE(combo.view()->visualRect(combo.model()->index(row, 0)).height(), TDropDownList::kRowHeightPx);
        // The list's top-level window has global geometry, so its left edge is compared with the
        // combo's left edge mapped to global coordinates.
        const QRect list = combo.view()->window()->geometry();
        QVERIFY2(list.width() <= combo.width(), qPrintable(QString::number(list.width())));
        QCOMPARE(list.left(), combo.mapToGlobal(QPoint(0, 0)).x());
        combo.hidePopup();
    }
};

QTEST_MAIN(DropDownListTest)
#include "drop_down_list_test.moc"
