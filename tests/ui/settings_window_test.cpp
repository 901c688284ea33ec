// The main window's settings, their store and the results and notebook
// pages, driven through the real window with the store in a temporary folder.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "ui/about/about_form.h"
#include "ui/help/help_viewer.h"
#include "ui/main_window/llform.h"
#include "ui/main_window/results_file.h"
#include "ui/settings/settings_store.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/fonts.h"
#include "values/angle.h"
#include "values/geo_point.h"
#include "window_test_helpers.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// Text colour the tests expect in a coordinate field whose value came back from the store on start
// or was carried over from a computed point.
const QColor kNavyText(0, 0, 128);

// Runs `step`, closing the first modal window it opens; returns that
// window's class name and, for a message box, its text.
QStringList CloseModalDuring(const std::function<void()>& step) {
    // The list is filled by the timer while step() is still running inside the modal window's own
    // event loop, so it is complete by the time step() returns.
    QStringList seen;
    // A zero-delay timer queued before step() fires at the first turn of an event loop. When
    // step() opens a modal window, that turn happens inside the window's loop, so the lambda finds
    // the window active.
    QTimer::singleShot(0, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window active when the timer fires, nothing is recorded and the list stays
        // empty.
        if (modal == nullptr) {
            return;
        }
        seen << QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
        }
        // Rejecting ends the modal loop as a Cancel would, which lets step() return. The cast
        // treats the modal widget as a dialog.
        static_cast<QDialog*>(modal)->reject();
    });
    step();
    return seen;
}

}  // namespace

// Each test slot gets a window built by init() after the store file has been removed. ConfigDir
// holds the store for the whole run, and cleanup() destroys the window after each slot.
class SettingsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir ConfigDir;
    // Open() replaces this window. Resetting it destroys the widget without a close event, so
    // nothing is written to the store. The tests that prepare the store by hand rely on that.
    std::unique_ptr<TLLFrm> Window;

    // Path of the settings store inside ConfigDir, the same file the window reads on construction
    // and writes on close.
    QString StoreFile() const { return test::SettingsStoreFileIn(ConfigDir.path()); }

    // Finds a control of the window by its object name through the helper; T defaults to QWidget
    // for checks that need only position or visibility.
    template <typename T = QWidget>
    T* Child(const char* name) const {
        return test::FindControl<T>(Window.get(), name);
    }
    TFieldEdit* Field(const char* name) const { return Child<TFieldEdit>(name); }
    QComboBox* Combo(const char* name) const { return Child<QComboBox>(name); }
    QAction* Item(const char* name) const { return Child<QAction>(name); }
    // Constructing the window reads the store, so each call starts from whatever the last close
    // wrote.
    void Open() { Window = std::make_unique<TLLFrm>(); }
    // The close writes the store and the new window reads it back: the restart that the
    // persistence tests go through.
    void CloseAndOpen() {
        Window->close();
        Open();
    }
    // Converts the window's history entries in the window's own order. After a restart that order
    // is newest first, as the check at 369 shows.
    QStringList HistoryCaptions(THistoryId history) const {
        QStringList captions;
        for (const std::string& entry : Window->HistoryEntries(history)) {
            captions << QString::fromStdString(entry);
        }
        return captions;
    }
    // A task 3 calculation from a fixed point with a given distance in km.
    void CalculateTask3(const QString& distanceKm) {
        // The task is chosen first, so the fields typed below belong to the task 3 layout.
        ChooseTask(*Window, 3);
        // Digits typed into a coordinate field are laid out by the current format; in the default
        // format "553000" shows as "5530.00".
        TypeCoordinate(Window.get(), "LatEdt", "553000");
        TypeCoordinate(Window.get(), "LonEdt", "0373000");
        // Index 1 of the east–west list is east ("E" in Latin letters, see 354).
        Combo("WELst")->setCurrentIndex(1);
        SetFieldText(Window.get(), "AzEdt", "45");
        SetFieldText(Window.get(), "DistEdt", distanceKm);
        // Index 1 of the unit list is the kilometre unit. The distance history captions then end
        // in "км ", as checked at 394.
        Combo("UnitBox")->setCurrentIndex(1);
        // Runs the calculation synchronously: the log, the history and the result point are
        // updated before this returns.
        Window->CalcButClick();
    }

    // Opens the date item's dialog, types `text` and presses OK; returns the
    // message box that follows, if any (its class name and text).
    QStringList AnswerDateDialog(const QString& text) {
        QStringList seen;
        // The outer timer fires inside the input dialog's loop that the trigger at 123 starts. It
        // fills in the text and accepts the dialog.
        QTimer::singleShot(0, [text, &seen] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            dialog->setTextValue(text);
            // Queued before the dialog is accepted, so it fires once the dialog has closed. If the
            // date is refused, the window's message box is modal by then. With no box, nothing is
            // recorded.
            QTimer::singleShot(0, [&seen] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    seen << "QMessageBox" << box->text();
                    box->accept();
                }
            });
            dialog->accept();
        });
        // The trigger returns only after the dialog and any message box that follows it have
        // closed.
        Item("mnModelDate")->trigger();
        return seen;
    }
    // Chooses "Из файла…" and the file `path` in its dialog; returns the
    // message box that follows, if any.
    QStringList ChooseModelFile(const QString& path) {
        QStringList seen;
        QTimer::singleShot(0, [path, &seen] {
            // The trigger at 142 opens the file dialog modally; this lambda runs inside its loop.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            // Catches a message box the window shows after the dialog closes, for example when the
            // chosen file is not a model. An empty result means the file was taken.
            QTimer::singleShot(0, [&seen] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    seen << "QMessageBox" << box->text();
                    box->accept();
                }
            });
            // Selecting the file and then accepting makes the dialog return that path, as if the
            // user had picked it.
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        Item("mnModelFile")->trigger();
        return seen;
    }
    // Saves through the dialog of "Сохранить в файл": the file `path`, of
    // the file type `filter` unless it is empty, without the overwrite
    // question unless `confirmOverwrite`. Returns the title and text of the
    // message box that follows, if any.
    QStringList SaveThroughDialog(const QString& path, const QString& filter, bool confirmOverwrite = true) {
        QStringList shown;
        QTimer::singleShot(0, [path, filter, confirmOverwrite, &shown] {
            // The save button is expected to open a file dialog. QVERIFY inside the lambda fails
            // the test and leaves the lambda early if it does not.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            // The filter is chosen before the file, so the file type the window reads back is the
            // requested one and not the dialog's first type.
            if (!filter.isEmpty()) dialog->selectNameFilter(filter);
            // Without the overwrite question, the dialog accepts an existing file directly; the
            // failed-save test at 832 needs that because its file already exists.
            if (!confirmOverwrite) dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(path);
            // Queued before the accept, so it sees any message box the save shows after the dialog
            // closes, such as a write failure. The title is recorded too, so callers can check it.
            QTimer::singleShot(0, [&shown] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    shown << box->windowTitle() << box->text();
                    box->accept();
                }
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        // Returns once the dialog, the write and any message box are done.
        Window->SaveButClick();
        return shown;
    }

    // Opens the date item's dialog, types `text` and presses OK. Returns the
    // text of the message box that follows, if any, and then, when the
    // dialog is still open after it, the text it shows (and closes it).
    QStringList AnswerDateDialogAfterError(const QString& text) {
        // The timers may outlive this call when no dialog stays open.
        auto seen = std::make_shared<QStringList>();
        // The shared list outlives this call, so timers that fire later still write into live
        // memory.
        QTimer::singleShot(0, [text, seen] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            dialog->setTextValue(text);
            // Second step: after the dialog is accepted, a refused date shows a message box; its
            // text is recorded and the box closed.
            QTimer::singleShot(0, [seen] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    *seen << box->text();
                    box->accept();
                }
                // Third step, queued after that box: if the window reopens the input dialog
                // holding the refused text, that text is recorded and the dialog rejected so the
                // trigger at 193 can return.
                QTimer::singleShot(0, [seen] {
                    if (auto* again = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                        *seen << again->textValue();
                        again->reject();
                    }
                });
            });
            dialog->accept();
        });
        Item("mnModelDate")->trigger();
        // Runs any timers still queued, so the list is complete before it is copied.
        QCoreApplication::processEvents();
        return *seen;
    }
    // The file types "Сохранить в файл" offers, the folder it opens in and
    // the type chosen at first; the dialog is then closed.
    struct TSaveDialogStart {
        // Name filters the dialog lists, in the order shown.
        QStringList types;
        // Absolute path of the folder the dialog opens in.
        QString folder;
        // Name filter selected when the dialog opens.
        QString type;
    };
    // The dialog is rejected, so nothing is written and no folder or type is remembered by this
    // call.
    TSaveDialogStart OpenSaveDialog() {
        TSaveDialogStart start;
        QTimer::singleShot(0, [&start] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            // Read before the reject, while the dialog still holds the state the window gave it.
            start = {dialog->nameFilters(), dialog->directory().absolutePath(), dialog->selectedNameFilter()};
            static_cast<QDialog*>(dialog)->reject();
        });
        Window->SaveButClick();
        return start;
    }
    // A task 10 crossing: courses 45° and 315° (true) from two points a degree apart.
    void CalculateTask10() {
        // Task 10 uses both points and both course fields.
        ChooseTask(*Window, 10);
        TypeCoordinate(Window.get(), "LatEdt", "553000");
        TypeCoordinate(Window.get(), "LonEdt", "0373000");
        TypeCoordinate(Window.get(), "Lat2Edt", "553000");
        TypeCoordinate(Window.get(), "Lon2Edt", "0383000");
        Combo("WELst")->setCurrentIndex(1);
        Combo("WE2Lst")->setCurrentIndex(1);
        SetFieldText(Window.get(), "AzEdt", "45");
        SetFieldText(Window.get(), "AzEdt1", "315");
        // Index 1 of both course-reference lists makes the two courses true rather than magnetic
        // (index 0, shown as "маг").
        Combo("AzBox")->setCurrentIndex(1);
        Combo("AzBox1")->setCurrentIndex(1);
        Window->CalcButClick();
    }
    // A task 5 circle of 10 km round 55°30' N 37°30' E.
    void CalculateTask5() {
        ChooseTask(*Window, 5);
        // Same centre as the task 3 helper, so both tasks share one point.
        TypeCoordinate(Window.get(), "LatEdt", "553000");
        TypeCoordinate(Window.get(), "LonEdt", "0373000");
        Combo("WELst")->setCurrentIndex(1);
        SetFieldText(Window.get(), "DistEdt", "10");
        // Index 1 is kilometres, so the circle radius is 10 km.
        Combo("UnitBox")->setCurrentIndex(1);
        Window->CalcButClick();
    }

