// The main window driven through its real widgets, headless: the task
// table, the selector, the enabling of "Вычислить", masks, histories,
// copy and paste, and whole calculations checked against GeographicLib.
#include <GeographicLib/Geodesic.hpp>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <sstream>

#include "cli/option_inputs.h"
#include "cli/terminal_output.h"
#include "tasks/calc_run.h"
#include "tasks/log_looks.h"
#include "tasks/task_table.h"
#include "ui/main_window/llform.h"
#include "ui/main_window/results_file.h"
#include "ui/widgets/draw_menu_item.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/fonts.h"
#include "values/geo_point.h"
#include "window_test_helpers.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// Colours a field's text takes: navy when the parser accepts the entry, maroon when it rejects it.
// The checks below compare TextColor() against these two values.
const QColor kNavyText(0, 0, 128);
const QColor kMaroonText(128, 0, 0);

// Krasovsky ellipsoid, the first-start choice.
const GeographicLib::Geodesic& Krasovsky() {
    // Built once, on the first call, as a function-local static. GeographicLib takes the
    // equatorial radius in metres and the flattening. The flattening here is (a − b)/a, written as
    // 1 − b/a with b = 6356863.
    static const GeographicLib::Geodesic geodesic(6378245.0, 1.0 - 6356863.0 / 6378245.0);
    return geodesic;
}

// What a message box showed while a step ran.
struct TShownMessage {
    // Every field keeps its empty or zero default when no message box was the active modal widget
    // at the moment the timer fired.
    QString title;
    QString text;
    // The number of standard buttons the box offered.
    int buttons = 0;
};

// Runs `step`, closing (and recording) the first modal message box it opens.
TShownMessage CloseMessageDuring(const std::function<void()>& step) {
    TShownMessage shown;
    // A zero-delay single-shot fires only when an event loop runs again. That happens inside the
    // modal box's own loop, which step starts, so the lambda finds the box as the active modal
    // widget.
    QTimer::singleShot(0, [&shown] {
        // When nothing modal is a QMessageBox at that moment, nothing is recorded and the defaults
        // stand.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.title = box->windowTitle();
            shown.text = box->text();
            shown.buttons = static_cast<int>(box->buttons().size());
            // accept() ends the box's modal loop, which lets step() return so the recorded values
            // can be read.
            box->accept();
        }
    });
    step();
    return shown;
}

}  // namespace

// Each private slot runs against a fresh TLLFrm. init() builds it and cleanup() destroys it, so no
// slot sees another's task, field text, histories or clipboard.
class TMainWindowTest : public QObject {
    Q_OBJECT

public:
    // Font substitutions are installed once, before init() builds the first window, so every font
    // and pixel check below runs with them in place.
    TMainWindowTest() { InstallFontSubstitutions(); }

private:
    // Owned here so that cleanup() can destroy the window between slots.
    std::unique_ptr<TLLFrm> window_;

    // Looks a control up by its object name under the window, through the helper in the test
    // namespace.
    template <typename T = QWidget>
    T* Child(const char* name) const {
        return test::FindControl<T>(window_.get(), name);
    }
    TFieldEdit* Field(const char* name) const { return Child<TFieldEdit>(name); }
    // Uses isVisibleTo the window rather than isVisible, so the answer depends only on what the
    // window hides itself.
    bool Shown(const char* name) const { return Child(name)->isVisibleTo(window_.get()); }
    // Whether a control lies in the input column.
    bool LLPanelHolds(const QWidget* control) const { return Child("LLPnl")->isAncestorOf(control); }
    // Tasks are numbered from 1 and the menu's actions are indexed from 0, so task 3 is
    // actions().at(2). This presumes the task actions come first in ZadMenu.
    QAction* TaskItem(int task) const { return window_->ZadMenu()->actions().at(task - 1); }
    // The plain text of the log split at every newline, one entry per paragraph.
    QStringList LogLines() const { return Child<QTextEdit>("ResMem")->toPlainText().split(QLatin1Char('\n')); }
    // The history submenu entries of a field menu.
    QStringList HistoryCaptions(THistoryId history) const {
        QStringList captions;
        // The history entries live in the submenu of the menu's last action. The actions before it
        // are field commands: at(0) is «Копировать» and at(1) «Вставить».
        const QList<QAction*> items = window_->HistoryMenu(history)->actions();
        for (const QAction* entry : items.last()->menu()->actions()) {
            captions << entry->text();
        }
        return captions;
    }
    // The lines of the log as the box shows them: each paragraph in the
    // lines it is wrapped into at the box's present width.
    QStringList ShownLogLines() const {
        QStringList shown;
        const QTextDocument* document = Child<QTextEdit>("ResMem")->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block);  // lays the paragraph out
            // Without that layout pass, lineCount() can report no lines and the paragraph would
            // drop out of the list.
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // textStart and textLength cut the paragraph into the piece drawn on each line,
                // with any trailing space at a break kept on the upper line.
                shown << block.text().mid(line.textStart(), line.textLength());
            }
        }
        return shown;
    }
    // The shown lines that continue a paragraph anywhere but after an
    // ordinary space, where one piece of a log line ends and the next begins.
    QStringList CutsInsideAPiece() const {
        QStringList cuts;
        const QTextDocument* document = Child<QTextEdit>("ResMem")->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout* layout = block.layout();
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                if (block.text().at(start - 1) != QLatin1Char(' ')) {
                    cuts << block.text().left(start) + QStringLiteral("⏎") + block.text().mid(start);
                }
            }
        }
        return cuts;
    }
    // Opens a field's menu as a right click does and picks a history entry.
    void ChooseHistoryEntry(const char* fieldName, THistoryId history, const QString& caption) {
        TFieldEdit* field = Field(fieldName);
        // A mouse-reason context-menu event sent straight to the field opens its menu as a right
        // click would, without moving a real pointer.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &click);
        QMenu* menu = window_->HistoryMenu(history);
        // QVERIFY inside a void helper returns only from the helper on failure. The calling slot
        // goes on, but the failure is still recorded.
        QVERIFY(menu->isVisible());
        // Every entry whose caption matches is triggered. AddToHistory keeps one copy of each
        // caption (see histories), so at most one entry matches.
        for (QAction* entry : menu->actions().last()->menu()->actions()) {
            if (entry->text() == caption) {
                entry->trigger();
            }
        }
        // Closed by hand so the calling slot's next step does not start with the popup still open.
        menu->hide();
    }

