// The About window: the credits animation's phases, the key sequence, the
// layout, the link and a second opening.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/about/about_form.h"
#include "ui/about/credits_animation.h"

using namespace orvanta;

namespace {

// Sizes of the designed window (pixels).
constexpr int kBoxWidth = 346;
constexpr int kBoxHeight = 257;
// The logo size also bounds the background tile offsets, as backgroundWrapsAfterTheLogoSize
// checks.
constexpr int kLogoWidth = 131;
constexpr int kLogoHeight = 70;

// Advances the animation by the given number of ticks with the designed sizes, without the form or
// its timer.
void Tick(TCreditsAnimation& animation, int ticks) {
    for (int i = 0; i < ticks; ++i) animation.Tick(kLogoWidth, kLogoHeight, kBoxWidth, kBoxHeight);
}

// Whether the image holds a pixel close to pure red.
bool HasRedPixels(const QImage& image) {
    // Scans every pixel, and an empty image gives false. The alternate credits hold a red entry
    // (see creditsTables), so this tells the two credit sets apart.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 220 && c.green() < 40 && c.blue() < 40) return true;
        }
    return false;
}

// One key pressed and let go with the modifiers already held, as the
// keyboard reports it; unlike QTest's key click it does not press the
// modifier keys themselves first.
void Type(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    // sendEvent delivers the events synchronously, so the key has been handled when Type returns,
    // without running an event loop.
    QKeyEvent press(QEvent::KeyPress, key, held);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, held);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

// Records the addresses handed to the default browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL passed to Open, in call order.
    QList<QUrl> Opened;
public slots:
    // Reached through QDesktopServices::setUrlHandler by the slot name "Open", so the name and
    // signature must stay as they are. No browser is started.
    void Open(const QUrl& url) { Opened.append(url); }
};

// QTEST_MAIN runs each private slot as a test, with keySequence_data supplying the rows for
// keySequence.
class AboutFormTest : public QObject {
    Q_OBJECT

private slots:
    void animationPhases() {
        TCreditsAnimation animation;
        // Reset starts the text at the box's bottom edge, 257, with a first pause of 150 ticks.
        animation.Reset(kBoxHeight);
        QCOMPARE(animation.TextTop, kBoxHeight);
        QCOMPARE(animation.Pause, 150);

        // Scroll up one pixel a tick until the top reaches 10.
        const int scrollTicks = kBoxHeight - 10;
        // The scroll takes 257 − 10 = 247 ticks, so after 246 the top stands at 11.
        Tick(animation, scrollTicks - 1);
        QCOMPARE(animation.TextTop, 11);
        Tick(animation, 1);
        QCOMPARE(animation.TextTop, 10);
        // The pause count does not run down during the scroll.
        QCOMPARE(animation.Pause, 150);

        // Stand still 150 ticks while the background drifts on.
        const int tileBefore = animation.TileX;
        // 149 ticks take the pause from 150 to 1 while the text and spread stay still.
        Tick(animation, 149);
        QCOMPARE(animation.TextTop, 10);
        QCOMPARE(animation.Pause, 1);
        QCOMPARE(animation.Spread, 0);
        QVERIFY(animation.TileX != tileBefore);
        Tick(animation, 1);
        QCOMPARE(animation.Pause, 0);

        // Fly apart 3 pixels a tick until the spread reaches the box width.
        Tick(animation, 1);
        // The first spread step comes on the tick after the pause reaches 0.
        QCOMPARE(animation.Spread, 3);
        const int spreadTicks = (kBoxWidth + 2) / 3;  // 116: 348 >= 346
        // 3 already done plus 115 × 3 gives 348, the first multiple of 3 not below 346.
        Tick(animation, spreadTicks - 1);
        QCOMPARE(animation.Spread, 348);
        QCOMPARE(animation.TextTop, 10);

        // Then a new cycle, pausing 350 ticks from now on.
        Tick(animation, 1);
        // A spread past the box width restarts the cycle on the next tick.
        QCOMPARE(animation.TextTop, kBoxHeight);
        QCOMPARE(animation.Spread, 0);
        QCOMPARE(animation.Pause, 350);
        // 247 scroll ticks plus 349 pause ticks bring the new pause of 350 down to 1.
        Tick(animation, scrollTicks + 349);
        QCOMPARE(animation.TextTop, 10);
        QCOMPARE(animation.Pause, 1);
        // One tick brings the pause to 0, and the next takes the first spread step.
        Tick(animation, 2);
        QCOMPARE(animation.Pause, 0);
        QCOMPARE(animation.Spread, 3);
    }