private slots:
    void initTestCase() {
        // All tests share this folder; without it the store path would point nowhere usable.
        QVERIFY(ConfigDir.isValid());
        // Directs the window's store into the temporary folder for every test, so no real settings
        // are read or changed.
        test::PutSettingsStoreIn(ConfigDir.path());
        // No help viewer: the maker pages must do nothing.
        qputenv("PATH", ConfigDir.path().toLocal8Bit());
        // Applied once for the whole run, before any window is built.
        InstallFontSubstitutions();
    }

    void init() {
        // Removing the file makes each test start as a first start, unless the test itself writes
        // a store and reopens.
        QFile::remove(StoreFile());
        // Builds the window only after the store file is gone, so it starts from the defaults.
        Open();
    }

    // Destroys the window without a close, so a test's changes are not written unless the test
    // closes it.
    void cleanup() { Window.reset(); }

    void firstStartGivesTheDefaults() {
        // These menu items are checked on a first start; items of one group are checked one at a
        // time (see 495).
        for (const char* name : {"N4", "N5", "N11", "N19", "RusMn", "LastMn", "mnLeft", "StayOnTopMn"}) {
            QVERIFY2(Item(name)->isChecked(), name);
        }
        for (const char* name : {"WGS841", "N6", "N9", "N10", "LatinMn", "FrstMn", "mnRight"}) {
            QVERIFY2(!Item(name)->isChecked(), name);
        }
        QVERIFY(Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The ellipsoid starts as Krasovsky while the WGS 84 item (WGS841) stays unchecked.
        QCOMPARE(Window->WgsEllipsoid(), TEllipsoidChoice::Krasovsky);
        QCOMPARE(Window->CoordFormat(), TCoordFormat());
        QCOMPARE(Combo("NSLst")->currentText(), QString("С"));
        QCOMPARE(Combo("WELst")->currentText(), QString("З"));
        QCOMPARE(Combo("NS2Lst")->currentText(), QString("С"));
        QCOMPARE(Combo("AzBox")->currentText(), QString("маг"));
        QCOMPARE(Combo("AzBox1")->currentText(), QString("маг"));
        // The unit lists' texts are padded to three characters, hence the trailing spaces.
        QCOMPARE(Combo("UnitBox")->currentText(), QString("м  "));
        QCOMPARE(Combo("UnitBox1")->currentText(), QString("м  "));
        QCOMPARE(Window->CurTask(), 1);
        // An empty coordinate field still shows the format's full mask of zeros: four digits
        // before the point for latitude, five for longitude.
        QCOMPARE(Field("LatEdt")->FullEditText(), QString("0000.00"));
        QCOMPARE(Field("LonEdt")->FullEditText(), QString("00000.00"));
        QCOMPARE(Field("AzEdt")->text(), QString("0"));
        QCOMPARE(Field("DistEdt1")->text(), QString("0"));
        for (THistoryId history :
             {THistoryId::LatMenu, THistoryId::LonMenu, THistoryId::AzimMenu, THistoryId::DistMenu}) {
            QVERIFY(Window->HistoryEntries(history).empty());
        }
        // Default size of the window when the store holds no placement.
        QCOMPARE(Window->size(), QSize(730, 567));
        // On the left side, the input column starts at the left edge of the central widget.
        QCOMPARE(Child("LLPnl")->x(), 0);
        // Nothing is written before close.
        QVERIFY(!QFile::exists(StoreFile()));
    }

    void closeWritesEveryValue() {
        // The close is what writes the store; the checks below read the file directly.
        Window->close();
        QSettings store(StoreFile(), QSettings::IniFormat);
        for (const char* key :
             {"Controls/Azm",   "Controls/Azm1", "Controls/Unit", "Controls/Unit1", "Controls/NS1",
              "Controls/WE1",   "Controls/NS2",  "Controls/WE2",  "Controls/Elps",  "Controls/StayOnTop",
              "Controls/LRWin", "Data/Lat1",     "Data/Lon1",     "Data/Lat2",      "Data/Lon2",
              "Data/Azim",      "Data/Azim1",    "Data/Dist",     "Data/Dist1",     "Data/Zadacha"}) {
            // Every value under Controls and Data is written as a string, including numbers and
            // flags.
            QVERIFY2(store.value(key).typeId() == QMetaType::QString, key);
        }
        QCOMPARE(store.value("Data/Lat1").toString(), QString("0000.00"));
        QCOMPARE(store.value("Controls/StayOnTop").toString(), QString("1"));
        // The coordinate format is kept as one encoded value, equal here to the encoding of the
        // default format.
        QCOMPARE(store.value("Format").toByteArray(), EncodeFormat(TCoordFormat()));
        // The window placement is also encoded; decoding must succeed and give back the default
        // size.
        const auto placement = DecodePlacement(store.value("Window").toByteArray());
        QVERIFY(placement);
        QCOMPARE(placement->NormalRect().size(), QSize(730, 567));
        // History values only for fields that were used: none here.
        store.beginGroup("History");
        QVERIFY(store.childKeys().isEmpty());
    }

    void everySettingSurvivesARestart() {
        // Each trigger below moves an item off its default, so the restart check covers every
        // setting.
        Item("WGS841")->trigger();
        Item("N7")->trigger();   // "ГГГ ММ СС.сс"
        Item("N10")->trigger();  // one decimal
        Item("LatinMn")->trigger();
        Item("FrstMn")->trigger();
        Item("mnRight")->trigger();
        Item("StayOnTopMn")->trigger();
        Combo("NSLst")->setCurrentIndex(1);
        Combo("WELst")->setCurrentIndex(1);
        Combo("NS2Lst")->setCurrentIndex(1);
        Combo("WE2Lst")->setCurrentIndex(0);
        Combo("AzBox")->setCurrentIndex(1);
        Combo("AzBox1")->setCurrentIndex(1);
        Combo("UnitBox")->setCurrentIndex(2);
        Combo("UnitBox1")->setCurrentIndex(3);
        ChooseTask(*Window, 4);
        // Typed in the N7 format with one decimal, "5530125" becomes "55 30 12.5" (see 341).
        TypeCoordinate(Window.get(), "LatEdt", "5530125");
        TypeCoordinate(Window.get(), "LonEdt", "0373600");
        TypeCoordinate(Window.get(), "Lat2Edt", "1");
        SetFieldText(Window.get(), "AzEdt", "45°30'");
        SetFieldText(Window.get(), "AzEdt1", "3.5%");
        SetFieldText(Window.get(), "DistEdt", "12.5");
        SetFieldText(Window.get(), "DistEdt1", "300");
        // Entries added without running a calculation still go into the history and are stored.
        Window->AddToHistory(THistoryId::LatMenu, "55 30 12.5с", false);
        Window->AddToHistory(THistoryId::LatMenu, "10 00 00.0ю", false);
        Window->AddToHistory(THistoryId::LonMenu, "037 36 00.0в", false);
        Window->AddToHistory(THistoryId::DistMenu, "12.5км ", false);
        Window->AddToHistory(THistoryId::AzimMenu, "45ист", false);
        Window->setGeometry(QRect(QPoint(40, 50), QSize(760, 600)));
        // Snapshot of everything the store holds, compared as a whole after the restart.
        const TStoredSettings before = Window->StoredSettings();
        QCOMPARE(Field("LatEdt")->FullEditText(), QString("55 30 12.5"));

        CloseAndOpen();

        // Comparing the whole snapshot catches any value that is lost or changed by the write and
        // read.
        QCOMPARE(Window->StoredSettings(), before);
        for (const char* name : {"WGS841", "N7", "N10", "LatinMn", "FrstMn", "mnRight"}) {
            QVERIFY2(Item(name)->isChecked(), name);
        }
        QVERIFY(!Item("StayOnTopMn")->isChecked());
        QVERIFY(!Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(Window->WgsEllipsoid(), TEllipsoidChoice::Wgs84);
        // The format is rebuilt from the four choices N7, N10, LatinMn and FrstMn made above.
        QCOMPARE(Window->CoordFormat(), (TCoordFormat{2, 1, true, true}));
        // With Latin letters the lists show S/E/W instead of the Cyrillic letters, but the chosen
        // indexes are what was stored.
        QCOMPARE(Combo("NSLst")->currentText(), QString("S"));
        QCOMPARE(Combo("WELst")->currentText(), QString("E"));
        QCOMPARE(Combo("NS2Lst")->currentText(), QString("S"));
        QCOMPARE(Combo("WE2Lst")->currentText(), QString("W"));
        QCOMPARE(Combo("AzBox")->currentIndex(), 1);
        QCOMPARE(Combo("AzBox1")->currentIndex(), 1);
        QCOMPARE(Combo("UnitBox")->currentText(), QString("фт "));
        QCOMPARE(Combo("UnitBox1")->currentText(), QString("нм "));
        QCOMPARE(Window->CurTask(), 4);
        QCOMPARE(Field("LatEdt")->FullEditText(), QString("55 30 12.5"));
        QCOMPARE(Field("LonEdt")->FullEditText(), QString("037 36 00.0"));
        QCOMPARE(Field("LatEdt")->TextColor(), kNavyText);
        QCOMPARE(Field("AzEdt")->text(), QString("45°30'"));
        QCOMPARE(Field("AzEdt1")->text(), QString("3.5%"));
        QCOMPARE(Field("DistEdt")->text(), QString("12.5"));
        QCOMPARE(Field("DistEdt1")->text(), QString("300"));
        // The last entry added comes first.
        QCOMPARE(HistoryCaptions(THistoryId::LatMenu), QStringList({"10 00 00.0ю", "55 30 12.5с"}));
        QCOMPARE(HistoryCaptions(THistoryId::DistMenu), QStringList({"12.5км "}));
        QCOMPARE(Window->geometry(), QRect(QPoint(40, 50), QSize(760, 600)));
        QWidget* column = Child("LLPnl");
        // With the column on the right, its right edge meets the central widget's right edge.
        QCOMPARE(column->x() + column->width(), Window->centralWidget()->width());
        // The angle format is not stored.
        QVERIFY(Item("N19")->isChecked());
    }

    void aFormatZeroLatitudeComesBackIdentically() {
        // The stored latitude must be the text exactly as shown, not a re-formatted value.
        TypeCoordinate(Window.get(), "LatEdt", "553000");
        QCOMPARE(Field("LatEdt")->FullEditText(), QString("5530.00"));
        CloseAndOpen();
        QCOMPARE(Field("LatEdt")->FullEditText(), QString("5530.00"));
        QSettings store(StoreFile(), QSettings::IniFormat);
        // The store keeps the field's text as it was shown.
        QCOMPARE(store.value("Data/Lat1").toString(), QString("5530.00"));
    }

    void tenDistanceCalculationsLeaveTenEntries() {
        // Eleven runs of 1 to 11 km. Each run adds its distance to the front of the history, which
        // holds ten.
        for (int km = 1; km <= 11; ++km) {
            CalculateTask3(QString::number(km));
        }
        Window->close();
        QSettings store(StoreFile(), QSettings::IniFormat);
        for (int n = 1; n <= 10; ++n) {
            // Slot n holds (12 − n) km: Dist1 is "11км " and Dist10 is "2км ". The first run's 1
            // km has been dropped.
            QCOMPARE(store.value("History/Dist" + QString::number(n)).toString(), QString::number(12 - n) + "км ");
        }
        // No eleventh slot is written.
        QVERIFY(!store.contains("History/Dist11"));
        Open();
        // After the restart the history again has ten entries, the newest first.
        QCOMPARE(HistoryCaptions(THistoryId::DistMenu).size(), 10);
        QCOMPARE(HistoryCaptions(THistoryId::DistMenu).first(), QString("11км "));
    }

    void damagedStoredValuesFallBack() {
        // Destroys the window without a close so it cannot overwrite the values written below.
        Window.reset();
        // The folder is created before the store is written directly.
        QDir().mkpath(ConfigDir.filePath("Telmor 3.0"));
        {
            // The scope ends the QSettings object, which writes the values to the file before
            // Open() reads it.
            QSettings store(StoreFile(), QSettings::IniFormat);
            // Task 42 does not exist, so the window falls back to task 1 (see 420).
            store.setValue("Data/Zadacha", "42");
            store.setValue("Controls/Unit", "9");
            // A valid value among damaged ones is still taken: index 1 of the north–south list.
            store.setValue("Controls/NS1", "1");
            store.setValue("Controls/Elps", "x");
            // A format value that does not decode leaves the default format, with N5 checked.
            store.setValue("Format", QByteArray("\x03\0\0\0", 4));
            // A 730 × 567 placement, the default size, moved far outside any screen.
            TWindowPlacement offScreen;
            offScreen.Left = 40000;
            offScreen.Top = 40000;
            offScreen.Right = 40730;
            offScreen.Bottom = 40567;
            store.setValue("Window", EncodePlacement(offScreen));
        }
        Open();
        QCOMPARE(Window->CurTask(), 1);
        QCOMPARE(Combo("UnitBox")->currentIndex(), 0);
        QCOMPARE(Combo("NSLst")->currentIndex(), 1);
        QCOMPARE(Window->WgsEllipsoid(), TEllipsoidChoice::Krasovsky);
        QVERIFY(Item("N4")->isChecked());
        QCOMPARE(Window->CoordFormat(), TCoordFormat());
        QVERIFY(Item("N5")->isChecked());
        QCOMPARE(Window->size(), QSize(730, 567));
        // The window is placed back on the desktop rather than at the stored position.
        QVERIFY(Window->x() < 40000);
    }

    void aHugeStoredPlacementOpensOnTheDesktop() {
        Window.reset();
        TWindowPlacement huge;
        huge.Left = -30000;
        huge.Top = -30000;
        // A rectangle 65536 wide and high from −30000, so its right and bottom edges are at 35536.
        huge.Right = huge.Left + 65536;
        huge.Bottom = huge.Top + 65536;
        OpenSettingsStore()->setValue("Window", EncodePlacement(huge));
        Open();
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        // However large the stored placement, the window must open inside the primary screen's
        // available area.
        QVERIFY2(
            desktop.contains(Window->geometry()),
            qPrintable(
                QString("%1,%2 %3x%4").arg(Window->x()).arg(Window->y()).arg(Window->width()).arg(Window->height())));
        // What the close stores is the rectangle the window had.
        const QRect had = Window->normalGeometry();
        Window->close();
        const auto stored = DecodePlacement(OpenSettingsStore()->value("Window").toByteArray());
        QVERIFY(stored);
        // The close stores the corrected rectangle, not the huge one that was read.
        QCOMPARE(stored->NormalRect(), had);
    }

    void closeSaysWhenTheSettingsCannotBeWritten() {
        // A folder in place of the settings file.
        QVERIFY(QDir().mkpath(StoreFile()));
        QString title;
        QString text;
        // The failure is reported in a modal box during close(); the timer reads and closes it.
        QTimer::singleShot(0, [&title, &text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        Window->close();
        // init() removes the store with QFile::remove, which does not remove a folder, so the
        // folder is removed here for the later tests.
        QVERIFY(QDir().rmdir(StoreFile()));
        QCOMPARE(title, QString("Орванта"));
        // The message names the store path with the platform's native separators.
        QCOMPARE(text, QString("Настройки не сохранены в файл «%1»: на месте файла стоит папка.")
                           .arg(QDir::toNativeSeparators(StoreFile())));
    }

    void storedHiddenTaskIsSelected() {
        Window.reset();
        QDir().mkpath(ConfigDir.filePath("Telmor 3.0"));
        // Written directly, without a window, so the opened window reads task 7 on start.
        QSettings(StoreFile(), QSettings::IniFormat).setValue("Data/Zadacha", "7");
        Open();
        // A task that the task list does not show is still selected from the store.
        QCOMPARE(Window->CurTask(), 7);
        QCOMPARE(Window->ViewPictureNumber(), 8);
    }

    void angleFormatRePrintsParsableFields() {
        // Text that does not parse as an angle is left as typed when the format changes.
        SetFieldText(Window.get(), "AzEdt", "abc");
        SetFieldText(Window.get(), "AzEdt1", "12.5");
        // N20 re-prints every field that parses, in the degrees-and-minutes form of FormatAngle.
        Item("N20")->trigger();
        QCOMPARE(Field("AzEdt")->text(), QString("abc"));
        QCOMPARE(Field("AzEdt1")->text(), QString::fromStdString(FormatAngle(12.5, TAnglePrint::DegreesMinutes)));
        QVERIFY(Item("N20")->isChecked());
        // The checked choice again re-prints and stays checked.
        SetFieldText(Window.get(), "AzEdt1", "30.25");
        // Triggering the item that is already checked still re-prints and does not uncheck it.
        Item("N20")->trigger();
        QCOMPARE(Field("AzEdt1")->text(), QString::fromStdString(FormatAngle(30.25, TAnglePrint::DegreesMinutes)));
        QVERIFY(Item("N20")->isChecked());
        Item("N22")->trigger();
        // Switching to N22 re-prints in the slope form and unchecks N20.
        QCOMPARE(Field("AzEdt1")->text(), QString::fromStdString(FormatAngle(30.25, TAnglePrint::Slope)));
        QVERIFY(!Item("N20")->isChecked());
    }

    void letterLanguageKeepsTheIndexes() {
        // Index 1 of the north–south list and of the second east–west list.
        Combo("NSLst")->setCurrentIndex(1);
        Combo("WE2Lst")->setCurrentIndex(1);
        // Switching the letters replaces the lists' texts but keeps each selected index.
        Item("LatinMn")->trigger();
        QVERIFY(Window->CoordFormat().Latin);
        QCOMPARE(Combo("NSLst")->currentText(), QString("S"));
        QCOMPARE(Combo("WELst")->currentText(), QString("W"));
        QCOMPARE(Combo("NS2Lst")->currentText(), QString("N"));
        QCOMPARE(Combo("WE2Lst")->currentText(), QString("E"));
        Item("RusMn")->trigger();
        QVERIFY(!Window->CoordFormat().Latin);
        QCOMPARE(Combo("NSLst")->currentText(), QString("Ю"));
        QCOMPARE(Combo("WE2Lst")->currentText(), QString("В"));
        // Item 0 of the north–south list is north in Cyrillic after switching back.
        QCOMPARE(Combo("NSLst")->itemText(0), QString("С"));
        // FrstMn puts the hemisphere letter before the digits.
        Item("FrstMn")->trigger();
        QVERIFY(Window->CoordFormat().LetterFirst);
    }

    void formatAndDecimalsRePrintTheCoordinates() {
        // In the default format "553050" is 55°30.50'.
        TypeCoordinate(Window.get(), "LatEdt", "553050");
        // N6 re-prints the field with a space between degrees and minutes.
        Item("N6")->trigger();
        QCOMPARE(Field("LatEdt")->FullEditText(), QString("55 30.50"));
        // N9 sets zero decimals on top of N6's layout.
        Item("N9")->trigger();
        QCOMPARE(Window->CoordFormat(), (TCoordFormat{1, 0, false, false}));
        CPntLat value;
        // The expected text is built from the same value formatted with the window's format, so
        // the check does not depend on hand-written rounding.
        QCOMPARE(value.Parse("5530.50с"), TParseResult::Valid);
        QCOMPARE(Field("LatEdt")->FullEditText(),
                 QString::fromStdString(value.FormatText(TCoordFormat{1, 0, false, false}, false)));
        QCOMPARE(Field("LatEdt")->FullEditText().size(), 5);
    }

    // The column side and the stay-on-top flag change at once, without a restart.
    void inputColumnSidesAndStayOnTop() {
        Item("mnRight")->trigger();
        QWidget* column = Child("LLPnl");
        // On the right, the column ends at the central widget's right edge and the log panel lies
        // to its left.
        QCOMPARE(column->x(), Window->centralWidget()->width() - column->width());
        QVERIFY(Child("MemoPanel")->x() < column->x());
        Item("mnLeft")->trigger();
        QCOMPARE(column->x(), 0);
        Item("StayOnTopMn")->trigger();
        // Each trigger toggles the stay-on-top window flag.
        QVERIFY(!Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        Item("StayOnTopMn")->trigger();
        QVERIFY(Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void settingsMenuStructure() {
        QStringList captions;
        for (const QAction* item : Window->SettingsMenu()->actions()) {
            captions << item->text();
        }
        // Empty captions are the menu's separators.
        QCOMPARE(captions,
                 QStringList({"Эллипсоид", "Формат ШД", "Формат азимутов и углов", "Буква", "Знаков после запятой", "",
                              "Окно ввода", "Поверх всех окон", "", "Магнитная модель"}));
        QCOMPARE(Item("N21")->text(), QString("ГГГ°ММ'СС.сс\""));
        // Expected data values of some items.
        QCOMPARE(Item("N4")->data().toInt(), 4);
        QCOMPARE(Item("N8")->data().toInt(), 11);
        QCOMPARE(Item("N22")->data().toInt(), 17);
        QCOMPARE(Item("FrstMn")->data().toInt(), -1);
    }

    void magneticModelAndDateReachTheRunAndSurviveARestart() {
        // The first start: the built-in model, today, and the log as ever.
        QVERIFY(Item("mnModel2005")->isChecked());
        QCOMPARE(Item("mnModelDate")->text(), QString("Дата: сегодня…"));
        QVERIFY(!Window->FieldModelChoice().IsDated());

        Item("mnModelIgrf14")->trigger();
        // Choosing a model and a date changes the menu at once.
        AnswerDateDialog("2026-07-02");
        QVERIFY(Item("mnModelIgrf14")->isChecked());
        QCOMPARE(Item("mnModelDate")->text(), QString("Дата: 02.07.2026…"));

        ChooseTask(*Window, 1);
        TypeCoordinate(Window.get(), "LatEdt", "554550");
        TypeCoordinate(Window.get(), "LonEdt", "0373700");
        Combo("WELst")->setCurrentIndex(1);
        Window->CalcButClick();
        // The log's third line names the model and its date; the fifth shows a yearly change with
        // a sign.
        const QStringList lines = Child<QTextEdit>("ResMem")->toPlainText().split('\n');
        QCOMPARE(lines.value(2), QString("* модель IGRF-14 на 02.07.2026"));
        QVERIFY2(lines.value(4).contains("  изм/год +"), qPrintable(lines.value(4)));

        // A day that does not exist changes nothing; an empty date means today.
        QCOMPARE(AnswerDateDialogAfterError("2026-02-30"),
                 QStringList({"Такого дня нет: 30.02.2026 — в феврале 2026 года 28 дней !", "2026-02-30"}));
        QCOMPARE(Item("mnModelDate")->text(), QString("Дата: 02.07.2026…"));

        CloseAndOpen();
        QVERIFY(Item("mnModelIgrf14")->isChecked());
        QCOMPARE(Item("mnModelDate")->text(), QString("Дата: 02.07.2026…"));
        QSettings store(StoreFile(), QSettings::IniFormat);
        // The model and date are stored under their own keys, the date in ISO form.
        QCOMPARE(store.value("Controls/Model").toString(), QString("igrf14"));
        QCOMPARE(store.value("Controls/ModelDate").toString(), QString("2026-07-02"));
        // The described values keep their names and texts beside the new ones.
        QCOMPARE(store.value("Controls/Elps").toString(), QString("0"));

        // An empty answer goes back to today's date.
        AnswerDateDialog("");
        QCOMPARE(Item("mnModelDate")->text(), QString("Дата: сегодня…"));
        Item("mnModel2005")->trigger();
        // The built-in model has no date of its own.
        QVERIFY(!Window->FieldModelChoice().IsDated());
    }

    // The date is taken as the program prints it and as ISO writes it; a
    // wrong one gets the reason, and the dialog keeps the text to mend.
    void modelDateInBothFormsAndTheReasonOfAWrongOne() {
        const struct {
            const char* typed;
            const char* menuText;
        } accepted[] = {
            {"15.03.2027", "Дата: 15.03.2027…"},
            {"2027-03-15", "Дата: 15.03.2027…"},
            {" 29.02.2028 ", "Дата: 29.02.2028…"},
            {"2026-12-31", "Дата: 31.12.2026…"},
        };
        // Both the printed form and the ISO form are accepted, spaces around the text are dropped,
        // and a leap day is accepted in a leap year.
        for (const auto& c : accepted) {
            AnswerDateDialog(c.typed);
            QCOMPARE(Item("mnModelDate")->text(), QString(c.menuText));
        }
        const struct {
            const char* typed;
            const char* message;
        } refused[] = {
            {"2027-02-30", "Такого дня нет: 30.02.2027 — в феврале 2027 года 28 дней !"},
            {"30.02.2027", "Такого дня нет: 30.02.2027 — в феврале 2027 года 28 дней !"},
            {"29.02.2027", "Такого дня нет: 29.02.2027 — в феврале 2027 года 28 дней !"},
            {"31.04.2026", "Такого дня нет: 31.04.2026 — в апреле 2026 года 30 дней !"},
            {"00.01.2027", "Такого дня нет: 00.01.2027 — в январе 2027 года 31 день !"},
            {"2027-13-01", "Такого дня нет: 01.13.2027 — в году 12 месяцев !"},
            {"15.03.0999", "Год должен быть от 1000 до 2999 !"},
            {"15/03/2027", "Дата должна быть в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 15.03.2027 !"},
            {"2027-3-15", "Дата должна быть в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 15.03.2027 !"},
            {"завтра", "Дата должна быть в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, например 15.03.2027 !"},
        };
        for (const auto& c : refused) {
            // Each refusal gives its reason and reopens the dialog with the typed text. The
            // reasons cover a day out of the month, a month out of the year, a year out of range
            // and a wrong layout.
            QCOMPARE(AnswerDateDialogAfterError(c.typed), QStringList({c.message, c.typed}));
            // After every refusal the menu still shows the last accepted date from the table
            // above.
            QCOMPARE(Item("mnModelDate")->text(), QString("Дата: 31.12.2026…"));
        }
    }

    // Which model file is in use shows in the menu, and the log's heading names it.
    void theModelFileInUseIsShownAndNamed() {
        const QString good = ConfigDir.filePath("mine.cof");
        {
            QFile file(good);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A header with a year and a name, then coefficient lines of six numbers each, as the
            // refusal at 674 asks for.
            file.write("2025.0 MINE-1\n1 0 -29351.8 0.0 12.0 0.0\n1 1 -1410.8 4545.4 9.7 -21.5\n");
        }
        QCOMPARE(Item("mnModelFile")->text(), QString("Из файла…"));
        // An empty list means no message box: the file was taken as a model.
        QVERIFY(ChooseModelFile(good).isEmpty());
        QCOMPARE(Item("mnModelFile")->text(), QString("Из файла: mine.cof…"));
        // The tooltip holds the full path, and the menu is set to show tooltips.
        QCOMPARE(Item("mnModelFile")->toolTip(), good);
        QVERIFY(Child<QMenu>("MagModelMenu")->toolTipsVisible());

        AnswerDateDialog("2026-07-02");
        ChooseTask(*Window, 1);
        TypeCoordinate(Window.get(), "LatEdt", "554550");
        TypeCoordinate(Window.get(), "LonEdt", "0373700");
        Combo("WELst")->setCurrentIndex(1);
        Window->CalcButClick();
        const QStringList lines = Child<QTextEdit>("ResMem")->toPlainText().split('\n');
        // The log heading names the model from the file's header, the file's name and the date.
        QCOMPARE(lines.value(2), QString("* модель MINE-1 из файла mine.cof на 02.07.2026"));

        // The file stays named after a restart, and while another model is chosen.
        CloseAndOpen();
        QCOMPARE(Item("mnModelFile")->text(), QString("Из файла: mine.cof…"));
        Item("mnModelIgrf14")->trigger();
        // Choosing another model keeps the file's path in the menu item.
        QCOMPARE(Item("mnModelFile")->toolTip(), good);
    }

    void aModelFileThatIsNoModelKeepsTheChoice() {
        Item("mnModelWmm2025")->trigger();
        const QString damaged = ConfigDir.filePath("damaged.cof");
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The second line has five numbers, one short of the six expected.
            file.write("2025.0 MINE\n1 0 -29351.8 0.0 12.0\n");
        }
        const QStringList seen = ChooseModelFile(damaged);
        QCOMPARE(seen.value(0), QString("QMessageBox"));
        // The message names the file, the line number and what the line should hold.
        QCOMPARE(seen.value(1), "Файл модели поля «" + damaged + "», строка 2: ожидались шесть чисел: n m g h dg dh");
        QVERIFY(Item("mnModelWmm2025")->isChecked());
        // The failed file leaves the model chosen before it in use.
        QCOMPARE(int(Window->FieldModelChoice().kind), int(fieldmodels::TModelKind::Wmm2025));

        const QString good = ConfigDir.filePath("mine.cof");
        {
            QFile file(good);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("2025.0 MINE-1\n1 0 -29351.8 0.0 12.0 0.0\n1 1 -1410.8 4545.4 9.7 -21.5\n");
        }
        // A good file afterwards still works and becomes the model in use.
        QVERIFY(ChooseModelFile(good).isEmpty());
        QVERIFY(Item("mnModelFile")->isChecked());
        QCOMPARE(Window->FieldModelChoice().filePath, good.toStdString());
    }

    void savingTheLogWritesPlainCp1251() {
        // The last member of each piece tells whether it ends its line: the second and third
        // pieces make one line together.
        Window->AppendResult({"Точка 1:", TColor{255, 255, 0}, kStyleBold, true});
        Window->AppendResult({"  шд ", TColor{255, 255, 255}, kStyleBold, false});
        Window->AppendResult({"5530.00с", TColor{0, 255, 255}, kStylePlain, true});
        QTemporaryDir dir;
        const QString path = dir.filePath("log.alw");
        // An empty string means the page was written.
        QCOMPARE(Window->SaveShownPage(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds only the text, without colours or styles: two lines, each ending in CR
        // LF, in single-byte CP1251.
        QCOMPARE(file.readAll(), QByteArray("\xD2\xEE\xF7\xEA\xE0 1:\r\n  \xF8\xE4 5530.00\xF1\r\n"));
    }

    void savingTheNotebookThroughTheDialog() {
        // The notebook is page 1 of the tab widget; the save button writes the page shown.
        Child<QTabWidget>("EditPage")->setCurrentIndex(1);
        Child<QPlainTextEdit>("NoteEdit")->setPlainText("Заметка\nвторая строка");
        QTemporaryDir dir;
        const QString path = dir.filePath("note.txt");
        QTimer::singleShot(0, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            // Nothing computed yet: no boundary or crossing to write as a map file.
            QCOMPARE(dialog->nameFilters(), QStringList({"Текстовый файл (*.txt)", "ALW файл (*.alw)"}));
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        Window->SaveButClick();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The notebook text is written in CP1251, line by line, as the helper builds it.
        QCOMPARE(file.readAll(), Cp1251FileBytes({"Заметка", "вторая строка"}));
    }

    // The last boundary goes out as a map file through the save dialog's
    // file types, in WGS 84 as orvanta-calc writes it for the same inputs.
    void savingTheLastBoundaryAsAMapFile() {
        ChooseTask(*Window, 5);
        TypeCoordinate(Window.get(), "LatEdt", "553000");
        TypeCoordinate(Window.get(), "LonEdt", "0373000");
        Combo("WELst")->setCurrentIndex(1);
        SetFieldText(Window.get(), "DistEdt", "10");
        Combo("UnitBox")->setCurrentIndex(1);
        Window->CalcButClick();
        // A later run of another task leaves the boundary to be saved.
        CalculateTask3("5");

        QTemporaryDir dir;
        const QString path = dir.filePath("zone");
        // A path without an extension gets the filter's ".txt", hence the file name opened at 736.
        QCOMPARE(SaveThroughDialog(path, "Граница OpenAir (*.txt)"), QStringList());
        QFile file(path + ".txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The map file is in WGS 84 and names the transformation from Pulkovo 1942 used for it.
        QVERIFY(written.startsWith("* Orvanta export. Coordinates: WGS 84 (EPSG:4326).\n"));
        QVERIFY(written.contains("EPSG:5044 Pulkovo 1942 to WGS 84 (20)"));
        QVERIFY(
            written.endsWith("AC R\nAN ORVANTA BOUNDARY\nAL SFC\nAH UNL\nV X=55:30:00 N 037:29:53 E\nDC 5.39957\n"));

        const QString geojson = dir.filePath("zone.geojson");
        // A map file can also be written straight through SaveMapFile without the dialog.
        QCOMPARE(Window->SaveMapFile(TExportFormat::GeoJson, geojson), QString());
        QFile map(geojson);
        QVERIFY(map.open(QIODevice::ReadOnly));
        QVERIFY(map.readAll().contains("\"type\": \"Polygon\""));
    }

    void aMapFileWithoutABoundarySaysSoAndWritesNothing() {
        CalculateTask3("5");
        // The dialog does not offer the map files, and writing one says why.
        QCOMPARE(OpenSaveDialog().types, QStringList({"Текстовый файл (*.txt)", "ALW файл (*.alw)"}));
        QTemporaryDir dir;
        const QString path = dir.filePath("zone.kml");
        // The message says which tasks give a figure to write, and no file is created.
        QCOMPARE(Window->SaveMapFile(TExportFormat::Kml, path),
                 QString("Нет границы или точки пересечения для записи: выполните расчёт задачи 5, 9 или 10."));
        QVERIFY(!QFile::exists(path));
    }

    // The dialog offers the map files the last result can be written as:
    // a crossing is no boundary, so not OpenAir.
    void saveDialogOffersTheTypesOfTheLastResult() {
        const QString text = "Текстовый файл (*.txt)";
        const QString alw = "ALW файл (*.alw)";
        const QString openAir = "Граница OpenAir (*.txt)";
        const QString geoJson = "Граница или точка GeoJSON (*.geojson)";
        const QString kml = "Граница или точка KML (*.kml)";
        // Before any calculation only the text types are offered.
        QCOMPARE(OpenSaveDialog().types, QStringList({text, alw}));
        CalculateTask10();
        QVERIFY(Child("LLTo1But")->isEnabled());
        // A crossing point can be written as GeoJSON or KML but not OpenAir.
        QCOMPARE(OpenSaveDialog().types, QStringList({text, alw, geoJson, kml}));
        CalculateTask5();
        // A circle boundary adds OpenAir.
        QCOMPARE(OpenSaveDialog().types, QStringList({text, alw, openAir, geoJson, kml}));
        // A failed run leaves the last figure to be written.
        CalculateTask3("5");
        // The last figure is still offered after a failed run.
        QCOMPARE(OpenSaveDialog().types, QStringList({text, alw, openAir, geoJson, kml}));
    }

    // The dialog opens where the last file was saved, with its type, also
    // after a restart; the store keeps both in values of their own.
    void saveDialogRemembersTheFolderAndTheType() {
        const TSaveDialogStart first = OpenSaveDialog();
        // On a first start the text type is chosen.
        QCOMPARE(first.type, QString("Текстовый файл (*.txt)"));
        QTemporaryDir dir;
        Window->AppendResult({"Точка 1:", TColor{255, 255, 0}, kStyleBold, true});
        QCOMPARE(SaveThroughDialog(dir.filePath("log.alw"), "ALW файл (*.alw)"), QStringList());
        QVERIFY(QFile::exists(dir.filePath("log.alw")));
        TSaveDialogStart next = OpenSaveDialog();
        // The folder of the last saved file is where the dialog opens next.
        QCOMPARE(next.folder, QDir(dir.path()).absolutePath());
        QCOMPARE(next.type, QString("ALW файл (*.alw)"));

        CloseAndOpen();
        next = OpenSaveDialog();
        QCOMPARE(next.folder, QDir(dir.path()).absolutePath());
        QCOMPARE(next.type, QString("ALW файл (*.alw)"));
        {
            QSettings store(StoreFile(), QSettings::IniFormat);
            QCOMPARE(store.value("SaveDlg/Folder").toString(), QDir(dir.path()).absolutePath());
            // The type is stored as its extension, not as the filter's caption.
            QCOMPARE(store.value("SaveDlg/FileType").toString(), QString("alw"));
        }

        // A map type is remembered too, but offered only with a figure to write.
        CalculateTask5();
        QCOMPARE(SaveThroughDialog(dir.filePath("zone.kml"), "Граница или точка KML (*.kml)"), QStringList());
        QVERIFY(QFile::exists(dir.filePath("zone.kml")));
        // The KML type is chosen again while there is a figure to write.
        QCOMPARE(OpenSaveDialog().type, QString("Граница или точка KML (*.kml)"));
        CloseAndOpen();
        next = OpenSaveDialog();
        // After the restart there is no figure, so the KML type cannot be offered and the dialog
        // falls back to the text type while keeping the folder.
        QCOMPARE(next.type, QString("Текстовый файл (*.txt)"));
        QCOMPARE(next.folder, QDir(dir.path()).absolutePath());
    }

    void aFailedSaveShowsAMessageAndKeepsTheFile() {
#ifdef _WIN32
        QSKIP("a file size limit is a resource limit of POSIX systems");
#else
        // A file size limit makes the write fail half-way, for any user.
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\r\n");
        }
        // 300 lines of 60 characters are more than 4096 bytes, so the write passes the limit
        // part-way.
        for (int line = 0; line < 300; ++line) {
            Window->AppendResult({std::string(60, 'x'), TColor{}, kStylePlain, true});
        }
        // The limit applies to this process from here until Lift().
        TFileSizeLimit limit(4096);
        QVERIFY(limit.IsSet());
        const QStringList shown = SaveThroughDialog(path, {}, false);
        // Lifted before the checks, so a failure below does not leave later writes limited.
        QVERIFY(limit.Lift());

        QCOMPARE(shown.value(0), QString("Орванта"));
        QVERIFY(shown.value(1).startsWith("Не удалось сохранить файл"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A failed write leaves the old content of the file in place.
        QCOMPARE(file.readAll(), QByteArray("old\r\n"));
        // No partly written file or other file is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt"}));
#endif
    }

    void copyingTheLog() {
        for (const char* line : {"первая", "вторая", "третья", "четвертая"}) {
            Window->AppendResult({line, TColor{255, 255, 0}, kStylePlain, true});
        }
        // Copy target 0 puts the whole log on the clipboard, each line ending in a newline.
        Window->CopyButClick(0);
        QCOMPARE(QApplication::clipboard()->text(), QString("первая\nвторая\nтретья\nчетвертая\n"));

        // Three selected lines go to the notebook's caret.
        auto* log = Child<QTextEdit>("ResMem");
        QTextCursor cursor(log->document()->findBlockByNumber(1));
        // The selection starts at the second line and spans three lines.
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
        log->setTextCursor(cursor);
        auto* note = Child<QPlainTextEdit>("NoteEdit");
        note->setPlainText("AB");
        QTextCursor caret = note->textCursor();
        // Caret between "A" and "B".
        caret.setPosition(1);
        note->setTextCursor(caret);
        Window->CopyButClick(1);
        // Target 1 inserts the selected lines at the notebook's caret, each followed by a newline.
        QCOMPARE(note->toPlainText(), QString("Aвторая\nтретья\nчетвертая\nB"));
        QCOMPARE(Child<QTabWidget>("EditPage")->currentIndex(), 1);
        // Showing the notebook shows the paste button and hides the button that copies a point.
        QVERIFY(Child("PasteBut")->isVisibleTo(Window.get()));
        QVERIFY(!Child("LLTo1But")->isVisibleTo(Window.get()));

        QApplication::clipboard()->setText("вставка");
        // Paste inserts the clipboard text into the notebook.
        Window->PasteButClick();
        QVERIFY(note->toPlainText().contains("вставка"));
        Window->ClearButClick();
        QCOMPARE(note->toPlainText(), QString());
    }

    void computedPointGoesIntoAPoint() {
        // A 100 km run gives a result point, which enables copying it into a point.
        CalculateTask3("100");
        QVERIFY(Child("LLTo2But")->isEnabled());
        // Target 1 is the second point's fields.
        Window->LLTo1ButClick(1);
        CPntLat lat;
        // The expected text comes from parsing the result texts and printing them in the window's
        // current format.
        QCOMPARE(lat.Parse(Window->ResLatText()), TParseResult::Valid);
        CPntLon lon;
        QCOMPARE(lon.Parse(Window->ResLonText()), TParseResult::Valid);
        QCOMPARE(Field("Lat2Edt")->FullEditText(),
                 QString::fromStdString(lat.FormatText(Window->CoordFormat(), false)));
        QCOMPARE(Field("Lon2Edt")->FullEditText(),
                 QString::fromStdString(lon.FormatText(Window->CoordFormat(), false)));
        // The hemisphere lists are set from the result: north (index 0) and east (index 1).
        QCOMPARE(Combo("NS2Lst")->currentIndex(), 0);
        QCOMPARE(Combo("WE2Lst")->currentIndex(), 1);
        QCOMPARE(Field("Lat2Edt")->TextColor(), kNavyText);
        QCOMPARE(Field("Lon2Edt")->TextColor(), kNavyText);

        // After a format change the point is printed in the new format.
        Item("N7")->trigger();
        // After N7, copying into the first point prints in the new format, with two spaces
        // separating degrees, minutes and seconds.
        Window->LLTo1ButClick(0);
        QCOMPARE(Field("LatEdt")->FullEditText(), QString::fromStdString(lat.FormatText(Window->CoordFormat(), false)));
        QCOMPARE(Field("LatEdt")->FullEditText().count(' '), 2);
    }

    void makerMenu() {
        QStringList captions;
        for (const QAction* item : Window->HlpMenu()->actions()) {
            captions << item->text();
        }
        // The empty caption is a separator.
        QCOMPARE(captions, QStringList({"О фирме...", "Продукция...", "Контакты...", "", "О программе..."}));
        QVERIFY(!Window->HelpViewer().HasViewer());
        for (int tag : {0, 1, 2}) {
            // Without a viewer on PATH (see 246) these items do nothing and open no window.
            Window->SpeedButton1Click(tag);  // no viewer: nothing happens
        }
        // N14 opens the about form modally; the helper records its class name and closes it.
        const QStringList shown = CloseModalDuring([this] { Item("N14")->trigger(); });
        QCOMPARE(shown.value(0), QString("orvanta::TAboutFrm"));
    }
};

// Builds the application and runs every private slot, with init and cleanup around each one. The
// moc include is needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
