// The input column's edits: a coordinate field shows a text that is not a
// coordinate as it is, instead of fitting it into its mask as zeros.
#include <QTest>

#include "ui/widgets/field_edit.h"

using namespace orvanta;

class FieldEditTest : public QObject {
    Q_OBJECT

private slots:
    void coordinateTextsGoIntoTheMask() {
        TFieldEdit field(0, nullptr);
        field.SetCoordMask("0000.00;0");
        QCOMPARE(field.FullEditText(), QString("0000.00"));
        field.SetCoordText("5500.00");
        QCOMPARE(field.FullEditText(), QString("5500.00"));
        QVERIFY(!field.HoldsForeignText());
        // A new format's mask applies to the coordinate at once.
        field.SetCoordMask("00 00.0;0");
        field.SetCoordText("55 00.0");
        QCOMPARE(field.FullEditText(), QString("55 00.0"));
    }

    void otherTextsAreShownAsTheyAre_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << QString("hello world");
        QTest::newRow("sentence, 14 characters") << QString("Курс на северо");
        QTest::newRow("digits and letters") << QString("55 град 30");
        QTest::newRow("a sign") << QString("-55.5");
        QTest::newRow("hemisphere letter") << QString("5530с");
    }

    void otherTextsAreShownAsTheyAre() {
        QFETCH(QString, text);
        TFieldEdit field(0, nullptr);
        field.SetCoordMask("0000.00;0");
        field.SetCoordText("5500.00");

        field.SetCoordText(text);
        QCOMPARE(field.FullEditText(), text);
        QVERIFY(field.HoldsForeignText());
        // A change of format keeps the text in view; the mask waits.
        field.SetCoordMask("00 00.00;0");
        QCOMPARE(field.FullEditText(), text);
        QVERIFY(field.HoldsForeignText());
        // The next coordinate brings the (new) mask back.
        field.SetCoordText("55 30.00");
        QCOMPARE(field.FullEditText(), QString("55 30.00"));
        QVERIFY(!field.HoldsForeignText());
        field.clear();
        QCOMPARE(field.FullEditText(), QString("00 00.00"));
    }

    void maskedTextsKeepTheMask() {
        // Texts of digits (valid or not) and the empty text stay masked.
        TFieldEdit field(0, nullptr);
        field.SetCoordMask("0000.00;0");
        for (const QString& text : {QString("9100.00"), QString("5590.00"), QString("9512"), QString()}) {
            field.SetCoordText(text);
            QVERIFY(!field.HoldsForeignText());
        }
        QCOMPARE(field.FullEditText(), QString("0000.00"));
        field.SetCoordText("9512");
        QCOMPARE(field.FullEditText(), QString("9512.00"));
    }

    void typingOverAForeignTextStartsANewCoordinate() {
        TFieldEdit field(0, nullptr);
        field.SetCoordMask("0000.00;0");
        field.SetCoordText("hello world");
        field.setCursorPosition(0);
        QTest::keyClick(&field, Qt::Key_End);  // moving keeps the text
        QVERIFY(field.HoldsForeignText());
        QTest::keyClick(&field, Qt::Key_Home);
        QTest::keyClicks(&field, "5530");
        QVERIFY(!field.HoldsForeignText());
        QCOMPARE(field.FullEditText(), QString("5530.00"));

        field.SetCoordText("hello world");
        QTest::keyClick(&field, Qt::Key_Backspace);
        QVERIFY(!field.HoldsForeignText());
        QCOMPARE(field.FullEditText(), QString("0000.00"));
    }

    void plainFieldsHaveNoMask() {
        TFieldEdit field(0, nullptr);
        field.setText("45.5");
        QVERIFY(!field.HoldsForeignText());
        QCOMPARE(field.FullEditText(), QString("45.5"));
    }
};

QTEST_MAIN(FieldEditTest)
#include "field_edit_test.moc"