private slots:
    // Runs before each slot. The cleared clipboard makes «Вставить» start greyed. Waiting for the
    // window to be exposed gives real layout geometry and paintable widgets for the grabs.
    void init() {
        QApplication::clipboard()->clear();
        window_ = std::make_unique<TLLFrm>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Runs after each slot. Destroying the window here keeps histories and typed text from
    // reaching the next slot.
    void cleanup() { window_.reset(); }

    // The task picture is drawn when first painted, and the notebook takes
    // its own font when its page is first shown: both must still be there.
    void taskPictureIsPaintedAtStart() {
        // Counts the pixels that differ from the top-left one, taken as the background. More than
        // 100 differing pixels means a picture was drawn over a plain fill.
        QWidget* picture = Child("ViewImg");
        QVERIFY(picture->isVisible());
        const QImage image = picture->grab().toImage();
        const QRgb background = image.pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                drawn += image.pixel(x, y) != background ? 1 : 0;
            }
        }
        QVERIFY2(drawn > 100, qPrintable(QString::number(drawn)));
    }
    void notebookHasItsFontOnceShown() {
        // Showing NoteSheet makes the notebook page visible for the first time, which is when the
        // editor takes its font. It must then be pixel-sized 20 with MonoFont's families.
        Child<QTabWidget>("EditPage")->setCurrentWidget(Child("NoteSheet"));
        const QFont font = Child<QPlainTextEdit>("NoteEdit")->font();
        QCOMPARE(font.pixelSize(), 20);
        QCOMPARE(font.families(), MonoFont(20).families());
        // Any text typed may borrow characters from other fonts.
        QVERIFY(!(font.styleStrategy() & QFont::NoFontMerging));
    }
    void startsAsDesigned() {
        // The first-start defaults, window size and panel heights. The later layout checks
        // (tasksConfigureTheColumn) rely on the same 240, 77 and 46.
        QCOMPARE(window_->windowTitle(), QStringLiteral("Орванта"));
        QCOMPARE(window_->size(), QSize(730, 567));
        QCOMPARE(window_->CurTask(), 1);
        QVERIFY(TaskItem(1)->isChecked());
        QCOMPARE(Child("LLPnl")->width(), 240);
        QCOMPARE(Child("ZadPanel")->height(), 77);
        QCOMPARE(Child("CalcPnl")->height(), 46);
        QCOMPARE(Child("Panel2")->height(), 34);
        QCOMPARE(Child<QTabWidget>("EditPage")->count(), 3);
        QCOMPARE(Child<QTabWidget>("EditPage")->tabBar()->tabRect(0).width(), 120);
        // Empty coordinates are invalid (all zero is not an entry) or valid by
        // the parser; either way "Вычислить" follows their colours.
        QCOMPARE(Field("AzEdt")->text(), QStringLiteral("0"));
        QCOMPARE(Field("DistEdt")->text(), QStringLiteral("0"));
        QCOMPARE(Field("LatEdt")->FullEditText(), QStringLiteral("0000.00"));
        QCOMPARE(Field("LonEdt")->FullEditText(), QStringLiteral("00000.00"));
        // LLTo1But starts disabled. Later slots see it enabled only after a calculation that gives
        // a point, as task 3's does.
        QVERIFY(!Child<QToolButton>("LLTo1But")->isEnabled());
        // Only tasks 1 to 4 are visible in the task menu at start. The loop checks both sides of
        // that boundary for all ten items.
        for (int task = 1; task <= 10; ++task) {
            QCOMPARE(TaskItem(task)->isVisible(), task <= 4);
        }
    }

    // One row per task: which panels show and how tall they are, the labels and tooltips of the
    // distance rows, whether the landing group shows, and the picture number. A height of 0 or an
    // empty label stands for a hidden part, and the test then skips that part's geometry and text
    // checks.
    void tasksConfigureTheColumn_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("point2");
        QTest::addColumn<int>("azimHeight");  // 0: AzimPnl hidden
        QTest::addColumn<bool>("rowA");
        QTest::addColumn<int>("rowSmallTop");  // 0: second angle row hidden
        QTest::addColumn<bool>("azBox1");
        QTest::addColumn<int>("distHeight");  // 0: DistPnl hidden
        QTest::addColumn<QString>("distLabel");
        QTest::addColumn<QString>("distHint");
        QTest::addColumn<QString>("dist1Label");  // empty: second row hidden
        QTest::addColumn<QString>("dist1Hint");
        QTest::addColumn<bool>("landing");
        QTest::addColumn<int>("picture");
        const QString range = QStringLiteral("Дальность");
        const QString height1 = QStringLiteral("Высота пролета 1-ой точки");
        const QString height2 = QStringLiteral("Высота пролета 2-ой точки");
        const QString axis = QStringLiteral("Полуось");
        // Tasks 1 and 2 read only points: no azimuth or distance panel. Task 2 adds point 2.
        QTest::newRow("1") << 1 << false << 0 << false << 0 << false << 0 << ""
                           << ""
                           << ""
                           << "" << false << 1;
        QTest::newRow("2") << 2 << true << 0 << false << 0 << false << 0 << ""
                           << ""
                           << ""
                           << "" << false << 2;
        QTest::newRow("3") << 3 << false << 30 << true << 0 << false << 30 << "L" << range << ""
                           << "" << false << 3;
        QTest::newRow("4") << 4 << true << 0 << false << 0 << false << 30 << "L" << range << ""
                           << "" << false << 4;
        QTest::newRow("5") << 5 << false << 0 << false << 0 << false << 30 << "L" << range << ""
                           << "" << false << 5;
        // Task 6 shows only the small angle row, at y = 4, along with the landing group. Its
        // picture is 6 by default; take-off gives 7 (see landingChoiceSwitchesThePicture).
        QTest::newRow("6") << 6 << true << 30 << false << 4 << false << 30 << "H" << height1 << ""
                           << "" << true << 6;
        // Task 7 shows both angle rows, both distance rows and the landing group: every panel
        // except AzBox1.
        QTest::newRow("7") << 7 << false << 59 << true << 33 << false << 65 << "H" << height1 << "H'" << height2 << true
                           << 8;
        QTest::newRow("8") << 8 << true << 0 << false << 0 << false << 65 << "H" << height1 << "H'" << height2 << false
                           << 10;
        QTest::newRow("9") << 9 << false << 30 << false << 4 << false << 65 << "X" << axis << "Y" << axis << false
                           << 11;
        // Task 10 shows both angle rows with AzBox1 but no distance panel.
        QTest::newRow("10") << 10 << true << 59 << true << 33 << true << 0 << ""
                            << ""
                            << ""
                            << "" << false << 12;
    }
    void tasksConfigureTheColumn() {
        QFETCH(int, task);
        QFETCH(bool, point2);
        QFETCH(int, azimHeight);
        QFETCH(bool, rowA);
        QFETCH(int, rowSmallTop);
        QFETCH(bool, azBox1);
        QFETCH(int, distHeight);
        QFETCH(QString, distLabel);
        QFETCH(QString, distHint);
        QFETCH(QString, dist1Label);
        QFETCH(QString, dist1Hint);
        QFETCH(bool, landing);
        QFETCH(int, picture);

        // Start from a task that shows everything the others hide.
        ChooseTask(*window_, task == 10 ? 7 : 10);
        // The first choice moves to a different task, so the second one really reconfigures the
        // column rather than being a no-op.
        ChooseTask(*window_, task);
        QCOMPARE(window_->CurTask(), task);
        QVERIFY(TaskItem(task)->isChecked());

        QCOMPARE(Shown("Pnt2Pnl"), point2);
        QCOMPARE(Shown("LL12"), point2);
        // Pnt1Pnl is 126 pixels tall with point 2 and 63 without. The minimum-height sum below
        // uses the same figure.
        QCOMPARE(Child("Pnt1Pnl")->height(), point2 ? 126 : 63);
        QCOMPARE(Shown("AzimPnl"), azimHeight != 0);
        if (azimHeight != 0) {
            QCOMPARE(Child("AzimPnl")->height(), azimHeight);
        }
        // The large angle row is shown or hidden as one: image, label, field and direction box
        // together.
        for (const char* name : {"AzImg", "AzLbl", "AzEdt", "AzBox"}) {
            QCOMPARE(Shown(name), rowA);
        }
        for (const char* name : {"AzImg1", "AzLbl1", "AzEdt1"}) {
            QCOMPARE(Shown(name), rowSmallTop != 0);
        }
        // The second angle row's top differs per task: 4 when it is the only angle row, 33 when it
        // sits under the large row.
        if (rowSmallTop != 0) {
            QCOMPARE(Field("AzEdt1")->y(), rowSmallTop);
            QCOMPARE(Child("AzLbl1")->y(), rowSmallTop);
        }
        QCOMPARE(Shown("AzBox1"), azBox1);
        if (azBox1) {
            // It covers the right end of AzEdt1.
            QVERIFY(Child("AzBox1")->geometry().intersects(Field("AzEdt1")->geometry()));
        }
        QCOMPARE(Child<QLabel>("AzLbl")->text(), QStringLiteral("A"));
        QCOMPARE(Child<QLabel>("AzLbl1")->text(), QStringLiteral("a"));

        QCOMPARE(Shown("DistPnl"), distHeight != 0);
        if (distHeight != 0) {
            QCOMPARE(Child("DistPnl")->height(), distHeight);
            QCOMPARE(Child<QLabel>("DistLbl")->text(), distLabel);
            QCOMPARE(Field("DistEdt")->toolTip(), distHint);
        }
        // DistEdt1 shows exactly when the row gives a second label.
        QCOMPARE(Shown("DistEdt1"), !dist1Label.isEmpty());
        if (!dist1Label.isEmpty()) {
            QCOMPARE(Child<QLabel>("DistLbl1")->text(), dist1Label);
            QCOMPARE(Field("DistEdt1")->toolTip(), dist1Hint);
        }
        QCOMPARE(Shown("appGrp"), landing);
        if (landing) {
            // The landing group sits directly on top of CalcPnl: its bottom edge plus one is
            // CalcPnl's top.
            QCOMPARE(Child("appGrp")->geometry().bottom() + 1, Child("CalcPnl")->y());
        }
        QCOMPARE(window_->ViewPictureNumber(), picture);

        // The sum of the docked panels' heights. Task 7: 77 + 63 + 46 + 59 + 65 + 46 = 356. Task
        // 1: 77 + 63 + 46 = 186. Task 2: 77 + 126 + 46 = 249.
        const int expectedMinHeight = 77 + (point2 ? 126 : 63) + 46 + azimHeight + distHeight + (landing ? 46 : 0);
        // The width is the same for every task: 3 × 120 + 240 + 16 = 616, three tabs of 120 plus
        // the 240-pixel input column and 16 more.
        QCOMPARE(window_->minimumSize(), QSize(3 * 120 + 240 + 16, expectedMinHeight));
        // The docked panels stack without gaps or overlaps.
        QCOMPARE(Child("Pnt1Pnl")->y(), 77);
    }

    // Each landing task has one picture for landing and one for take-off: 8 and 9 for task 7, 6
    // and 7 for task 6. The choice carries across tasks: after take-off in task 7, task 6 opens on
    // picture 7.
    void landingChoiceSwitchesThePicture() {
        ChooseTask(*window_, 7);
        QCOMPARE(window_->ViewPictureNumber(), 8);
        QTest::mouseClick(Child<QRadioButton>("appTakeOff"), Qt::LeftButton);
        QCOMPARE(window_->ViewPictureNumber(), 9);
        ChooseTask(*window_, 6);
        QCOMPARE(window_->ViewPictureNumber(), 7);
        QTest::mouseClick(Child<QRadioButton>("appLanding"), Qt::LeftButton);
        QCOMPARE(window_->ViewPictureNumber(), 6);
    }

    // At minimum height there is no room for the picture. QTRY_VERIFY polls until the hiding and
    // the showing again take effect, which may need the event loop to handle the resize first.
    void pictureShowsOnlyWhenItFits() {
        ChooseTask(*window_, 2);
        QWidget* picture = Child("ViewImg");
        QVERIFY(picture->isVisibleTo(window_.get()));
        window_->resize(730, window_->minimumHeight());
        QTRY_VERIFY(!picture->isVisibleTo(window_.get()));
        window_->resize(730, 567);
        QTRY_VERIFY(picture->isVisibleTo(window_.get()));
    }

    // Pressed and hot are separate states. Pressed lasts from press to release. Hot follows
    // whether the pointer is over the box while pressed, and only a hot box draws its face in the
    // highlight colour.
    void selectorHighlightsWhilePressed() {
        QWidget* box = Child("ZadBox");
        const QColor highlight = box->palette().color(QPalette::Highlight);
        const QPoint inside(box->width() - 5, box->height() / 2);
        // Grabs the box afresh on each call, so it reflects the latest repaint. It samples the
        // pixel 3 pixels in from the right edge, halfway down.
        const auto faceColor = [box] { return box->grab().toImage().pixelColor(box->width() - 3, box->height() / 2); };
        QVERIFY(faceColor() != highlight);

        QTest::mousePress(box, Qt::LeftButton, {}, inside);
        QVERIFY(window_->ZadBoxPressed());
        QVERIFY(window_->ZadBoxHot());
        QCOMPARE(faceColor(), highlight);
        QTest::mouseMove(box, QPoint(-30, 10));
        QVERIFY(!window_->ZadBoxHot());
        QVERIFY(faceColor() != highlight);
        QTest::mouseMove(box, inside);
        QVERIFY(window_->ZadBoxHot());
        QTest::mouseMove(box, QPoint(box->width(), 10));  // the right edge is outside
        QVERIFY(!window_->ZadBoxHot());
        // Released outside: plain, and no menu.
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 20, 10));
        QVERIFY(!window_->ZadBoxPressed());
        QVERIFY(!window_->ZadMenu()->isVisible());
        QVERIFY(faceColor() != highlight);

        // Released inside: plain again, and the task menu drops over the box.
        QTest::mousePress(box, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(box, Qt::LeftButton, {}, inside);
        QVERIFY(faceColor() != highlight);
        QMenu* menu = window_->ZadMenu();
        QTRY_VERIFY(menu->isVisible());
        // The first item's rectangle in global coordinates must start within 4 pixels of the box's
        // top and be exactly as tall as the box, so the open menu lies over it.
        const QRect first = menu->actionGeometry(TaskItem(1)).translated(menu->pos());
        QVERIFY(qAbs(first.top() - box->mapToGlobal(QPoint(0, 0)).y()) <= 4);
        QCOMPARE(first.height(), box->height());

        // Choosing an item with the mouse makes it the current task.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(TaskItem(3)).center());
        QCOMPARE(window_->CurTask(), 3);
        QVERIFY(TaskItem(3)->isChecked());
        QVERIFY(!TaskItem(1)->isChecked());
        QVERIFY(Shown("AzEdt"));
    }

    void taskMenuItemsMeasureLikeTheBox() {
        // The task items measure a fixed 218 × 48. The ellipsoid menu's width follows its caption:
        // the advance in SansFont(13) plus 35, at a height of 30.
        QCOMPARE(window_->MnZad5MeasureItem(), QSize(218, 48));
        const QString caption = QStringLiteral("Эллипсоид");
        QCOMPARE(window_->EllMenuMeasureItem(caption),
                 QSize(QFontMetrics(SansFont(13)).horizontalAdvance(caption) + 35, 30));
    }

    void taskCaptionLabelOpensTheMenu() {
        QWidget* caption = Child("Label3");
        // Released outside the caption: no menu.
        QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(10, caption->height() + 40));
        // qWait lets a queued popup appear, if one was queued, before the check that none did.
        QTest::qWait(50);
        QVERIFY(!window_->ZadMenu()->isVisible());
        // A release without a press on the caption: no menu either.
        QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::qWait(50);
        QVERIFY(!window_->ZadMenu()->isVisible());
        // A full press and release inside the caption does open it. QTRY_VERIFY waits because the
        // menu may open on a later event.
        QTest::mouseClick(caption, Qt::LeftButton);
        QTRY_VERIFY(window_->ZadMenu()->isVisible());
        window_->ZadMenu()->hide();
    }

    void taskMenuDrawsCheckedAndSelectedItems() {
        QMenu* menu = window_->ZadMenu();
        // ZadBoxClick opens the menu as a click on the box would. setActiveAction then highlights
        // task 2 while task 1 stays checked, so one grab shows both drawing states.
        window_->ZadBoxClick();
        QTRY_VERIFY(menu->isVisible());
        menu->setActiveAction(TaskItem(2));
        const QImage face = menu->grab().toImage();
        // Counts the pixels of an exact colour inside a rectangle, both edges included.
        const auto count = [&face](const QRect& rect, const QColor& color) {
            int found = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    found += face.pixelColor(x, y) == color ? 1 : 0;
                }
            }
            return found;
        };
        const QColor highlight = menu->palette().color(QPalette::Highlight);
        const QRect checkedItem = menu->actionGeometry(TaskItem(1));
        const QRect selectedItem = menu->actionGeometry(TaskItem(2));
        // The checked task: blue caption, not highlighted.
        QVERIFY(count(checkedItem, QColor(Qt::blue)) > 20);
        QCOMPARE(count(checkedItem, highlight), 0);
        // The highlighted task: highlight face with a white caption.
        QVERIFY(count(selectedItem, highlight) > selectedItem.width() * selectedItem.height() / 2);
        QVERIFY(count(selectedItem, QColor(Qt::white)) > 20);
        // The hidden tasks take no room.
        QCOMPARE(menu->actionGeometry(TaskItem(5)).height(), 0);
    }

    void longCaptionsWrapAndEndInEllipsis() {
        const QFont font = SansFont(13);
        // Every task caption fits the selector box whole.
        for (int task = 1; task <= 10; ++task) {
            // WrapCaption must fit every caption in at most three lines at 234 − 29 = 205 pixels.
            // Rejoining the lines with single spaces must give the caption back, so no word is
            // lost.
            const QStringList lines = WrapCaption(font, TaskItem(task)->text(), 234 - 29, 44);
            QVERIFY(lines.size() <= 3);
            QCOMPARE(lines.join(QLatin1Char(' ')), TaskItem(task)->text());
        }
        // Six repeats of a 30-character phrase cannot fit in three lines. The wrap keeps three and
        // ends the last with U+2026.
        const QString longText = QStringLiteral("очень длинное название задачи ").repeated(6);
        const QStringList cut = WrapCaption(font, longText, 205, 44);
        QCOMPARE(cut.size(), 3);
        QVERIFY(cut.last().endsWith(QChar(0x2026)));
    }

    // CalcBut is enabled only while every field the current task shows is valid. An invalid field
    // that the task hides does not count.
    void calcFollowsTheShownFields() {
        ChooseTask(*window_, 2);
        TypeCoordinate(window_.get(), "LatEdt", "553000");
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        TypeCoordinate(window_.get(), "Lat2Edt", "595600");
        TypeCoordinate(window_.get(), "Lon2Edt", "0301900");
        auto* calc = Child<QToolButton>("CalcBut");
        QVERIFY(calc->isEnabled());

        // An invalid point 2 disables task 2 but not task 1, where it is hidden.
        TypeCoordinate(window_.get(), "Lat2Edt", "9500");
        QCOMPARE(Field("Lat2Edt")->TextColor(), kMaroonText);
        QVERIFY(!calc->isEnabled());
        ChooseTask(*window_, 1);
        QVERIFY(calc->isEnabled());
        TypeCoordinate(window_.get(), "LatEdt", "9900");
        QCOMPARE(Field("LatEdt")->TextColor(), kMaroonText);
        QVERIFY(!calc->isEnabled());
        TypeCoordinate(window_.get(), "LatEdt", "5530");
        QCOMPARE(Field("LatEdt")->TextColor(), kNavyText);
        QVERIFY(calc->isEnabled());

        // Task 10 counts AzEdt1 as well.
        TypeCoordinate(window_.get(), "Lat2Edt", "5956");
        ChooseTask(*window_, 10);
        TypeOver(window_.get(), "AzEdt", "45");
        TypeOver(window_.get(), "AzEdt1", "300");
        QVERIFY(calc->isEnabled());
        TypeOver(window_.get(), "AzEdt1", "abc");
        QCOMPARE(Field("AzEdt1")->TextColor(), kMaroonText);
        QVERIFY(!calc->isEnabled());
    }

    // A format change reprints valid values in the new mask and refits invalid text into it.
    // Example: 553050 typed gives 5530.50. Format 1 shows it as 55 30.50. Format 2 with one
    // decimal shows 55 30 30.0, since 0.50 minute is 30 seconds.
    void formatChangeRebuildsMasksAndReprints() {
        TypeCoordinate(window_.get(), "LatEdt", "553050");
        QCOMPARE(Field("LatEdt")->FullEditText(), QStringLiteral("5530.50"));
        TypeCoordinate(window_.get(), "Lat2Edt",
                       "9912");  // invalid: degrees above 90
        QCOMPARE(Field("Lat2Edt")->TextColor(), kMaroonText);

        TCoordFormat format;
        format.Format = 1;
        window_->ApplyCoordFormat(format);
        QCOMPARE(Field("LatEdt")->FullEditText(), QStringLiteral("55 30.50"));
        QCOMPARE(Field("LatEdt")->TextColor(), kNavyText);
        QCOMPARE(Field("LonEdt")->FullEditText(), QStringLiteral("000 00.00"));
        // The invalid text is refitted by the new mask and stays maroon.
        QCOMPARE(Field("Lat2Edt")->FullEditText(), QStringLiteral("99 12.00"));
        QCOMPARE(Field("Lat2Edt")->TextColor(), kMaroonText);

        format.Format = 2;
        format.Decimals = 1;
        window_->ApplyCoordFormat(format);
        QCOMPARE(Field("LatEdt")->FullEditText(), QStringLiteral("55 30 30.0"));
        // A cleared field shows the new format's empty mask, with zeros in every place.
        Field("LonEdt")->clear();
        QCOMPARE(Field("LonEdt")->FullEditText(), QStringLiteral("000 00 00.0"));
        QCOMPARE(Field("Lon2Edt")->FullEditText(), QStringLiteral("000 00 00.0"));
    }

    void histories() {
        // Eleven distances, then a repeat. The list keeps 10 entries, newest first, so 1км is
        // pushed out. Adding 5км again moves it to the front instead of adding a second copy.
        for (int i = 1; i <= 11; ++i) {
            window_->AddToHistory(THistoryId::DistMenu, std::to_string(i) + "км ");
        }
        window_->AddToHistory(THistoryId::DistMenu, "5км ");
        QStringList captions = HistoryCaptions(THistoryId::DistMenu);
        QCOMPARE(captions.size(), 10);
        QCOMPARE(captions.first(), QStringLiteral("5км "));
        QCOMPARE(captions.count(QStringLiteral("5км ")), 1);
        QVERIFY(!captions.contains(QStringLiteral("1км ")));

        // With true as the third argument, the two azimuth entries keep the order in which they
        // were added, unlike the distance list.
        window_->AddToHistory(THistoryId::AzimMenu, "10маг", true);
        window_->AddToHistory(THistoryId::AzimMenu, "20ист", true);
        QCOMPARE(HistoryCaptions(THistoryId::AzimMenu),
                 (QStringList{QStringLiteral("10маг"), QStringLiteral("20ист")}));

        // A distance entry chosen from DistEdt1's menu sets the field and its unit.
        ChooseTask(*window_, 7);
        window_->AddToHistory(THistoryId::DistMenu, "12.5км ");
        ChooseHistoryEntry("DistEdt1", THistoryId::DistMenu, QStringLiteral("12.5км "));
        QCOMPARE(Field("DistEdt1")->text(), QStringLiteral("12.5"));
        QCOMPARE(Child<QComboBox>("UnitBox1")->currentText(), QStringLiteral("км "));
        QCOMPARE(Child<QComboBox>("UnitBox")->currentIndex(), 0);

        // An angle entry sets the direction of AzEdt.
        ChooseHistoryEntry("AzEdt", THistoryId::AzimMenu, QStringLiteral("20ист"));
        QCOMPARE(Field("AzEdt")->text(), QStringLiteral("20"));
        QCOMPARE(Child<QComboBox>("AzBox")->currentText(), QStringLiteral("ист"));

        // A southern latitude entry sets the hemisphere of the field it is chosen
        // from.
        ChooseTask(*window_, 2);
        // The entry is added to the history by hand, so it is there whatever earlier steps
        // recorded.
        window_->AddToHistory(THistoryId::LatMenu, "4512.30ю");
        ChooseHistoryEntry("Lat2Edt", THistoryId::LatMenu, QStringLiteral("4512.30ю"));
        QCOMPARE(Field("Lat2Edt")->FullEditText(), QStringLiteral("4512.30"));
        QCOMPARE(Child<QComboBox>("NS2Lst")->currentText(), QStringLiteral("Ю"));
        QCOMPARE(Child<QComboBox>("NSLst")->currentIndex(), 0);
        window_->AddToHistory(THistoryId::LonMenu, "03000.00в");
        ChooseHistoryEntry("LonEdt", THistoryId::LonMenu, QStringLiteral("03000.00в"));
        QCOMPARE(Field("LonEdt")->FullEditText(), QStringLiteral("03000.00"));
        QCOMPARE(Child<QComboBox>("WELst")->currentText(), QStringLiteral("В"));
    }

    void copyAndPasteThroughTheClipboard() {
        // The field menu's first action copies and the second pastes. Paste is enabled only while
        // the clipboard holds text, checked anew each time the menu opens.
        QClipboard* clipboard = QApplication::clipboard();
        // "Вставить" is greyed while the clipboard holds no text.
        TFieldEdit* lat = Field("LatEdt");
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), lat->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(lat, &click);
        QMenu* menu = window_->HistoryMenu(THistoryId::LatMenu);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Копировать"));
        QVERIFY(!menu->actions().at(1)->isEnabled());
        menu->hide();
        clipboard->setText(QStringLiteral("x"));
        QApplication::sendEvent(lat, &click);
        QVERIFY(menu->actions().at(1)->isEnabled());
        menu->hide();

        // A text the parser accepts is printed in the current format.
        clipboard->setText(QStringLiteral("55 30 30с"));
        lat->setFocus();
        QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
        // «55 30 30с» parses to 55°30′30″ N. Printed in the default format, 30″ becomes .50
        // minute.
        QCOMPARE(lat->FullEditText(), QStringLiteral("5530.50"));
        QCOMPARE(lat->TextColor(), kNavyText);
        // A rejected text goes in itself and shows maroon.
        clipboard->setText(QStringLiteral("9512"));
        QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lat->FullEditText(), QStringLiteral("9512.00"));
        QCOMPARE(lat->TextColor(), kMaroonText);
        // Only the first 14 characters of the clipboard are taken.
        clipboard->setText(QStringLiteral("1234567890123456789"));
        QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
        // Cut to 14 characters, the text is then fitted into the latitude mask, which holds six
        // digits, shown as 1234.56.
        QCOMPARE(lat->FullEditText(), QStringLiteral("1234.56"));

        // Ctrl+C copies the full edit text of a coordinate field.
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        QTest::keyClick(Field("LonEdt"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("03730.00"));
        // ... and pasting it into another field of the same kind copies it across.
        ChooseTask(*window_, 2);
        Field("Lon2Edt")->setFocus();
        QTest::keyClick(Field("Lon2Edt"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Field("Lon2Edt")->FullEditText(), QStringLiteral("03730.00"));

        // A plain field copies and pastes its whole text.
        ChooseTask(*window_, 3);
        TypeOver(window_.get(), "DistEdt", "150");
        QTest::keyClick(Field("DistEdt"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("150"));
        // Twelve characters go in and the first 9 are kept.
        clipboard->setText(QStringLiteral("123456789012"));
        Field("DistEdt")->setFocus();
        QTest::keyClick(Field("DistEdt"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Field("DistEdt")->text(),
                 QStringLiteral("123456789"));  // at most 9 characters
    }

    // A coordinate that names its hemisphere («3351.60ю», «S3351.6») sets the
    // field's hemisphere list with its digits, whichever way it comes in:
    // the list left as it was would stand for the mirrored point.
    void hemisphereComesInWithTheCoordinate_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listBefore");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<int>("listAfter");
        const struct {
            const char* field;
            const char* list;
            const char* text;
            int listBefore;
            const char* fieldText;
            int listAfter;
        } cases[] = {
            {"LatEdt", "NSLst", "3351.60ю", 0, "3351.60", 1},
            {"LonEdt", "WELst", "15112.60з", 1, "15112.60", 0},
            {"Lat2Edt", "NS2Lst", "S3351.6", 0, "3351.60", 1},
            {"Lat2Edt", "NS2Lst", "N5545.5", 1, "5545.50", 0},
            {"Lon2Edt", "WE2Lst", "03737В", 0, "03737.00", 1},
            {"LonEdt", "WELst", "w15112.6", 1, "15112.60", 0},
            {"LatEdt", "NSLst", " 3351.60Ю\n", 0, "3351.60", 1},
            // Without a letter the list keeps its choice.
            {"LatEdt", "NSLst", "3351.60", 1, "3351.60", 1},
            {"LonEdt", "WELst", "15112.60", 0, "15112.60", 0},
        };
        for (const char* way : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
            for (const auto& c : cases) {
                // The row name uses the trimmed text, so the case with a leading space and
                // trailing newline still gets a one-line name.
                QTest::addRow("%s %s %s", way, c.field, QString::fromUtf8(c.text).trimmed().toUtf8().constData())
                    << way << c.field << c.list << c.text << c.listBefore << c.fieldText << c.listAfter;
            }
        }
    }
    void hemisphereComesInWithTheCoordinate() {
        QFETCH(QString, way);
        QFETCH(QString, field);
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(int, listBefore);
        QFETCH(QString, fieldText);
        QFETCH(int, listAfter);
        ChooseTask(*window_, 2);
        TFieldEdit* edit = Field(qPrintable(field));
        auto* hemisphere = Child<QComboBox>(qPrintable(list));
        // The list starts on the opposite choice from the expected one, so a list left untouched
        // fails the last check. Cases without a letter start and end on the same index.
        hemisphere->setCurrentIndex(listBefore);
        if (way == QStringLiteral("drop")) {
            QMimeData dragged;
            dragged.setText(text);
            // A drop reaches the field that took the drag as it entered.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QVERIFY(enter.isAccepted());
            // A text dragged from the notebook is read, not moved out of it.
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            // The field turns an offered move into a copy, so the source keeps its text.
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
        } else {
            QApplication::clipboard()->setText(text);
            edit->setFocus();
            if (way == QStringLiteral("Ctrl+V")) {
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else if (way == QStringLiteral("Shift+Insert")) {
                QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(edit, &click);
                QMenu* menu = window_->HistoryMenu(field.startsWith(QStringLiteral("Lat")) ? THistoryId::LatMenu
                                                                                           : THistoryId::LonMenu);
                QVERIFY(menu->isVisible());
                menu->actions().at(1)->trigger();  // "Вставить"
                menu->hide();
            }
        }
        QCOMPARE(edit->FullEditText(), fieldText);
        QCOMPARE(edit->TextColor(), kNavyText);
        QCOMPARE(hemisphere->currentIndex(), listAfter);
    }
    // The other ways into a point carry the hemisphere as well: a history
    // entry, the computed point and the arrows between the points.
    void hemisphereComesInByEveryOtherWay() {
        ChooseTask(*window_, 2);
        auto* ns2 = Child<QComboBox>("NS2Lst");
        auto* we2 = Child<QComboBox>("WE2Lst");
        ns2->setCurrentIndex(0);
        window_->AddToHistory(THistoryId::LatMenu, "3351.60ю");
        ChooseHistoryEntry("Lat2Edt", THistoryId::LatMenu, QStringLiteral("3351.60ю"));
        QCOMPARE(ns2->currentIndex(), 1);

        window_->SetResultPoint("5545.50с", "03737.00в");
        // WE2Lst starts on west, so only the «в» in the kept point can move it to index 1.
        we2->setCurrentIndex(0);
        window_->LLTo1ButClick(1);  // "Скопировать ШД в точку 2"
        QCOMPARE(Field("Lat2Edt")->FullEditText(), QStringLiteral("5545.50"));
        QCOMPARE(ns2->currentIndex(), 0);
        QCOMPARE(we2->currentIndex(), 1);

        Child<QComboBox>("NSLst")->setCurrentIndex(0);
        Child<QComboBox>("WELst")->setCurrentIndex(0);
        ns2->setCurrentIndex(1);
        // LL21 copies point 2 into point 1, hemisphere lists included. Both of point 1's lists
        // start at index 0 and must end at point 2's index 1.
        QTest::mouseClick(Child<QToolButton>("LL21"), Qt::LeftButton);
        QCOMPARE(Child<QComboBox>("NSLst")->currentIndex(), 1);
        QCOMPARE(Child<QComboBox>("WELst")->currentIndex(), 1);
    }
    // A pasted southern and western point is calculated where it lies.
    void pastedHemispheresReachTheCalculation() {
        // The lists start on north and west. Only if the pasted letters reached the calculation
        // can the log line show ю and з.
        ChooseTask(*window_, 1);
        Child<QComboBox>("NSLst")->setCurrentIndex(0);
        Child<QComboBox>("WELst")->setCurrentIndex(1);
        for (const auto& [name, text] : {std::pair{"LatEdt", "3351.60ю"}, std::pair{"LonEdt", "15112.60з"}}) {
            QApplication::clipboard()->setText(QString::fromUtf8(text));
            Field(name)->setFocus();
            QTest::keyClick(Field(name), Qt::Key_V, Qt::ControlModifier);
        }
        QTest::mouseClick(Child<QToolButton>("CalcBut"), Qt::LeftButton);
        // filter keeps the lines containing «  шд ». value(0) gives an empty string rather than
        // failing when there is none, so the message shows what was found.
        const QStringList point = LogLines().filter(QStringLiteral("  шд "));
        QVERIFY2(point.value(0).startsWith(QStringLiteral("  шд 3351.60ю 15112.60з  скл ")),
                 qPrintable(point.value(0)));
    }

    void copyButtonsBetweenThePoints() {
        ChooseTask(*window_, 2);
        TypeCoordinate(window_.get(), "LatEdt", "553000");
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        Child<QComboBox>("NSLst")->setCurrentIndex(1);
        Child<QComboBox>("WELst")->setCurrentIndex(1);
        // LL12 copies point 1 into point 2: digits, both hemisphere lists, and the navy colour of
        // a valid entry.
        QTest::mouseClick(Child<QToolButton>("LL12"), Qt::LeftButton);
        QCOMPARE(Field("Lat2Edt")->FullEditText(), QStringLiteral("5530.00"));
        QCOMPARE(Field("Lon2Edt")->FullEditText(), QStringLiteral("03730.00"));
        QCOMPARE(Child<QComboBox>("NS2Lst")->currentIndex(), 1);
        QCOMPARE(Child<QComboBox>("WE2Lst")->currentIndex(), 1);
        QCOMPARE(Field("Lat2Edt")->TextColor(), kNavyText);

        // 100000 fills the mask as 1000.00, 10 degrees. LL21 carries NS2Lst's index 0 back into
        // NSLst.
        TypeCoordinate(window_.get(), "Lat2Edt", "100000");
        Child<QComboBox>("NS2Lst")->setCurrentIndex(0);
        QTest::mouseClick(Child<QToolButton>("LL21"), Qt::LeftButton);
        QCOMPARE(Field("LatEdt")->FullEditText(), QStringLiteral("1000.00"));
        QCOMPARE(Child<QComboBox>("NSLst")->currentIndex(), 0);
    }

    void task2CalculationFillsTheLog() {
        ChooseTask(*window_, 2);
        TypeCoordinate(window_.get(), "LatEdt", "553000");
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        TypeCoordinate(window_.get(), "Lat2Edt", "595600");
        TypeCoordinate(window_.get(), "Lon2Edt", "0301900");
        Child<QComboBox>("WELst")->setCurrentIndex(1);
        Child<QComboBox>("WE2Lst")->setCurrentIndex(1);
        // Tab 1 is picked before the click, so the check on EditPage below also covers the
        // calculation switching back to the log page at index 0.
        Child<QTabWidget>("EditPage")->setCurrentIndex(1);
        QTest::mouseClick(Child<QToolButton>("CalcBut"), Qt::LeftButton);

        const QStringList lines = LogLines();
        QCOMPARE(lines.at(0), QStringLiteral("* Магнитное склонение считается без учета"));
        QCOMPARE(lines.at(1), QStringLiteral("* земных аномалий на высоте 5000 метров"));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("* коэффициенты ")));
        QCOMPARE(lines.at(3), QStringLiteral("* Точка 1:"));
        QVERIFY(lines.at(4).startsWith(QStringLiteral("  шд 5530.00с 03730.00в  скл ")));
        QCOMPARE(lines.at(5), QStringLiteral("* Точка 2:"));
        QVERIFY(lines.at(6).startsWith(QStringLiteral("  шд 5956.00с 03019.00в  скл ")));
        QCOMPARE(lines.at(7), QStringLiteral("* Результаты :"));

        double s12 = 0, azi1 = 0, azi2 = 0;
        // Inverse gives the distance s12 in metres and the azimuths in degrees, from −180 to 180.
        // Minutes are converted to degrees: 5956 becomes 59 + 56/60 and 03019 becomes 30 + 19/60.
        Krasovsky().Inverse(55.5, 37.5, 59 + 56.0 / 60, 30 + 19.0 / 60, s12, azi1, azi2);
        const QString kmLine = lines.filter(QStringLiteral("км")).value(0);
        QVERIFY2(kmLine.startsWith(QStringLiteral("  дист ")), qPrintable(kmLine));
        // The km line reads «  дист <number>км». mid(7) skips the seven-character label and
        // chopped(2) drops «км», leaving the number, which must agree within 0.002 km.
        const double km = kmLine.mid(7).chopped(2).toDouble();
        QVERIFY2(qAbs(km - s12 / 1000.0) < 0.002, qPrintable(kmLine));
        const QString trueLine = lines.filter(QStringLiteral("  ик ")).value(0);
        // The true course follows «  ик », five characters, up to the next space. A negative azi1
        // is moved into 0 to 360 before the comparison, within 0.051 degree.
        const double forward = trueLine.mid(5).section(QLatin1Char(' '), 0, 0).toDouble();
        QVERIFY2(qAbs(forward - (azi1 < 0 ? azi1 + 360 : azi1)) < 0.051, qPrintable(trueLine));

        // The header names the task and the ellipsoid; the log page is shown.
        auto* title = Child<QLabel>("zadLbl");
        QCOMPARE(title->text(), QStringLiteral("Вычисление азимута и дальности по к-там двух точек\n"
                                               "на эллипсоиде Крассовского (СК 42)"));
        QVERIFY(!Child<QLabel>("zadImg")->pixmap().isNull());
        QCOMPARE(Child<QTabWidget>("EditPage")->currentIndex(), 0);
        QVERIFY(!Child<QToolButton>("LLTo1But")->isEnabled());
        // Both latitudes are recorded, newest first: point 2's before point 1's.
        QCOMPARE(window_->HistoryEntries(THistoryId::LatMenu), (std::vector<std::string>{"5956.00с", "5530.00с"}));

        // Labels are white bold, values aqua plain.
        const QTextBlock pointLine = Child<QTextEdit>("ResMem")->document()->findBlockByNumber(4);
        // Block 4 is the point-1 line checked as lines.at(4) above. Its first fragment is the
        // label and the next is the value.
        const QTextFragment label = pointLine.begin().fragment();
        // The label is shown bound to its value by a non-breaking space.
        QCOMPARE(label.text(), QStringLiteral("  шд\u00A0"));
        QCOMPARE(label.charFormat().foreground().color(), QColor(Qt::white));
        QCOMPARE(label.charFormat().fontWeight(), int(QFont::Bold));
        const QTextFragment value = (++pointLine.begin()).fragment();
        QCOMPARE(value.charFormat().foreground().color(), QColor(0, 255, 255));
        QCOMPARE(value.charFormat().fontWeight(), int(QFont::Normal));
    }

    void task3CalculationGivesThePoint() {
        ChooseTask(*window_, 3);
        TypeCoordinate(window_.get(), "LatEdt", "553000");
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        Child<QComboBox>("WELst")->setCurrentIndex(1);
        TypeOver(window_.get(), "AzEdt", "45");
        Child<QComboBox>("AzBox")->setCurrentIndex(1);  // true azimuth
        TypeOver(window_.get(), "DistEdt", "100");
        Child<QComboBox>("UnitBox")->setCurrentIndex(1);  // km
        QTest::mouseClick(Child<QToolButton>("CalcBut"), Qt::LeftButton);

        const QStringList lines = LogLines();
        QVERIFY(Child<QToolButton>("LLTo1But")->isEnabled());
        double lat2 = 0, lon2 = 0;
        // Direct from 55.5°, 37.5° along true azimuth 45° for 100 km. The expected point is
        // converted to arcseconds (degrees × 3600) and compared with the parsed text the window
        // kept.
        Krasovsky().Direct(55.5, 37.5, 45.0, 100000.0, lat2, lon2);
        CPntLat expectedLat(lat2 * 3600.0);
        CPntLon expectedLon(lon2 * 3600.0);
        CPntLat gotLat;
        CPntLon gotLon;
        QCOMPARE(gotLat.Parse(window_->ResLatText()), TParseResult::Valid);
        QCOMPARE(gotLon.Parse(window_->ResLonText()), TParseResult::Valid);
        // Printed to a hundredth of a minute: 0.6 arcseconds.
        QVERIFY(qAbs(gotLat.ArcSeconds() - expectedLat.ArcSeconds()) <= 0.61);
        QVERIFY(qAbs(gotLon.ArcSeconds() - expectedLon.ArcSeconds()) <= 0.61);
        const QString resultLine = QStringLiteral("  шд ") + QString::fromStdString(window_->ResLatText()) +
                                   QLatin1Char(' ') + QString::fromStdString(window_->ResLonText());
        QVERIFY2(!lines.filter(resultLine).isEmpty(), qPrintable(resultLine));
        // The histories hold the value with its unit or direction suffix: «100км » and «45ист».
        QCOMPARE(window_->HistoryEntries(THistoryId::DistMenu), (std::vector<std::string>{"100км "}));
        QCOMPARE(window_->HistoryEntries(THistoryId::AzimMenu), (std::vector<std::string>{"45ист"}));
    }

    void pastedWordsShowAsTheyAreAndBlockTheCalculation() {
        ChooseTask(*window_, 1);
        TypeCoordinate(window_.get(), "LatEdt", "550000");
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        QVERIFY(Child<QToolButton>("CalcBut")->isEnabled());
        TFieldEdit* lat = Field("LatEdt");
        // Text the parser rejects is kept as it came, up to 14 characters. «hello world» has 11
        // and stays whole. «Курс на северо-восток» keeps «Курс на северо».
        for (const QString& pasted : {QStringLiteral("hello world"), QStringLiteral("Курс на северо-восток")}) {
            QApplication::clipboard()->setText(pasted);
            lat->setFocus();
            QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(lat->FullEditText(), pasted.left(14));
            QCOMPARE(lat->TextColor(), kMaroonText);
            QVERIFY(!Child<QToolButton>("CalcBut")->isEnabled());
            // The disabled button says which field is wrong.
            QCOMPARE(Child<QToolButton>("CalcBut")->toolTip(), QStringLiteral("Неверно введено: Широта 1-ой точки"));
        }
        // Enter does not calculate from it.
        QTest::keyClick(lat, Qt::Key_Return);
        // The log stays empty because Return with an invalid field does not run a calculation.
        QVERIFY(Child<QTextEdit>("ResMem")->toPlainText().isEmpty());
        // A coordinate pasted again brings the mask back.
        QApplication::clipboard()->setText(QStringLiteral("55 30с"));
        QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lat->FullEditText(), QStringLiteral("5530.00"));
        QCOMPARE(lat->TextColor(), kNavyText);
        QVERIFY(Child<QToolButton>("CalcBut")->isEnabled());
        QVERIFY(Child<QToolButton>("CalcBut")->toolTip().isEmpty());
    }

    void enterInAnInputFieldCalculates() {
        // Return in DistEdt starts the calculation as the button does. More than five log lines
        // and an enabled LLTo1But show it ran to a point.
        ChooseTask(*window_, 3);
        TypeCoordinate(window_.get(), "LatEdt", "553000");
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        TypeOver(window_.get(), "AzEdt", "45");
        TypeOver(window_.get(), "DistEdt", "100");
        Child<QComboBox>("UnitBox")->setCurrentIndex(1);
        QTest::keyClick(Field("DistEdt"), Qt::Key_Return);
        QVERIFY(LogLines().size() > 5);
        QVERIFY(Child<QToolButton>("LLTo1But")->isEnabled());
    }

    void tabGoesThroughTheColumnInReadingOrder() {
        ChooseTask(*window_, 3);
        QWidget* from = Child("ZadBox");
        QStringList visited;
        // Walks the focus chain once round from ZadBox, stopping when it comes back or after 40
        // steps. It keeps only visible, enabled controls that Tab reaches and that lie in the
        // input column.
        for (QWidget* next = from->nextInFocusChain(); next != from && visited.size() < 40;
             next = next->nextInFocusChain()) {
            if (next->isVisibleTo(window_.get()) && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) &&
                LLPanelHolds(next)) {
                visited << next->objectName();
            }
        }
        // Only the first nine are compared, from the top of the column down to CalcBut.
        QCOMPARE(visited.mid(0, 9), (QStringList{"LatEdt", "NSLst", "LonEdt", "WELst", "AzEdt", "AzBox", "DistEdt",
                                                 "UnitBox", "CalcBut"}));
        // The task box opens the task menu from the keyboard.
        Child("ZadBox")->setFocus();
        QTest::keyClick(Child("ZadBox"), Qt::Key_Space);
        QTRY_VERIFY(window_->ZadMenu()->isVisible());
        window_->ZadMenu()->hide();
    }

    void computedPointIsCopiedWholeOrNotAtAll() {
        ChooseTask(*window_, 3);
        // WELst index 1 is east, so the start is 64°45′ N 177°30′ E. Going 500 km due east crosses
        // 180°, and the result is printed as 172°05.64′ W.
        TypeCoordinate(window_.get(), "LatEdt", "644500");
        TypeCoordinate(window_.get(), "LonEdt", "1773000");
        Child<QComboBox>("WELst")->setCurrentIndex(1);
        TypeOver(window_.get(), "AzEdt", "90");
        Child<QComboBox>("AzBox")->setCurrentIndex(1);
        TypeOver(window_.get(), "DistEdt", "500");
        Child<QComboBox>("UnitBox")->setCurrentIndex(1);
        QTest::mouseClick(Child<QToolButton>("CalcBut"), Qt::LeftButton);
        // Across the 180th meridian: printed within it, and copied whole.
        QCOMPARE(QString::fromStdString(window_->ResLonText()), QStringLiteral("17205.64з"));
        QTest::mouseClick(Child<QToolButton>("LLTo1But"), Qt::LeftButton);
        QCOMPARE(Field("LatEdt")->FullEditText(), QStringLiteral("6422.86"));
        QCOMPARE(Field("LonEdt")->FullEditText(), QStringLiteral("17205.64"));
        QCOMPARE(Child<QComboBox>("WELst")->currentIndex(), 0);  // west

        // A kept point no field can hold changes nothing and says why.
        window_->SetResultPoint("1000.00с", "18754.36в");
        const TShownMessage shown = CloseMessageDuring([this] { window_->LLTo1ButClick(0); });
        QCOMPARE(shown.text, QStringLiteral("Долгота вычисленной точки «18754.36в» не читается "
                                            "- точка не скопирована !"));
        QCOMPARE(Field("LatEdt")->FullEditText(), QStringLiteral("6422.86"));
        QCOMPARE(Field("LonEdt")->FullEditText(), QStringLiteral("17205.64"));
    }

    void resultsLogWrapsAndScrollsUpAndDownOnly() {
        auto* log = Child<QTextEdit>("ResMem");
        QCOMPARE(log->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A 300-character unbroken value, ending its line. The log wraps at the widget width and
        // has no horizontal bar, so that paragraph must be taller than two lines of text.
        window_->AppendResult(ValuePiece(std::string(300, 'x') + " " + std::string(10, 'y'), true));
        QVERIFY(!log->horizontalScrollBar()->isVisible());
        QVERIFY(log->document()->documentLayout()->blockBoundingRect(log->document()->firstBlock()).height() >
                2 * QFontMetrics(log->font()).height());
    }

    // At the designed size the log's long lines wrap between the pieces of
    // a line, never inside one: a label stays with its value, an arc's
    // «дуга», centre and «прав» stay together.
    void logLinesWrapOnlyBetweenPieces() {
        QCOMPARE(window_->size(), QSize(730, 567));
        // The IGRF-14 model and format N6 make the lines long enough to wrap at 730 pixels. The
        // test requires wrapping in both the task 2 and the task 5 results, so an empty list of
        // bad cuts cannot come from lines too short to break.
        window_->SettingsMenu()->findChild<QAction*>(QStringLiteral("mnModelIgrf14"))->trigger();
        window_->SettingsMenu()->findChild<QAction*>(QStringLiteral("N6"))->trigger();  // "ГГГ ММ.мм"
        ChooseTask(*window_, 2);
        TypeCoordinate(window_.get(), "LatEdt", "554550");
        TypeCoordinate(window_.get(), "LonEdt", "0373700");
        TypeCoordinate(window_.get(), "Lat2Edt", "595500");
        TypeCoordinate(window_.get(), "Lon2Edt", "0301900");
        Child<QComboBox>("WELst")->setCurrentIndex(1);
        Child<QComboBox>("WE2Lst")->setCurrentIndex(1);
        QTest::mouseClick(Child<QToolButton>("CalcBut"), Qt::LeftButton);
        QStringList shown = ShownLogLines();
        // True only when the drawn lines outnumber the log's paragraphs.
        bool wraps = shown.size() > LogLines().size();
        ChooseTask(*window_, 5);
        TypeOver(window_.get(), "DistEdt", "10");
        Child<QComboBox>("UnitBox")->setCurrentIndex(1);
        QTest::mouseClick(Child<QToolButton>("CalcBut"), Qt::LeftButton);
        const QStringList boundary = ShownLogLines();
        wraps = wraps && boundary.size() > LogLines().size();
        shown += boundary;
        QVERIFY2(wraps, qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY2(CutsInsideAPiece().isEmpty(), qPrintable(CutsInsideAPiece().join(QLatin1Char('|'))));

        const QStringList labels = {"шд", "скл", "изм/год", "мк", "обр.мк", "ик", "обр.ик", "дист", "дуга"};
        for (const QString& line : shown) {
            // Non-breaking spaces become ordinary ones before splitting, so a bound label and its
            // value count as two words. No drawn line may end on a bare label or start with
            // «прав».
            const QStringList words = QString(line).replace(QChar(0xA0), QLatin1Char(' ')).simplified().split(' ');
            QVERIFY2(!labels.contains(words.last()), qPrintable(line));
            QVERIFY2(words.first() != QStringLiteral("прав"), qPrintable(line));
        }
    }
    // What the box shows binds its phrases; what is saved and copied keeps
    // the log's own text, byte for byte.
    void savedAndCopiedLogKeepsItsOwnSpaces() {
        // Label pieces, value pieces whose second argument marks a line end, and boundary labels.
        // expected is the raw text with a newline after each entry whose lineEnd is set, which is
        // what saving and copying must give back.
        const std::vector<TLogEntry> entries = {
            HeadingNote("* модель IGRF-14 на 15.12.2026"),
            SectionHead("* Точка 1:"),
            LabelPiece("  шд "),
            ValuePiece("55 45.50с 037 37.00в", false),
            LabelPiece("  скл "),
            ValuePiece("12.1", false),
            LabelPiece("  изм/год "),
            ValuePiece("+0.09", true),
            LabelPiece("  мк "),
            ValuePiece("307.8 ", false),
            LabelPiece(" обр.мк "),
            ValuePiece("не опр.", true),
            BoundaryLabel("шд "),
            ValuePiece("55 30.00с 037 30.00в", false),
            BoundaryLabel(" дуга "),
            ValuePiece("55 30.00с 037 29.53в", false),
            BoundaryLabel(" прав", true),
        };
        QString expected;
        for (const TLogEntry& entry : entries) {
            window_->AppendResult(entry);
            expected += QString::fromStdString(entry.text) + (entry.lineEnd ? QStringLiteral("\n") : QString());
        }
        auto* log = Child<QTextEdit>("ResMem");
        // The box itself holds at least one non-breaking space. The equalities below therefore
        // show it being replaced by an ordinary space on the way out.
        QVERIFY(log->document()->toRawText().contains(QChar(0xA0)));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        // An empty string back from SaveShownPage means the page was written. The file must equal
        // the helper's CP1251 bytes for the non-empty lines.
        QCOMPARE(window_->SaveShownPage(path), QString());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), Cp1251FileBytes(expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts)));

        // "Скопировать в буфер", with nothing and with everything selected.
        QClipboard* clipboard = QApplication::clipboard();
        // CopyButClick(0) copies the whole log, with or without a selection. CopyButClick(1) sends
        // the same text to the notebook.
        window_->CopyButClick(0);
        QCOMPARE(clipboard->text(), expected);
        log->selectAll();
        window_->CopyButClick(0);
        QCOMPARE(clipboard->text(), expected);
        // The log's own copy (Ctrl+C in it, or its context menu).
        clipboard->clear();
        log->copy();
        QCOMPARE(clipboard->text(), expected);
        // The HTML flavour on the clipboard must carry no non-breaking space either, as an entity
        // or as a character.
        QVERIFY(!clipboard->mimeData()->html().contains(QStringLiteral("&nbsp;")));
        QVERIFY(!clipboard->mimeData()->html().contains(QChar(0xA0)));
        // "Скопировать в блокнот".
        window_->CopyButClick(1);
        QCOMPARE(Child<QPlainTextEdit>("NoteEdit")->toPlainText(), expected);
    }

    void makerButtonAtTheRightEdge() {
        auto* maker = Child<QToolButton>("BriselBut");
        // BriselBut sits 2 pixels in from the right edge of its parent strip. After a 100-pixel
        // widening it must sit there again, polled until the layout catches up.
        QCOMPARE(maker->size(), QSize(139, 32));
        QWidget* strip = maker->parentWidget();
        QCOMPARE(maker->geometry().right(), strip->width() - 2);
        window_->resize(window_->width() + 100, window_->height());
        QTRY_COMPARE(maker->geometry().right(), strip->width() - 2);
    }

    void savingCharactersTheCodePageLacksAsksFirst() {
        Child<QTabWidget>("EditPage")->setCurrentIndex(1);
        // The notebook text holds characters CP1251 lacks, among them ✈ and 北京.
        Child<QPlainTextEdit>("NoteEdit")->setPlainText(QStringLiteral("рейс ✈ в Пекин 北京"));
        bool dialogOpened = false;
        // Two timers run. The 0 ms one answers No in the message box. The 300 ms one looks for a
        // modal named SaveDlg and notes whether it appeared. qWait(400) below keeps the event loop
        // running past both.
        QTimer::singleShot(300, [&dialogOpened] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->objectName() == "SaveDlg") {
                dialogOpened = true;
                modal->close();
            }
        });
        TShownMessage shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown.text = box->text();
                shown.buttons = static_cast<int>(box->buttons().size());
                box->button(QMessageBox::No)->click();
            }
        });
        window_->SaveButClick();
        QTest::qWait(400);
        QVERIFY2(shown.text.contains(QStringLiteral("«✈»")), qPrintable(shown.text));
        // The box quotes ✈ and offers two buttons. After No, the save dialog must not open.
        QCOMPARE(shown.buttons, 2);
        QVERIFY(!dialogOpened);
    }

    void inputErrorShowsOneMessageBox() {
        ChooseTask(*window_, 3);
        TypeCoordinate(window_.get(), "LatEdt", "553000");
        TypeOver(window_.get(), "AzEdt", "45");
        // LonEdt keeps its zero and DistEdt gets «1,5». The click must open exactly one box titled
        // with the window's name and offering a single button, and no point is kept, so LLTo1But
        // stays disabled.
        TypeOver(window_.get(), "DistEdt", "1,5");
        const TShownMessage shown =
            CloseMessageDuring([this] { QTest::mouseClick(Child<QToolButton>("CalcBut"), Qt::LeftButton); });
        QCOMPARE(shown.title, QStringLiteral("Орванта"));
        QCOMPARE(shown.buttons, 1);
        QVERIFY(!shown.text.isEmpty());
        QVERIFY(!Child<QToolButton>("LLTo1But")->isEnabled());
    }

    // A case typed into the window and the same case on orvanta-calc's
    // command line: the window's inputs and the options' make the same run,
    // its log and recorded results alike, in every task.
    void windowAndCommandLineRunTheSameCase_data() {
        QTest::addColumn<int>("task");
        // IsTaskNumber bounds the rows, so each task number it accepts gets one row, counting from
        // 1.
        for (int task = 1; IsTaskNumber(task); ++task) QTest::addRow("task %d", task) << task;
    }
    void windowAndCommandLineRunTheSameCase() {
        QFETCH(int, task);
        ChooseTask(*window_, task);
        // The task's facts say which inputs it reads. Only those are typed into the window and
        // passed as options, so both sides read the same set.
        const TTaskInputs& reads = TaskFacts(task).inputs;
        // South and west, and choices other than the first where there are
        // any, so that no default hides a choice that got lost on the way.
        std::vector<std::string> args{std::to_string(task), "--point1", "5530.00S", "03730.00W"};
        TypeCoordinate(window_.get(), "LatEdt", "553000");
        TypeCoordinate(window_.get(), "LonEdt", "0373000");
        Child<QComboBox>("NSLst")->setCurrentIndex(1);
        // Index 1 of NSLst is south and index 0 of WELst is west, matching the S and W in the
        // arguments.
        Child<QComboBox>("WELst")->setCurrentIndex(0);
        if (reads.point2) {
            args.insert(args.end(), {"--point2", "5500.00S", "03830.00W"});
            TypeCoordinate(window_.get(), "Lat2Edt", "550000");
            TypeCoordinate(window_.get(), "Lon2Edt", "0383000");
            Child<QComboBox>("NS2Lst")->setCurrentIndex(1);
            Child<QComboBox>("WE2Lst")->setCurrentIndex(0);
        }
        if (reads.azimuth) {
            args.insert(args.end(), {"--azimuth", "315", "--azimuth-ref", "true"});
            TypeOver(window_.get(), "AzEdt", "315");
            Child<QComboBox>("AzBox")->setCurrentIndex(1);
        }
        if (reads.angle) {
            args.insert(args.end(), {"--angle", "3"});
            TypeOver(window_.get(), "AzEdt1", "3");
        }
        if (reads.angleRef) {
            args.insert(args.end(), {"--angle-ref", "true"});
            Child<QComboBox>("AzBox1")->setCurrentIndex(1);
        }
        if (reads.distance) {
            args.insert(args.end(), {"--distance", "20", "--unit", "km"});
            TypeOver(window_.get(), "DistEdt", "20");
            Child<QComboBox>("UnitBox")->setCurrentIndex(1);
        }
        if (reads.distance2) {
            args.insert(args.end(), {"--distance2", "3", "--unit2", "nm"});
            TypeOver(window_.get(), "DistEdt1", "3");
            // UnitBox1's index 3 is set alongside «--unit2 nm» on the command line.
            Child<QComboBox>("UnitBox1")->setCurrentIndex(3);
        }
        if (reads.takeoff) {
            args.emplace_back("--takeoff");
            QTest::mouseClick(Child<QRadioButton>("appTakeOff"), Qt::LeftButton);
        }
        cli::TCliOptions options;
        cli::TUsageError error;
        // The arguments must both parse and pass the per-task input check. On failure,
        // error.english gives the reason in the message.
        QVERIFY2(cli::ParseCliArgs(args, options, error) && cli::CheckTaskInputs(options, error),
                 error.english.c_str());

        // The log as orvanta-calc prints it, then every recorded result.
        const auto answer = [](const TRunInputs& inputs) {
            cli::TTerminalOutput output(cli::TOutputMode::Log);
            const TRunResult result = RunCalculation(inputs, output);
            std::ostringstream text;
            output.PrintLog(text, false);
            for (const TResultField& field : output.Results())
                text << field.name << " = " << (field.isText ? field.text : std::to_string(field.number)) << "\n";
            text << (result.outcome == TRunOutcome::Completed ? "completed" : "stopped") << "\n";
            return QString::fromStdString(text.str());
        };
        const QString byWindow = answer(window_->RunInputs());
        // The window's run must complete, so the comparison below is not between two runs that
        // stopped the same way.
        QVERIFY2(byWindow.endsWith(QStringLiteral("completed\n")), qPrintable(byWindow));
        QCOMPARE(byWindow, answer(cli::RunInputsOf(options)));
    }
};

// QTEST_MAIN creates the application and runs every private slot, each between init() and
// cleanup(). The moc include supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