    void backgroundWrapsAfterTheLogoSize() {
        TCreditsAnimation animation;
        animation.Reset(kBoxHeight);
        // TileY grows by one each tick and may equal the logo height for one tick before it wraps.
        Tick(animation, kLogoHeight);
        QCOMPARE(animation.TileY, kLogoHeight);
        Tick(animation, 1);
        QCOMPARE(animation.TileY, 0);
        // TileX has moved on with every tick: 70 + 1 = 71.
        QCOMPARE(animation.TileX, kLogoHeight + 1);
        // 131 − 70 − 1 = 60 more ticks take TileX to the logo width of 131, and the next tick
        // wraps it to 0.
        Tick(animation, kLogoWidth - kLogoHeight - 1);
        QCOMPARE(animation.TileX, kLogoWidth);
        Tick(animation, 1);
        QCOMPARE(animation.TileX, 0);
    }

    void keySequence_data() {
        // The columns are the keys fed in order, the Ctrl flag for each key, whether the alternate
        // credits are on afterwards and the expected position in the sequence.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<bool>>("ctrl");
        QTest::addColumn<bool>("altCredits");
        QTest::addColumn<int>("keyPos");
        // Six entries, enough for the longest row.
        const QList<bool> allCtrl = {true, true, true, true, true, true};
        QTest::newRow("B R Z") << QList<int>{Qt::Key_B, Qt::Key_R, Qt::Key_Z} << allCtrl << true << 0;
        // A finished sequence toggles the credits and restarts the count at 0.
        QTest::newRow("twice switches back")
            << QList<int>{Qt::Key_B, Qt::Key_R, Qt::Key_Z, Qt::Key_B, Qt::Key_R, Qt::Key_Z} << allCtrl << false << 0;
        // These codes count the same as B R Z.
        QTest::newRow("Russian layout И К Я") << QList<int>{0x0418, 0x041A, 0x042F} << allCtrl << true << 0;
        // Two keys leave the position at 2, with the credits unchanged.
        QTest::newRow("two keys") << QList<int>{Qt::Key_B, Qt::Key_R} << allCtrl << false << 2;
        // X breaks the run at position 1, and R and Z then do not match a fresh start.
        QTest::newRow("wrong key restarts")
            << QList<int>{Qt::Key_B, Qt::Key_X, Qt::Key_R, Qt::Key_Z} << allCtrl << false << 0;
        QTest::newRow("wrong key, then the whole sequence")
            << QList<int>{Qt::Key_B, Qt::Key_R, Qt::Key_B, Qt::Key_B, Qt::Key_R, Qt::Key_Z} << allCtrl << true << 0;
        // A key without Ctrl restarts the count, even in the right place.
        QTest::newRow("no Ctrl restarts")
            << QList<int>{Qt::Key_B, Qt::Key_R, Qt::Key_Z} << QList<bool>{true, false, true} << false << 0;
        QTest::newRow("no Ctrl at all") << QList<int>{Qt::Key_B, Qt::Key_R, Qt::Key_Z}
                                        << QList<bool>{false, false, false} << false << 0;
    }

