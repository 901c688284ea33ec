// The navigator's dialog driven through the real main window, headless:
// the tool-strip button that opens it, the published worked examples typed
// into its fields and read back from the results log, its messages, its
// histories in the settings store, and the strip's group of buttons.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <map>

#include "ui/main_window/llform.h"
#include "ui/main_window/tool_group.h"
#include "ui/navigator/nav_pages.h"
#include "ui/navigator/navigator_dialog.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/fonts.h"
#include "values/text_utf8.h"
#include "window_test_helpers.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

const QColor kNavyText(0, 0, 128);
const QColor kMaroonText(128, 0, 0);

// One field as a test types it: its text, and the item of its list ("" none).
struct TTyped {
    const char* field;
    QString text;
    QString listItem;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<TTyped>)

namespace {

// The number after `label ` in a log line ("  УВ 30.0°  УС +6.0°").
double NumberAfter(const QString& line, const QString& label) {
    const qsizetype at = line.indexOf(QStringLiteral("  ") + label + QLatin1Char(' '));
    if (at < 0) return std::nan("");
    const QString rest = line.mid(at + label.size() + 3);
    qsizetype end = 0;
    while (end < rest.size() && (rest[end].isDigit() || rest[end] == u'.' || rest[end] == u'-' || rest[end] == u'+'))
        ++end;
    bool ok = false;
    const double value = rest.left(end).toDouble(&ok);
    return ok ? value : std::nan("");
}

}  // namespace

class TNavigatorTest : public QObject {
    Q_OBJECT

    QTemporaryDir ConfigDir;
    std::unique_ptr<TLLFrm> Window;

    QString StoreFile() const { return SettingsStoreFileIn(ConfigDir.path()); }
    template <typename T = QWidget>
    T* Child(const char* name) const {
        return FindControl<T>(Window.get(), name);
    }
    TNavigatorDialog* Dialog() const { return Window->NavigatorDialog(); }
    QStringList LogLines() const { return Child<QTextEdit>("ResMem")->toPlainText().split(QLatin1Char('\n')); }
    // The first log line holding `text`.
    QString LogLine(const QString& text) const { return LogLines().filter(text).value(0); }

    void OpenNavigator() {
        QTest::mouseClick(Child<QToolButton>("NavigatorBut"), Qt::LeftButton);
        QVERIFY(Dialog() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Dialog()));
    }
    // Shows a page and one of its variants by their names in the page table.
    void ChooseVariant(const char* pageName, const char* variantName) {
        const std::vector<TNavPageDef>& pages = NavigatorPages();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (std::string_view(pages[p].name) != pageName) continue;
            Child<QTabWidget>("NavPages")->setCurrentIndex(static_cast<int>(p));
            for (std::size_t v = 0; v < pages[p].variants.size(); ++v) {
                if (std::string_view(pages[p].variants[v].name) == variantName) {
                    Child<QComboBox>((std::string(pageName) + "Variants").c_str())
                        ->setCurrentIndex(static_cast<int>(v));
                    return;
                }
            }
        }
        QFAIL(qPrintable(QStringLiteral("no variant %1 of %2").arg(variantName, pageName)));
    }
    // Types the fields key by key and chooses their lists.
    void Type(const std::vector<TTyped>& typed) {
        for (const TTyped& t : typed) {
            if (!t.listItem.isEmpty()) {
                QString listName = QString::fromLatin1(t.field);
                listName.replace(QStringLiteral("Edt"), QStringLiteral("Lst"));
                auto* list = FindControl<QComboBox>(Window.get(), qPrintable(listName));
                const int index = list->findText(t.listItem);
                QVERIFY2(index >= 0, qPrintable(t.listItem));
                list->setCurrentIndex(index);
            }
            if (!QString::fromLatin1(t.field).endsWith(QStringLiteral("Lst"))) TypeOver(Window.get(), t.field, t.text);
        }
    }
    // Computes as "Вычислить" does; returns the text of the message box it
    // opened, if any.
    QString Compute() {
        QString shown;
        // The watch ends with this call: no box, no watch left behind.
        QObject watch;
        QTimer::singleShot(0, &watch, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(Child<QToolButton>("NavCalcBut"), Qt::LeftButton);
        return shown;
    }
    // The textbook leg of the НЛ-10М, typed in.
    void TypeTextbookLeg() {
        ChooseVariant("TrianglePage", "Direct");
        Type({{"NavTrackEdt", "90", "маг"},
              {"NavDeclEdt", "+10", "вручную"},
              {"NavWindDirEdt", "310", "откуда"},
              {"NavWindSpeedEdt", "42", "км/ч"},
              {"NavTasEdt", "200", "км/ч"},
              {"NavLegEdt", "87", "км"}});
    }

private slots:
    void initTestCase() {
        QVERIFY(ConfigDir.isValid());
        PutSettingsStoreIn(ConfigDir.path());
        InstallFontSubstitutions();
    }
    void init() {
        QFile::remove(StoreFile());
        QApplication::clipboard()->clear();
        Window = std::make_unique<TLLFrm>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }
    void cleanup() { Window.reset(); }

    // The strip keeps its designed buttons where they were, and the one
    // click opens the dialog beside the window without blocking it.
    void oneClickOpensTheDialogAndTheStripStaysAsDesigned() {
        const std::map<const char*, QRect> designed{
            {"SaveBut", QRect(1, 0, 31, 31)},    {"CopyBut", QRect(32, 0, 31, 31)},
            {"ToNoteBut", QRect(63, 0, 31, 31)}, {"LLTo1But", QRect(98, 0, 31, 31)},
            {"LLTo2But", QRect(129, 0, 31, 31)},
        };
        auto* strip = Child("ToolPnl");
        auto* maker = Child<QToolButton>("BriselBut");
        auto* navigator = Child<QToolButton>("NavigatorBut");
        auto* more = Child<QToolButton>("ToolGroupMore");
        // The navigator's entry as the strip shows it: its button, or "»"
        // offering it when the strip is too narrow for the group's buttons.
        auto entry = [&] { return navigator->isVisibleTo(Window.get()) ? navigator : more; };
        auto checkStrip = [&] {
            for (const auto& [name, rect] : designed) QCOMPARE(Child(name)->geometry(), rect);
            QCOMPARE(maker->geometry().right(), strip->width() - 2);
            QToolButton* shown = entry();
            const QRect button(shown->mapTo(strip, QPoint(0, 0)), shown->size());
            QVERIFY(shown->isVisibleTo(Window.get()));
            if (shown == more) {
                QVERIFY(!navigator->isVisibleTo(Window.get()));
                QStringList offered;
                for (const QAction* item : more->menu()->actions()) offered << item->text();
                QVERIFY2(offered.contains(QStringLiteral("Штурманские расчёты")), qPrintable(offered.join(u',')));
            }
            QCOMPARE(button.size(), QSize(31, 31));
            QVERIFY(button.left() > Child("LLTo2But")->geometry().right());
            QVERIFY2(button.right() < maker->geometry().left(), qPrintable(QString::number(button.right())));
        };
        checkStrip();
        // At the designed width the group has room for the navigator's button.
        QVERIFY(navigator->isVisibleTo(Window.get()));
        const QRect column = Child("LLPnl")->geometry();
        const QRect calc = Child("CalcBut")->geometry();
        const QRect pages = Child("EditPage")->geometry();

        QCOMPARE(navigator->toolTip(), QStringLiteral("Штурманские расчёты"));
        OpenNavigator();
        QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Штурманские расчёты"));
        QVERIFY(!Dialog()->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        checkStrip();
        QCOMPARE(Child("LLPnl")->geometry(), column);
        QCOMPARE(Child("CalcBut")->geometry(), calc);
        QCOMPARE(Child("EditPage")->geometry(), pages);
        QCOMPARE(Child<QTabWidget>("NavPages")->count(), 6);

        // A second click brings the same dialog back.
        TNavigatorDialog* first = Dialog();
        Dialog()->hide();
        QTest::mouseClick(navigator, Qt::LeftButton);
        QCOMPARE(Dialog(), first);
        QVERIFY(Dialog()->isVisible());

        // At the smallest width the entry still clears the maker's button
        // and still opens the dialog.
        Window->resize(Window->minimumWidth(), Window->height());
        QTRY_COMPARE(Window->width(), Window->minimumWidth());
        QTRY_COMPARE(maker->geometry().right(), strip->width() - 2);
        checkStrip();
        Dialog()->hide();
        if (entry() == navigator) {
            QTest::mouseClick(navigator, Qt::LeftButton);
        } else {
            for (QAction* item : more->menu()->actions())
                if (item->text() == QStringLiteral("Штурманские расчёты")) item->trigger();
        }
        QCOMPARE(Dialog(), first);
        QVERIFY(Dialog()->isVisible());
        // On the notebook page the entry stays; on the help page the strip goes.
        QToolButton* shown = entry();
        Child<QTabWidget>("EditPage")->setCurrentIndex(1);
        QVERIFY(shown->isVisibleTo(Window.get()));
        Child<QTabWidget>("EditPage")->setCurrentIndex(2);
        QVERIFY(!shown->isVisibleTo(Window.get()));
    }

    // The НЛ-10М textbook leg: ЗМПУ 90°, ΔМ +10°, wind 310° 42 km/h,
    // Vи 200 km/h, S 87 km give УВ 30°, УС +6°, МК 84°, W 232 to 235 km/h
    // (235.3 by the exact triangle) and t 22 min.
    void textbookLegGivesTheTextbookAnswer() {
        OpenNavigator();
        TypeTextbookLeg();
        QVERIFY(Child<QToolButton>("NavCalcBut")->isEnabled());
        QTest::keyClick(FindControl<TFieldEdit>(Window.get(), "NavLegEdt"), Qt::Key_Return);

        const QStringList lines = LogLines();
        QCOMPARE(lines.value(0), QStringLiteral("* Треугольник скоростей :"));
        QCOMPARE(lines.value(1), QStringLiteral("  ЗМПУ 90.0°  скл +10.0°  ЗИПУ 100.0°"));
        QCOMPARE(lines.value(2), QStringLiteral("  ветер 310.0° откуда  U 42.0 км/ч"));
        QCOMPARE(lines.value(3), QStringLiteral("  Vи 200.0 км/ч  S 87.0 км"));
        QCOMPARE(lines.value(4), QStringLiteral("* Результаты :"));
        const QString angles = LogLine(QStringLiteral("  УВ "));
        const QString headings = LogLine(QStringLiteral("  МК "));
        const QString ground = LogLine(QStringLiteral("  W "));
        QCOMPARE(NumberAfter(angles, "УВ"), 30.0);
        QVERIFY2(std::abs(NumberAfter(angles, "УС") - 6.0) < 0.5, qPrintable(angles));
        QVERIFY2(std::abs(NumberAfter(headings, "МК") - 84.0) < 0.5, qPrintable(headings));
        QVERIFY2(std::abs(NumberAfter(ground, "W") - 235.3) < 0.05, qPrintable(ground));
        QVERIFY2(std::abs(NumberAfter(ground, "t") - 22.0) < 0.5, qPrintable(ground));
        QVERIFY(ground.contains(QStringLiteral("км/ч")) && ground.contains(QStringLiteral("мин")));

        // The looks of the results log: heads silver italic, labels white
        // bold, values aqua plain.
        const QTextDocument* log = Child<QTextEdit>("ResMem")->document();
        const QTextCharFormat head = log->findBlockByNumber(0).begin().fragment().charFormat();
        QCOMPARE(head.foreground().color(), QColor(192, 192, 192));
        QVERIFY(head.fontItalic());
        const QTextBlock result = log->findBlockByNumber(5);
        const QTextFragment label = result.begin().fragment();
        // The log shows the spaces within a piece as no-break spaces, so
        // that a line breaks only between pieces; copies and saves read them
        // back as spaces (checked below).
        QCOMPARE(label.text().replace(QChar::Nbsp, QLatin1Char(' ')), QStringLiteral("  УВ "));
        QCOMPARE(label.charFormat().foreground().color(), QColor(Qt::white));
        QCOMPARE(label.charFormat().fontWeight(), int(QFont::Bold));
        const QTextFragment value = (++result.begin()).fragment();
        QCOMPARE(value.charFormat().foreground().color(), QColor(0, 255, 255));
        QCOMPARE(value.charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(Child<QLabel>("zadLbl")->text(), QStringLiteral("Штурманские расчёты\nТреугольник скоростей"));
        QCOMPARE(Child<QTabWidget>("EditPage")->currentIndex(), 0);

        // Copied and saved as the log always is.
        Window->CopyButClick(0);
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("  УВ 30.0°  УС +6.0°\n")));
        const QString path = ConfigDir.filePath("leg.txt");
        QCOMPARE(Window->SaveShownPage(path), QString());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // "°" is the code page's byte 0xB0; lines end in CR LF.
        QVERIFY(saved.readAll().contains(QByteArray("  \xD3\xC2 30.0\xB0  \xD3\xD1 +6.0\xB0\r\n")));

        // The wind in metres per second, as the weather gives it: the same leg.
        Type({{"NavWindSpeedEdt", "11.667", "м/с"}});
        QCOMPARE(Compute(), QString());
        QCOMPARE(LogLine(QStringLiteral("  ветер ")), QStringLiteral("  ветер 310.0° откуда  U 11.7 м/с"));
        QCOMPARE(LogLine(QStringLiteral("  W ")), QStringLiteral("  W 235.3 км/ч  t 22.2 мин"));

        // The wind found back from the heading and W flown on that leg.
        ChooseVariant("TrianglePage", "Wind");
        Type(
            {{"NavMadeTrackEdt", "90", "маг"}, {"NavHeadingEdt", "83.97", ""}, {"NavGroundSpeedEdt", "235.3", "км/ч"}});
        QCOMPARE(Compute(), QString());
        const QString wind = LogLine(QStringLiteral("  ветер "));
        QVERIFY2(std::abs(NumberAfter(wind, "ветер") - 310.0) < 0.5, qPrintable(wind));
        QVERIFY2(std::abs(NumberAfter(LogLine(QStringLiteral("  U ")), "U") - 42.0) < 0.5,
                 qPrintable(LogLines().join('|')));
    }

    // Flight-computer examples with a true course and speeds in knots.
    void flightComputerExamples_data() {
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("windFrom");
        QTest::addColumn<QString>("windSpeed");
        QTest::addColumn<QString>("tas");
        QTest::addColumn<double>("groundSpeed");
        QTest::addColumn<double>("groundSpeedTolerance");
        QTest::addColumn<double>("heading");
        // The E6B manual: TC 090°, wind 230°/18 kt, TAS 125 kt: GS 138 kt, TH 095°.
        QTest::newRow("E6B") << "90"
                             << "230"
                             << "18"
                             << "125" << 138.0 << 0.5 << 95.0;
        // Course 000°, wind 270°/10, TAS 90: GS 89.4, HDG 354°.
        QTest::newRow("westerly") << "0"
                                  << "270"
                                  << "10"
                                  << "90" << 89.4 << 0.05 << 354.0;
    }
    void flightComputerExamples() {
        QFETCH(QString, course);
        QFETCH(QString, windFrom);
        QFETCH(QString, windSpeed);
        QFETCH(QString, tas);
        QFETCH(double, groundSpeed);
        QFETCH(double, groundSpeedTolerance);
        QFETCH(double, heading);
        OpenNavigator();
        ChooseVariant("TrianglePage", "Direct");
        Type({{"NavTrackEdt", course, "ист"},
              {"NavDeclEdt", "", "вручную"},
              {"NavWindDirEdt", windFrom, "откуда"},
              {"NavWindSpeedEdt", windSpeed, "уз"},
              {"NavTasEdt", tas, "уз"},
              {"NavLegEdt", "", "нм"}});
        QCOMPARE(Compute(), QString());
        const QString ground = LogLine(QStringLiteral("  W "));
        QVERIFY2(std::abs(NumberAfter(ground, "W") - groundSpeed) < groundSpeedTolerance, qPrintable(ground));
        QVERIFY(ground.contains(QStringLiteral(" уз")));
        QVERIFY(!ground.contains(QStringLiteral("  t ")));
        const QString headings = LogLine(QStringLiteral("  ИК "));
        QVERIFY2(std::abs(NumberAfter(headings, "ИК") - heading) < 0.5, qPrintable(headings));
        // Without a declination there is no magnetic heading.
        QVERIFY(!headings.contains(QStringLiteral("МК")));
    }

    // The CRP-1: CAS 110 kt at 7000 ft and +16 °C is TAS 126 kt on the
    // computer, 125.3 kt by the exact compressible formula; and the flight
    // computer's density altitude at 8000 ft and +18 °C, about 10 150 ft.
    void airspeedAndDensityAltitude() {
        OpenNavigator();
        ChooseVariant("SpeedsPage", "CasToTas");
        Type({{"NavCasEdt", "110", "уз"}, {"NavPressureAltEdt", "7000", "фт"}, {"NavOatEdt", "16", ""}});
        QCOMPARE(Compute(), QString());
        const QString tas = LogLine(QStringLiteral("  Vи "));
        QVERIFY2(tas.startsWith(QStringLiteral("  Vи 125.3 уз")), qPrintable(tas));

        ChooseVariant("AltitudesPage", "DensityAltitude");
        Type({{"NavAltPressureAltEdt", "8000", "фт"}, {"NavAltOatEdt", "18", ""}});
        QCOMPARE(Compute(), QString());
        const QString density = LogLine(QStringLiteral("  Нплотн "));
        QVERIFY2(std::abs(NumberAfter(density, "Нплотн") - 10150.0) <= 50.0, qPrintable(density));
        QVERIFY(density.endsWith(QStringLiteral(" фт")));
    }

    // A refused entry: the module's message in the program's message box,
    // and the log and the histories as they were.
    void badEntryGetsItsMessageAndChangesNothing() {
        OpenNavigator();
        TypeTextbookLeg();
        QCOMPARE(Compute(), QString());
        const QString log = Child<QTextEdit>("ResMem")->toHtml();
        const std::vector<std::string> tasHistory = Dialog()->HistoryEntries("NavTasEdt");

        // A crosswind the aircraft cannot hold.
        TypeOver(Window.get(), "NavWindDirEdt", "0");
        TypeOver(Window.get(), "NavWindSpeedEdt", "250");
        QString shown;
        QString title;
        QObject watch;
        QTimer::singleShot(0, &watch, [&shown, &title] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                title = box->windowTitle();
                box->accept();
            }
        });
        QTest::keyClick(FindControl<TFieldEdit>(Window.get(), "NavWindSpeedEdt"), Qt::Key_Return);
        QCOMPARE(title, QStringLiteral("Орванта"));
        QCOMPARE(shown,
                 QStringLiteral("Боковой ветер не меньше воздушной скорости - треугольник скоростей не решается !"));
        QCOMPARE(Child<QTextEdit>("ResMem")->toHtml(), log);
        QCOMPARE(Dialog()->HistoryEntries("NavWindSpeedEdt"), (std::vector<std::string>{"42 км/ч"}));

        // A speed out of its range gets the range.
        TypeOver(Window.get(), "NavWindSpeedEdt", "42");
        TypeOver(Window.get(), "NavTasEdt", "0");
        QCOMPARE(Compute(), QStringLiteral("Недопустимое значение воздушной скорости (0..4000 км/ч) !"));
        QCOMPARE(Child<QTextEdit>("ResMem")->toHtml(), log);
        QCOMPARE(Dialog()->HistoryEntries("NavTasEdt"), tasHistory);

        // What is no number turns maroon and blocks the computation.
        auto* tas = FindControl<TFieldEdit>(Window.get(), "NavTasEdt");
        TypeOver(Window.get(), "NavTasEdt", "2OO");
        QCOMPARE(tas->TextColor(), kMaroonText);
        QVERIFY(!Child<QToolButton>("NavCalcBut")->isEnabled());
        QCOMPARE(Child<QToolButton>("NavCalcBut")->toolTip(), QStringLiteral("Не введено число: Vи"));
        QTest::keyClick(tas, Qt::Key_Return);
        QCOMPARE(Child<QTextEdit>("ResMem")->toHtml(), log);
        TypeOver(Window.get(), "NavTasEdt", "200,0");
        QCOMPARE(tas->TextColor(), kNavyText);
        QVERIFY(Child<QToolButton>("NavCalcBut")->isEnabled());
    }

    // The declination at point 1 is the one the calculation run finds
    // there; a point 1 that does not read gets the window's own message.
    void declinationAtPoint1() {
        TypeCoordinate(Window.get(), "LatEdt", "553000");
        TypeCoordinate(Window.get(), "LonEdt", "0373000");
        Child<QComboBox>("WELst")->setCurrentIndex(1);
        ChooseTask(*Window, 1);
        Window->CalcButClick();
        const QString runPoint = LogLine(QStringLiteral("  шд "));
        QVERIFY(runPoint.startsWith(QStringLiteral("  шд 5530.00с 03730.00в  скл ")));
        const double runDecl = NumberAfter(runPoint, "скл");

        OpenNavigator();
        TypeTextbookLeg();
        Type({{"NavDeclEdt", "", "точка 1"}});
        QVERIFY(!FindControl<TFieldEdit>(Window.get(), "NavDeclEdt")->isEnabled());
        QCOMPARE(Compute(), QString());
        QCOMPARE(LogLine(QStringLiteral("* Точка 1:")), QStringLiteral("* Точка 1:"));
        QCOMPARE(LogLine(QStringLiteral("  шд ")), runPoint);
        QVERIFY(LogLines().contains(QStringLiteral("* коэффициенты 2005 года")));
        const QString track = LogLine(QStringLiteral("  ЗМПУ "));
        QVERIFY2(std::abs(NumberAfter(track, "скл") - runDecl) < 0.051, qPrintable(track));
        QVERIFY2(std::abs(NumberAfter(track, "ЗИПУ") - (90.0 + runDecl)) < 0.051, qPrintable(track));

        const QString log = Child<QTextEdit>("ResMem")->toHtml();
        TypeCoordinate(Window.get(), "LatEdt", "950000");
        QCOMPARE(Compute(), QStringLiteral("Ошибка при вводе широты 1-ой точки !"));
        QCOMPARE(Child<QTextEdit>("ResMem")->toHtml(), log);
    }

    // Every variant of every page computes from ordinary entries, and its
    // log holds only what the results file can hold: no sign the code page
    // lacks, no "nan" or "inf".
    void everyVariantWritesALogTheFileCanHold_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<std::vector<TTyped>>("typed");
        auto row = [](const char* page, const char* variant, std::vector<TTyped> typed) {
            QTest::newRow(variant) << QString::fromLatin1(page) << QString::fromLatin1(variant) << typed;
        };
        row("TrianglePage", "Direct",
            {{"NavTrackEdt", "45", "ист"},
             {"NavDeclEdt", "-7.5", "вручную"},
             {"NavWindDirEdt", "90", "куда"},
             {"NavWindSpeedEdt", "12", "м/с"},
             {"NavTasEdt", "450", "км/ч"},
             {"NavLegEdt", "300", "нм"}});
        row("TrianglePage", "Wind",
            {{"NavMadeTrackEdt", "95", "ист"},
             {"NavHeadingEdt", "90", ""},
             {"NavDeclEdt", "", "вручную"},
             {"NavTasEdt", "200", "км/ч"},
             {"NavGroundSpeedEdt", "200", "км/ч"}});
        row("SpeedsPage", "TasToCas",
            {{"NavSpeedsTasEdt", "480", "уз"}, {"NavPressureAltEdt", "35000", "фт"}, {"NavOatEdt", "-54", ""}});
        row("SpeedsPage", "Mach",
            {{"NavMachEdt", "0.78", "км/ч"}, {"NavPressureAltEdt", "11000", "м"}, {"NavOatEdt", "-56.5", ""}});
        row("SpeedsPage", "InstrumentToTrue",
            {{"NavCasEdt", "400", "км/ч"},
             {"NavIndicatorCorrEdt", "5", ""},
             {"NavAeroCorrEdt", "-3", ""},
             {"NavCompressLst", "", "учитывать"},
             {"NavPressureAltEdt", "5000", "м"},
             {"NavOatEdt", "-17.5", ""}});
        row("SpeedsPage", "TrueToInstrument",
            {{"NavSpeedsTasEdt", "500", "км/ч"},
             {"NavIndicatorCorrEdt", "", ""},
             {"NavAeroCorrEdt", "", ""},
             {"NavCompressLst", "", "нет"},
             {"NavPressureAltEdt", "3000", "м"},
             {"NavOatEdt", "0", ""}});
        row("AltitudesPage", "PressureAltitude",
            {{"NavReadingEdt", "1500", "м"}, {"NavSettingEdt", "745", "мм рт.ст."}});
        row("AltitudesPage", "Qnh",
            {{"NavSettingEdt", "29.50", "дюйм рт.ст."},
             {"NavSettingDirLst", "", "QNH → QFE"},
             {"NavElevationEdt", "560", "фт"}});
        row("AltitudesPage", "Icao",
            {{"NavHeightEdt", "1000", "фт"},
             {"NavHeightKindLst", "", "истинная"},
             {"NavElevationEdt", "0", "фт"},
             {"NavGroundTempEdt", "-30", ""}});
        row("AltitudesPage", "MeanTemperature",
            {{"NavHeightEdt", "3000", "м"},
             {"NavHeightKindLst", "", "по прибору"},
             {"NavAltInstrCorrEdt", "20", ""},
             {"NavAltAeroCorrEdt", "-10", ""},
             {"NavGroundTempEdt", "-10", ""},
             {"NavLevelTempEdt", "-25", ""}});
        row("AltitudesPage", "Rule",
            {{"NavHeightEdt", "600", "м"},
             {"NavHeightKindLst", "", "истинная"},
             {"NavAltInstrCorrEdt", "", ""},
             {"NavAltAeroCorrEdt", "", ""},
             {"NavGroundTempEdt", "-15", ""}});
        row("TimeFuelPage", "Time", {{"NavTsdDistEdt", "87", "км"}, {"NavTsdSpeedEdt", "235.3", "км/ч"}});
        row("TimeFuelPage", "Distance", {{"NavTsdSpeedEdt", "120", "уз"}, {"NavTsdTimeEdt", "1:30", ""}});
        row("TimeFuelPage", "GroundSpeed", {{"NavTsdDistEdt", "150", "нм"}, {"NavTsdTimeEdt", "75", ""}});
        row("TimeFuelPage", "FuelForTime",
            {{"NavTsdTimeEdt", "2:05", ""},
             {"NavFuelUnitLst", "", "кг"},
             {"NavBurnHourEdt", "600", ""},
             {"NavReservePctEdt", "10", ""},
             {"NavReserveTimeEdt", "30", ""},
             {"NavReserveFixedEdt", "100", ""}});
        row("TimeFuelPage", "FuelForDistance",
            {{"NavTsdDistEdt", "500", "км"},
             {"NavTsdSpeedEdt", "250", "км/ч"},
             {"NavFuelUnitLst", "", "л"},
             {"NavBurnKmEdt", "2.5", ""},
             {"NavReservePctEdt", "", ""},
             {"NavReserveTimeEdt", "0:45", ""},
             {"NavReserveFixedEdt", "", ""}});
        row("TimeFuelPage", "Endurance",
            {{"NavFuelOnBoardEdt", "40", ""},
             {"NavFuelUnitLst", "", "ам.гал"},
             {"NavBurnHourEdt", "9.5", ""},
             {"NavReserveFixedEdt", "5", ""},
             {"NavTsdSpeedEdt", "110", "уз"}});
        row("TurnPage", "Bank",
            {{"NavTurnTasEdt", "300", "км/ч"}, {"NavBankEdt", "30", ""}, {"NavTurnAngleEdt", "90", ""}});
        row("TurnPage", "Rate", {{"NavTurnTasEdt", "120", "уз"}, {"NavRateEdt", "3", ""}, {"NavTurnAngleEdt", "", ""}});
        row("UnitsPage", "Speed", {{"NavConvSpeedEdt", "100", "км/ч"}});
        row("UnitsPage", "Length", {{"NavConvLengthEdt", "10000", "фт"}});
        row("UnitsPage", "Volume", {{"NavConvVolumeEdt", "50", "англ.гал"}});
        row("UnitsPage", "Pressure", {{"NavConvPressureEdt", "1013.25", "гПа"}});
        row("UnitsPage", "Temperature", {{"NavConvTempEdt", "-40", "°F"}});
        row("UnitsPage", "FuelMass", {{"NavConvFuelVolumeEdt", "1000", "л"}, {"NavConvDensityEdt", "0.8", ""}});
        row("UnitsPage", "FuelVolume", {{"NavConvFuelMassEdt", "800", ""}, {"NavConvDensityEdt", "0,8", ""}});
    }
    void everyVariantWritesALogTheFileCanHold() {
        QFETCH(QString, page);
        QFETCH(QString, variant);
        QFETCH(std::vector<TTyped>, typed);
        OpenNavigator();
        ChooseVariant(qPrintable(page), qPrintable(variant));
        Type(typed);
        QVERIFY2(Child<QToolButton>("NavCalcBut")->isEnabled(),
                 qPrintable(Child<QToolButton>("NavCalcBut")->toolTip()));
        QCOMPARE(Compute(), QString());
        const QString text = Child<QTextEdit>("ResMem")->toPlainText();
        QVERIFY(text.contains(QStringLiteral("* Результаты :")));
        QCOMPARE(QString::fromStdString(FirstCharNotInCp1251(text.toStdString())), QString());
        QVERIFY2(!text.contains(QStringLiteral("nan")) && !text.contains(QStringLiteral("inf")), qPrintable(text));
        for (const TTyped& t : typed)
            if (!t.text.isEmpty()) QVERIFY(!Dialog()->HistoryEntries(t.field).empty());
    }

    // The histories and the page shown survive a close of the program and
    // are kept under the navigator's own keys: every other stored value is
    // what a close without the navigator writes.
    void historiesSurviveARestartUnderTheirOwnKeys() {
        Window->close();
        QSettings plain(StoreFile(), QSettings::IniFormat);
        std::map<QString, QVariant> without;
        for (const QString& key : plain.allKeys()) without[key] = plain.value(key);
        QVERIFY(!without.empty());

        QFile::remove(StoreFile());
        Window = std::make_unique<TLLFrm>();
        Window->show();
        OpenNavigator();
        TypeTextbookLeg();
        QCOMPARE(Compute(), QString());
        TypeOver(Window.get(), "NavTasEdt", "210");
        QCOMPARE(Compute(), QString());
        QCOMPARE(Dialog()->HistoryEntries("NavTasEdt"), (std::vector<std::string>{"210 км/ч", "200 км/ч"}));
        ChooseVariant("SpeedsPage", "Mach");
        Window->close();

        QSettings stored(StoreFile(), QSettings::IniFormat);
        for (const QString& key : stored.allKeys()) {
            if (key.startsWith(QStringLiteral("Navigator/"))) continue;
            QVERIFY2(without.count(key) == 1, qPrintable(key));
            if (key != QStringLiteral("Window")) QCOMPARE(stored.value(key), without[key]);
        }
        QCOMPARE(stored.allKeys().filter(QRegularExpression("^(?!Navigator/)")).size(), int(without.size()));
        QCOMPARE(stored.value("Navigator/NavTasEdt1").toString(), QStringLiteral("210 км/ч"));
        QCOMPARE(stored.value("Navigator/NavTasEdt2").toString(), QStringLiteral("200 км/ч"));
        QCOMPARE(stored.value("Navigator/SpeedsPage").toString(), QStringLiteral("Mach"));

        Window = std::make_unique<TLLFrm>();
        Window->show();
        OpenNavigator();
        QCOMPARE(Child<QTabWidget>("NavPages")->currentIndex(), 1);
        QCOMPARE(Child<QComboBox>("SpeedsPageVariants")->currentIndex(), 2);
        QCOMPARE(Dialog()->HistoryEntries("NavTasEdt"), (std::vector<std::string>{"210 км/ч", "200 км/ч"}));
        // Each field starts with its last entry, its unit chosen.
        QCOMPARE(FindControl<TFieldEdit>(Window.get(), "NavTasEdt")->text(), QStringLiteral("210"));
        QCOMPARE(FindControl<TFieldEdit>(Window.get(), "NavLegEdt")->text(), QStringLiteral("87"));
        QCOMPARE(Child<QComboBox>("NavLegLst")->currentText(), QStringLiteral("км"));

        // The field's menu offers its history; an entry sets text and unit.
        Child<QComboBox>("NavTasLst")->setCurrentIndex(1);
        Child<QTabWidget>("NavPages")->setCurrentIndex(0);
        auto* tas = FindControl<TFieldEdit>(Window.get(), "NavTasEdt");
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), tas->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(tas, &click);
        QMenu* menu = Dialog()->FieldMenu();
        QVERIFY(menu->isVisible());
        QMenu* history = menu->actions().last()->menu();
        QCOMPARE(history->actions().size(), 2);
        history->actions().at(1)->trigger();
        menu->hide();
        QCOMPARE(tas->text(), QStringLiteral("200"));
        QCOMPARE(Child<QComboBox>("NavTasLst")->currentText(), QStringLiteral("км/ч"));
    }

    // A group whose entries find no room offers the rest behind "»".
    void toolGroupOffersWhatFindsNoRoom() {
        QWidget strip;
        TToolGroup group(&strip);
        std::vector<QToolButton*> buttons;
        int clicked = -1;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Entry" + std::to_string(i);
            QToolButton* button = group.AddEntry({name.c_str(), QIcon(), QStringLiteral("Окно %1").arg(i)});
            QObject::connect(button, &QToolButton::clicked, [&clicked, i] { clicked = i; });
            buttons.push_back(button);
        }
        group.FitInto(93);
        QCOMPARE(group.width(), 93);
        for (QToolButton* button : buttons) QVERIFY(button->isVisibleTo(&strip));
        QVERIFY(!group.MoreButton()->isVisibleTo(&strip));

        group.FitInto(70);
        QVERIFY(buttons[0]->isVisibleTo(&strip));
        QVERIFY(!buttons[1]->isVisibleTo(&strip));
        QVERIFY(group.MoreButton()->isVisibleTo(&strip));
        QCOMPARE(group.MoreButton()->x(), 31);
        QCOMPARE(group.width(), 62);
        const QList<QAction*> offered = group.MoreButton()->menu()->actions();
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.at(1)->text(), QStringLiteral("Окно 2"));
        offered.at(1)->trigger();
        QCOMPARE(clicked, 2);
    }
};

QTEST_MAIN(TNavigatorTest)
#include "navigator_test.moc"