    void keySequence() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<bool>, ctrl);
        QFETCH(bool, altCredits);
        QFETCH(int, keyPos);
        TCreditsAnimation animation;
        animation.Reset(kBoxHeight);
        // ctrl[i] pairs with keys[i], and the animation is driven directly, without a widget.
        for (int i = 0; i < keys.size(); ++i) animation.KeyDown(keys[i], ctrl[i]);
        QCOMPARE(animation.AltCredits, altCredits);
        QCOMPARE(animation.KeyPos, keyPos);
    }

    void windowLayout() {
        TAboutFrm about;
        QCOMPARE(about.windowTitle(), QString("О программе"));
        // The designed sizes in pixels. The credits box and logo sizes match the constants the
        // animation tests use.
        QCOMPARE(about.size(), QSize(358, 303));
        QCOMPARE(about.Panel2->geometry(), QRect(0, 0, 358, 269));
        QCOMPARE(about.CreditsBoxSize(), QSize(kBoxWidth, kBoxHeight));
        QCOMPARE(about.LogoSize(), QSize(kLogoWidth, kLogoHeight));
        QCOMPARE(about.Label1->pos(), QPoint(8, 276));
        QCOMPARE(about.Label1->text(), QString("www.example.com"));
        // The link label ends left of the OK button, so the two do not overlap.
        QVERIFY(about.Label1->geometry().right() < about.BitBtn1->x());
        QCOMPARE(about.BitBtn1->geometry(), QRect(150, 272, 57, 25));
        // As the default button, OK is triggered by Enter.
        QVERIFY(about.BitBtn1->isDefault());
        // The animation ticks every 30 ms.
        QCOMPARE(about.Timer1->interval(), 30);
    }

    void creditsTables() {
        const auto normal = NormalCredits();
        QCOMPARE(normal.size(), std::size_t(9));
        QCOMPARE(normal[0].Text, QString("Орванта"));
        QVERIFY(normal[1].Text.startsWith("версия 1.0"));
        QCOMPARE(normal[3].Text, QString("Алгоритмы:"));
        QCOMPARE(normal[6].Text, QString("Разработчик:"));
        // The font size in points and the gap in pixels expected for each entry of the normal
        // table, row by row.
        const QList<int> sizes = {12, 8, 8, 8, 10, 10, 8, 10, 8};
        const QList<int> gaps = {2, 2, 10, 5, 2, 10, 5, 10, 2};
        for (std::size_t i = 0; i < normal.size(); ++i) {
            QCOMPARE(normal[i].SizePt, sizes[int(i)]);
            QCOMPARE(normal[i].GapPx, gaps[int(i)]);
        }
        const auto author = AuthorCredits();
        QCOMPARE(author.size(), std::size_t(3));
        QCOMPARE(author[0].SizePt, 20);
        // This red entry is what HasRedPixels looks for in the rendered credits.
        QCOMPARE(author[1].Colour, QColor(Qt::red));
    }

    void keysTypedOnTheFocusedButtonSwitchTheCredits() {
        TAboutFrm about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Keys go to the focused OK button, as they would from the keyboard.
        about.BitBtn1->setFocus();
        // 247 ticks bring the credits top to 10, so the text is in view before rendering.
        for (int i = 0; i < kBoxHeight - 10; ++i) about.Timer1Timer();
        QVERIFY(!HasRedPixels(about.RenderCredits()));

        // Ctrl goes down once and stays held while B R Z are typed; each key
        // counts once although it passes the window and the button.
        Type(about.BitBtn1, Qt::Key_Control, Qt::ControlModifier);
        Type(about.BitBtn1, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(about.Animation().KeyPos, 1);
        // Any key but the expected one starts the sequence over, Ctrl included.
        Type(about.BitBtn1, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(about.Animation().KeyPos, 0);
        Type(about.BitBtn1, Qt::Key_B, Qt::ControlModifier);
        Type(about.BitBtn1, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(about.Animation().KeyPos, 0);
        Type(about.BitBtn1, Qt::Key_B, Qt::ControlModifier);
        Type(about.BitBtn1, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(about.Animation().KeyPos, 2);
        Type(about.BitBtn1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(about.Animation().AltCredits);
        // The alternate credits now render their red entry.
        QVERIFY(HasRedPixels(about.RenderCredits()));

        // Without Ctrl the count restarts.
        Type(about.BitBtn1, Qt::Key_B, Qt::ControlModifier);
        Type(about.BitBtn1, Qt::Key_R);
        Type(about.BitBtn1, Qt::Key_Z, Qt::ControlModifier);
        // The credits are still on: B counted, R without Ctrl reset the count, and Z alone could
        // not complete the sequence.
        QVERIFY(about.Animation().AltCredits);
        QCOMPARE(about.Animation().KeyPos, 0);
        // QTest's key click presses and releases Ctrl around every key:
        // Ctrl let go and pressed again between the keys restarts the count.
        for (int key : {Qt::Key_B, Qt::Key_R, Qt::Key_Z})
            QTest::keyClick(about.BitBtn1, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(about.Animation().AltCredits);
        QCOMPARE(about.Animation().KeyPos, 0);
        // accept closes the dialog before it is destroyed.
        about.accept();
    }

    void secondOpeningStartsFromTheBeginning() {
        TAboutFrm about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(about.Timer1->isActive());
        // 400 ticks are 247 of scroll, 150 of pause and three of spread, so the top still stands
        // at 10.
        for (int i = 0; i < 400; ++i) about.Timer1Timer();
        QCOMPARE(about.Animation().TextTop, 10);
        // Ctrl is pressed once and held while B, R and Z follow.
        Type(about.BitBtn1, Qt::Key_Control, Qt::ControlModifier);
        for (int key : {Qt::Key_B, Qt::Key_R, Qt::Key_Z}) Type(about.BitBtn1, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(about.Animation().AltCredits);

        // OK closes the window.
        QSignalSpy accepted(&about, &QDialog::accepted);
        QTest::mouseClick(about.BitBtn1, Qt::LeftButton);
        // One click emits accepted once; the window hides and its timer stops.
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!about.isVisible());
        QVERIFY(!about.Timer1->isActive());

        // Showing the window again resets the animation, the key count and the credits choice, as
        // on a first opening.
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.Animation().TextTop, kBoxHeight);
        QCOMPARE(about.Animation().Pause, 150);
        QCOMPARE(about.Animation().Spread, 0);
        QCOMPARE(about.Animation().TileX, 0);
        QCOMPARE(about.Animation().KeyPos, 0);
        QVERIFY(!about.Animation().AltCredits);
        about.accept();
    }

    void creditsScrollIntoView() {
        TAboutFrm about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // At the start the credits lie below the box: only the background.
        const QImage start = about.RenderCredits();
        for (int i = 0; i < kBoxHeight - 10; ++i) about.Timer1Timer();
        const QImage top = about.RenderCredits();
        // The scrolled text changes the rendered picture.
        QVERIFY(start != top);
        // The heading picture stands centred at the top line.
        QCOMPARE(about.Animation().TextTop, 10);
        about.accept();
    }

    void linkWritesTheShortcutIntoTheTemporaryFolder() {
        // Two folders: one made current, the other named by TMPDIR, which QDir::tempPath reads on
        // Unix-like systems. This lets the test tell where the file goes.
        QTemporaryDir started;
        QTemporaryDir temporary;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started.path()));
        // The old value is saved so the environment can be restored at the end.
        const QByteArray oldTmpDir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        UrlRecorder recorder;
        // Sends http URLs to the recorder instead of a browser.
        QDesktopServices::setUrlHandler("http", &recorder, "Open");

        TAboutFrm about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // A click on the label both writes the shortcut and opens the URL.
        QTest::mouseClick(about.Label1, Qt::LeftButton);
        const QString shortcutPath = temporary.filePath("tmp.url");
        QFile shortcut(shortcutPath);
        QVERIFY(shortcut.open(QIODevice::ReadOnly));
        // Internet-shortcut file content with CRLF line ends.
        QCOMPARE(shortcut.readAll(), QByteArray("[InternetShortcut]\r\nURL=http://www.example.com\r\n"));
        QCOMPARE(recorder.Opened, QList<QUrl>({QUrl("http://www.example.com")}));
        shortcut.close();
        // Nothing in the folder the program was started from, nothing left beside it.
        QVERIFY(QDir(started.path()).isEmpty());
        QCOMPARE(QDir(temporary.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"tmp.url"});

        // A second click replaces the file.
        about.Label1Click();
        // Label1Click is the click handler, called directly; it opens the URL a second time.
        QCOMPARE(recorder.Opened.size(), 2);

        // A link placed under that name is replaced, never written through.
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath("victim.txt");
        QFile victimFile(victim);
        QVERIFY(victimFile.open(QIODevice::WriteOnly));
        victimFile.write("keep me");
        victimFile.close();
        QVERIFY(QFile::remove(shortcutPath));
        // Replaces the file with a symbolic link to a file in another folder.
        QVERIFY(QFile::link(victim, shortcutPath));
        about.Label1Click();
        QCOMPARE(recorder.Opened.size(), 3);
        // After the click the path is a regular file again, and the link's target keeps its text.
        QVERIFY(!QFileInfo(shortcutPath).isSymLink());
        QVERIFY(victimFile.open(QIODevice::ReadOnly));
        QCOMPARE(victimFile.readAll(), QByteArray("keep me"));
        victimFile.close();

        // A "tmp.url" that cannot be written: nothing happens, nothing is left.
        QVERIFY(QFile::remove(shortcutPath));
        // A folder under the file's name makes writing the file fail.
        QVERIFY(QDir(temporary.path()).mkdir("tmp.url"));
        about.Label1Click();
        // When writing fails the URL is not opened either, and no stray file stays in the folder.
        QCOMPARE(recorder.Opened.size(), 3);
        QVERIFY(QDir(temporary.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());

        // Restores the URL handler, the current folder and TMPDIR. A null saved value means TMPDIR
        // was unset before.
        QDesktopServices::unsetUrlHandler("http");
        QDir::setCurrent(before);
        if (oldTmpDir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmpDir);
        about.accept();
    }

    void noMinimiseOrMaximiseButtons() {
        TAboutFrm about;
        const Qt::WindowFlags flags = about.windowFlags();
        // A custom hint with only the title hint leaves out the minimise and maximise buttons.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(about.minimumSize(), about.maximumSize());
    }
};

// Creates the application object and runs every test slot. The moc include below is needed because
// Q_OBJECT classes are defined in this file.
QTEST_MAIN(AboutFormTest)
#include "about_form_test.moc"
