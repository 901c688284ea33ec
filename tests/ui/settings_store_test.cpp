// The settings store: byte layouts of the binary values, the fallbacks of
// damaged or foreign values, first-start defaults and the round trip.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif
#include <cerrno>
#include <cstring>
#include <map>

#include "ui/settings/settings_store.h"
#include "window_test_helpers.h"

using namespace orvanta;

namespace {

// Removes every space before parsing the hex, so the rows below can group the bytes field by
// field.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

}  // namespace

// The tests share one temporary folder for the whole run. initTestCase points the store at it, and
// init deletes the store's file before each test, so every test starts from a first start. Stores
// are opened in inner scopes or as temporaries so that each one is closed before the next one
// opens the same file.
class SettingsStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir ConfigDir;

    // The file path comes from the test helpers rather than being built here, so it tracks
    // wherever the store looks inside the folder.
    QString StoreFile() const { return test::SettingsStoreFileIn(ConfigDir.path()); }

    // Replaces the store's file by the given text.
    void WriteStoreFile(const QByteArray& text) {
        // The folder is made again each time because one test below removes it, and init only
        // deletes the file.
        QDir().mkpath(ConfigDir.filePath("Telmor 3.0"));
        QFile file(StoreFile());
        // A failed QVERIFY returns only from this helper, not from the calling test, which then
        // goes on with whatever the file holds.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // The store opened here lives only for this statement, so every call reads the file as it
    // stands now and not through an earlier store.
    TStoredSettings LoadFromStore() {
        TStoredSettings settings;
        settings.Load(*OpenSettingsStore());
        return settings;
    }

private slots:
    void initTestCase() {
        QVERIFY(ConfigDir.isValid());
        // This must run before any store is opened, or the tests would read and write the user's
        // real settings.
        test::PutSettingsStoreIn(ConfigDir.path());
    }

    // The lock file and the folder are left in place; only the settings file is removed.
    void init() { QFile::remove(StoreFile()); }

    void storeLivesInTheConfigFolder() {
        auto store = OpenSettingsStore();
        // Checks that the store's own path agrees with the helper's path, which every other test
        // relies on when it writes or reads the file directly.
        QCOMPARE(store->fileName(), StoreFile());
    }

    void formatBytes_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("latin");
        QTest::addColumn<bool>("letterFirst");
        QTest::addColumn<QByteArray>("bytes");
        // Each row has twelve bytes: the format and the decimals as four-byte integers with the
        // lowest byte first, then one byte each for the two flags, then two zero bytes.
        QTest::newRow("defaults") << 0 << 2 << false << false << Hex("00000000 02000000 00 00 0000");
        QTest::newRow("all set") << 3 << 1 << true << true << Hex("03000000 01000000 01 01 0000");
        QTest::newRow("latin only") << 2 << 0 << true << false << Hex("02000000 00000000 01 00 0000");
        QTest::newRow("first only") << 1 << 2 << false << true << Hex("01000000 02000000 00 01 0000");
    }

    void formatBytes() {
        QFETCH(int, format);
        QFETCH(int, decimals);
        QFETCH(bool, latin);
        QFETCH(bool, letterFirst);
        QFETCH(QByteArray, bytes);
        const TCoordFormat record{format, decimals, latin, letterFirst};
        // Encoding and decoding are checked in both directions, so a change to either side alone
        // fails here.
        QCOMPARE(EncodeFormat(record), bytes);
        QCOMPARE(DecodeFormat(bytes), std::optional<TCoordFormat>(record));

        // Stored as a binary value directly in the key, byte for byte.
        TStoredSettings settings;
        settings.Format = record;
        {
            auto store = OpenSettingsStore();
            settings.Save(*store);
        }
        // The key has no group, so the value sits in the file's top-level section.
        QCOMPARE(OpenSettingsStore()->value("Format").toByteArray(), bytes);
        QCOMPARE(LoadFromStore().Format, record);
    }

    void windowBytes() {
        TWindowPlacement placement;
        placement.Flags = 2;
        placement.ShowCmd = kShowMaximized;
        placement.Left = 100;
        placement.Top = 50;
        placement.Right = 830;
        placement.Bottom = 617;
        // The 44 bytes are eleven four-byte integers, lowest byte first; both positions not set on
        // the placement are encoded as all-ones bytes.
        const QByteArray bytes =
            Hex("2c000000 02000000 03000000"             // length 44, flags, show command
                "ffffffff ffffffff"                      // minimised position
                "ffffffff ffffffff"                      // maximised position
                "64000000 32000000 3e030000 69020000");  // left, top, right, bottom
        QCOMPARE(EncodePlacement(placement), bytes);
        // The window rectangle is stored as left, top, right and bottom, here 730 by 567 pixels.
        QCOMPARE(DecodePlacement(bytes), std::optional<TWindowPlacement>(placement));

        TStoredSettings settings;
        settings.Window = placement;
        {
            auto store = OpenSettingsStore();
            settings.Save(*store);
        }
        // The value is read back as it was written and is not passed through Load, whose screen
        // check could drop it.
        QCOMPARE(OpenSettingsStore()->value("Window").toByteArray(), bytes);
    }

    void damagedBinaryValuesAreRefused() {
        const QByteArray format = EncodeFormat(TCoordFormat{1, 1, true, false});
        // Eleven bytes, thirteen bytes and no bytes are all refused, so a format value must be
        // exactly twelve bytes.
        QVERIFY(!DecodeFormat(format.left(11)));
        QVERIFY(!DecodeFormat(format + '\0'));
        QVERIFY(!DecodeFormat(QByteArray()));
        // Each of these rows changes one field of the sound defaults row to a value out of its
        // range: the format, the decimals, or a flag byte other than 0 and 1.
        QVERIFY(!DecodeFormat(Hex("04000000 02000000 00 00 0000")));  // format 4
        QVERIFY(!DecodeFormat(Hex("ffffffff 02000000 00 00 0000")));  // format -1
        QVERIFY(!DecodeFormat(Hex("00000000 03000000 00 00 0000")));  // decimals 3
        QVERIFY(!DecodeFormat(Hex("00000000 02000000 02 00 0000")));  // letter byte 2
        QVERIFY(!DecodeFormat(Hex("00000000 02000000 00 ff 0000")));  // position byte 255
        // The reserved bytes are ignored.
        QCOMPARE(DecodeFormat(Hex("01000000 01000000 01 00 abcd")),
                 std::optional<TCoordFormat>(TCoordFormat{1, 1, true, false}));

        // Only Right and Bottom are set, which gives a non-empty rectangle that the decoder
        // accepts, as the next check confirms.
        TWindowPlacement sound;
        sound.Right = 730;
        sound.Bottom = 567;
        const QByteArray window = EncodePlacement(sound);
        QVERIFY(DecodePlacement(window));
        // A length of 43 or 45 bytes is refused, and so is the correct 44 bytes when the length
        // field inside them says 40.
        QVERIFY(!DecodePlacement(window.left(43)));
        QVERIFY(!DecodePlacement(window + '\0'));
        QByteArray wrongLength = window;
        wrongLength[0] = 40;
        QVERIFY(!DecodePlacement(wrongLength));
        TWindowPlacement empty = sound;
        empty.Right = empty.Left;
        // With Right equal to Left the rectangle has zero width. Setting Top to 700, below Bottom
        // at 567, turns the rectangle upside down. Both are refused even though their bytes have
        // the right length.
        QVERIFY(!DecodePlacement(EncodePlacement(empty)));
        TWindowPlacement inverted = sound;
        inverted.Top = 700;
        QVERIFY(!DecodePlacement(EncodePlacement(inverted)));
    }

    void placementMustLieOnAScreen_data() {
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<bool>("onScreen");
        // Screens: 1920 × 1080 at the origin and 1280 × 1024 to its right.
        QTest::newRow("inside") << QRect(100, 50, 730, 567) << true;
        QTest::newRow("on the second screen") << QRect(2000, 100, 730, 567) << true;
        QTest::newRow("across both") << QRect(1500, 100, 730, 567) << true;
        // Here the right and bottom edges end at 40, so 40 by 40 pixels lie on the first screen.
        // Moving one pixel further left leaves 39 pixels of width, and that is refused.
        QTest::newRow("40 pixels showing") << QRect(-690, -527, 730, 567) << true;
        QTest::newRow("39 pixels showing") << QRect(-691, 100, 730, 567) << false;
        QTest::newRow("left of every screen") << QRect(-2000, 100, 730, 567) << false;
        // Top 1100 lies below both screens, whose heights are 1080 and 1024.
        QTest::newRow("below every screen") << QRect(100, 1100, 730, 567) << false;
        QTest::newRow("far away") << QRect(30000, 30000, 730, 567) << false;
        // A window smaller than 40 pixels is accepted when it lies wholly on a screen.
        QTest::newRow("small and inside") << QRect(10, 10, 20, 20) << true;
    }

    void placementMustLieOnAScreen() {
        QFETCH(QRect, normal);
        QFETCH(bool, onScreen);
        TWindowPlacement placement;
        placement.Left = normal.left();
        placement.Top = normal.top();
        // Right and Bottom are set to left plus width and top plus height, one past QRect's own
        // right() and bottom(), so the rectangles in the rows keep their widths.
        placement.Right = normal.left() + normal.width();
        placement.Bottom = normal.top() + normal.height();
        const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        // Screens are passed in directly, so this check does not depend on the screens of the
        // machine running the test.
        QCOMPARE(PlacementOnScreens(placement, screens), onScreen);
    }

    void firstStartGivesTheDefaults() {
        const TStoredSettings loaded = LoadFromStore();
        // Comparing with a default-made value proves that loading an empty store changes nothing.
        // The checks below pin what those defaults are.
        QCOMPARE(loaded, TStoredSettings());
        QCOMPARE(loaded.Azm, 0);
        QCOMPARE(loaded.Unit1, 0);
        QCOMPARE(loaded.Elps, 0);
        // Both flags default to true while the integers default to 0, and the task defaults to 1.
        QVERIFY(loaded.StayOnTop);
        QVERIFY(loaded.LRWin);
        QVERIFY(!loaded.Window);
        QCOMPARE(loaded.Format, TCoordFormat());
        QCOMPARE(loaded.Lat1, QString());
        // Some text fields default to "0" and others to an empty string.
        QCOMPARE(loaded.Azim, QString("0"));
        QCOMPARE(loaded.Dist1, QString("0"));
        QCOMPARE(loaded.Zadacha, 1);
        QVERIFY(loaded.LatHistory.isEmpty());
        // Reading writes nothing.
        QVERIFY(!QFile::exists(StoreFile()));
    }

    void fullRoundTrip() {
        // The placement is built inside the primary screen so that the screen check on load keeps
        // it.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        TStoredSettings saved;
        saved.Azm = 1;
        saved.Azm1 = -1;
        saved.Unit = 3;
        saved.Unit1 = 2;
        saved.NS1 = 1;
        saved.WE1 = 1;
        saved.NS2 = -1;
        saved.WE2 = 1;
        saved.Elps = 1;
        saved.StayOnTop = false;
        saved.LRWin = false;
        TWindowPlacement placement;
        placement.ShowCmd = kShowMaximized;
        placement.Left = screen.left() + 20;
        placement.Top = screen.top() + 30;
        placement.Right = placement.Left + 650;
        placement.Bottom = placement.Top + 500;
        saved.Window = placement;
        saved.Format = TCoordFormat{2, 1, true, true};
        saved.Lat1 = "55 30 12.5";
        saved.Lon1 = "037 36 00.0";
        saved.Lat2 = "00 00 00.0";
        saved.Lon2 = "";
        // The texts include a degree sign, a percent sign, spaces at both ends and an empty
        // string, and each must come back unchanged.
        saved.Azim = "45°30'";
        saved.Azim1 = "3.5%";
        saved.Dist = "12.5";
        saved.Dist1 = " 7 ";
        saved.Zadacha = 7;
        saved.LatHistory = {"5530.00с", "5200.00ю"};
        saved.LonHistory = {"03736.00в"};
        // The distance history is filled up to the full entry count, each entry with a trailing
        // space.
        for (int i = 0; i < kHistoryEntryCount; ++i) saved.DistHistory.append(QString::number(i + 1) + "км ");
        // Texts holding ini separators, or starting like the file's @ByteArray syntax, must come
        // back as plain text.
        saved.AzimHistory = {"45маг", "=; #[x]", "@ByteArray(1)"};
        {
            auto store = OpenSettingsStore();
            saved.Save(*store);
        }
        // A single comparison of the whole record covers every field, including the placement and
        // the format.
        QCOMPARE(LoadFromStore(), saved);
    }

    void textValuesAreStoredAsText() {
        TStoredSettings saved;
        saved.Unit = 2;
        saved.StayOnTop = false;
        saved.Zadacha = 4;
        {
            auto store = OpenSettingsStore();
            saved.Save(*store);
        }
        auto store = OpenSettingsStore();
        // The integer is stored as a string, not as a number value.
        QCOMPARE(store->value("Controls/Unit").typeId(), QMetaType::QString);
        QCOMPARE(store->value("Controls/Unit").toString(), QString("2"));
        // Flags are stored as "0" or "1". LRWin is written at its default even though the test
        // never set it.
        QCOMPARE(store->value("Controls/StayOnTop").toString(), QString("0"));
        QCOMPARE(store->value("Controls/LRWin").toString(), QString("1"));
        QCOMPARE(store->value("Data/Zadacha").toString(), QString("4"));
        // Nothing stored for histories that were never used, no placement
        // when none is known.
        QVERIFY(!store->contains("History/Lat1"));
        QVERIFY(!store->contains("Window"));
    }

    // The save dialog's folder and file type are values of their own, written
    // only once a file has been saved: a store written before keeps every
    // value it had, and gains none.
    void saveDialogValuesAreWrittenOnlyOnceSet() {
        // The file holds only one ellipsoid value, as a store written before the save dialog
        // values existed would.
        const QByteArray before = "[Controls]\nElps=1\n";
        WriteStoreFile(before);
        TStoredSettings settings = LoadFromStore();
        QCOMPARE(settings.SaveFolder, QString());
        QCOMPARE(settings.SaveFileType, QString());
        {
            auto store = OpenSettingsStore();
            settings.Save(*store);
        }
        {
            auto store = OpenSettingsStore();
            // Saving with an empty folder and file type writes no SaveDlg group, and the value
            // already in the file survives the save.
            QVERIFY(!store->childGroups().contains("SaveDlg"));
            QCOMPARE(store->value("Controls/Elps").toString(), QString("1"));
        }
        // A path with Cyrillic letters checks that the folder text is stored and read back
        // unchanged.
        settings.SaveFolder = "/home/штурман/маршруты";
        settings.SaveFileType = "kml";
        {
            auto store = OpenSettingsStore();
            settings.Save(*store);
        }
        auto store = OpenSettingsStore();
        QCOMPARE(store->value("SaveDlg/Folder").toString(), settings.SaveFolder);
        QCOMPARE(store->value("SaveDlg/FileType").toString(), QString("kml"));
        // After being written, the two save dialog values also load back into an equal record.
        QCOMPARE(LoadFromStore(), settings);
    }

    void historyValuesBeyondTheEntriesAreLeft() {
        {
            auto store = OpenSettingsStore();
            // Five old history entries are written first, and then only two are saved over them.
            for (int n = 1; n <= 5; ++n)
                store->setValue("History/Dist" + QString::number(n), "old" + QString::number(n));
        }
        TStoredSettings saved;
        saved.DistHistory = {"1м  ", "2м  "};
        {
            auto store = OpenSettingsStore();
            saved.Save(*store);
        }
        auto store = OpenSettingsStore();
        QCOMPARE(store->value("History/Dist1").toString(), QString("1м  "));
        QCOMPARE(store->value("History/Dist2").toString(), QString("2м  "));
        // Entries past the saved history are neither cleared nor removed; keys 3 to 5 keep their
        // old text.
        QCOMPARE(store->value("History/Dist3").toString(), QString("old3"));
        QCOMPARE(store->value("History/Dist5").toString(), QString("old5"));
    }

    void integerFallbacks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // Not a decimal integer: the default.
        QTest::newRow("letters") << "Controls/Unit"
                                 << "abc" << 0;
        QTest::newRow("fraction") << "Controls/Unit"
                                  << "1.5" << 0;
        QTest::newRow("empty") << "Controls/Unit"
                               << "" << 0;
        QTest::newRow("blank first") << "Controls/Unit"
                                     << " 1" << 0;
        QTest::newRow("hexadecimal") << "Controls/Unit"
                                     << "0x1" << 0;
        QTest::newRow("sign alone") << "Controls/Unit"
                                    << "-" << 0;
        QTest::newRow("too large") << "Controls/Unit"
                                   << "99999999999" << 0;
        QTest::newRow("decimal") << "Controls/Unit"
                                 << "3" << 3;
        // A leading plus sign is accepted.
        QTest::newRow("plus sign") << "Controls/Unit"
                                   << "+2" << 2;
        // An index beyond the items: the default; -1 is no selection.
        QTest::newRow("unit 4 of 4") << "Controls/Unit"
                                     << "4" << 0;
        QTest::newRow("unit none") << "Controls/Unit"
                                   << "-1" << -1;
        QTest::newRow("unit -2") << "Controls/Unit"
                                 << "-2" << 0;
        QTest::newRow("hemisphere 2") << "Controls/NS2"
                                      << "2" << 0;
        QTest::newRow("direction 5") << "Controls/Azm1"
                                     << "5" << 0;
        // The ellipsoid does not accept -1: only 0 and 1 are kept.
        QTest::newRow("ellipsoid 2") << "Controls/Elps"
                                     << "2" << 0;
        QTest::newRow("ellipsoid none") << "Controls/Elps"
                                        << "-1" << 0;
        QTest::newRow("ellipsoid WGS") << "Controls/Elps"
                                       << "1" << 1;
        // A task outside 1..10: task 1.
        QTest::newRow("task 0") << "Data/Zadacha"
                                << "0" << 1;
        QTest::newRow("task 11") << "Data/Zadacha"
                                 << "11" << 1;
        QTest::newRow("task -3") << "Data/Zadacha"
                                 << "-3" << 1;
        QTest::newRow("task text") << "Data/Zadacha"
                                   << "пять" << 1;
        QTest::newRow("task 10") << "Data/Zadacha"
                                 << "10" << 10;
    }

    void integerFallbacks() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, expected);
        // The temporary store is destroyed at the end of this statement, before LoadFromStore
        // opens a new one.
        OpenSettingsStore()->setValue(key, text);
        const TStoredSettings loaded = LoadFromStore();
        // Any key not named in the chain reads the task number, so a new row with another key
        // would need a branch of its own here.
        const int actual = key == "Controls/Unit"   ? loaded.Unit
                           : key == "Controls/NS2"  ? loaded.NS2
                           : key == "Controls/Azm1" ? loaded.Azm1
                           : key == "Controls/Elps" ? loaded.Elps
                                                    : loaded.Zadacha;
        QCOMPARE(actual, expected);
    }

    void booleanReadsTrueForAnyNonZeroInteger_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("-7") << "-7" << true;
        // "000" parses as the integer zero, so it reads false.
        QTest::newRow("000") << "000" << false;
        // Text that is not an integer gives the default of true, and that includes the word
        // "false".
        QTest::newRow("yes") << "yes" << true;  // not an integer: default true
        QTest::newRow("false") << "false" << true;
    }

    void booleanReadsTrueForAnyNonZeroInteger() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        OpenSettingsStore()->setValue("Controls/StayOnTop", text);
        QCOMPARE(LoadFromStore().StayOnTop, expected);
    }

    void foreignValuesInTheFile() {
        // A file edited by hand or by another program: values of the wrong
        // kind and binary values of the wrong length.
        WriteStoreFile(
            "[General]\n"
            "Window=@ByteArray(abc)\n"
            "Format=0300000001000000\n"
            "[Controls]\n"
            "Azm=1, 2\n"
            "Unit=@ByteArray(2)\n"
            "NS1=1\n"
            "LRWin=@Variant(\\0\\0\\0\\x1\\x1)\n"
            "[Data]\n"
            "Lat1=\"5530.00\"\n"
            "Lon1=a, b\n"
            "Zadacha=@Rect(0 0 1 1)\n"
            "[History]\n"
            "Lat1=5530.00\\x441\n"
            "Lat2=\n"
            "Lat3=5200.00\\x44e\n"
            "Lon1=x, y\n");
        // A value of the wrong kind falls back to the default even when its text looks right, as
        // Azm, Unit, LRWin and Zadacha do here. NS1 and the quoted Lat1 are read as they are.
        const TStoredSettings loaded = LoadFromStore();
        QVERIFY(!loaded.Window);
        QCOMPARE(loaded.Format, TCoordFormat());
        QCOMPARE(loaded.Azm, 0);
        QCOMPARE(loaded.Unit, 0);
        QCOMPARE(loaded.NS1, 1);
        QVERIFY(loaded.LRWin);
        QCOMPARE(loaded.Lat1, QString("5530.00"));
        QCOMPARE(loaded.Lon1, QString());
        QCOMPARE(loaded.Zadacha, 1);
        // The \x escapes in the file read as the Cyrillic letters shown here. The empty Lat2 entry
        // is skipped, so Lat3 becomes the second entry.
        QCOMPARE(loaded.LatHistory, QStringList({"5530.00с", "5200.00ю"}));
        // A list in place of a history entry gives no entry.
        QVERIFY(loaded.LonHistory.isEmpty());
    }

    void binaryValuesOfTheWrongLengthOrKind() {
        {
            auto store = OpenSettingsStore();
            TWindowPlacement placement;
            placement.Right = 400;
            placement.Bottom = 300;
            // A placement cut to 40 bytes and a format with two extra bytes are both refused, and
            // each field falls back to its default.
            store->setValue("Window", EncodePlacement(placement).left(40));
            store->setValue("Format", EncodeFormat(TCoordFormat{3, 0, true, true}) + "xy");
        }
        TStoredSettings loaded = LoadFromStore();
        QVERIFY(!loaded.Window);
        QCOMPARE(loaded.Format, TCoordFormat());

        {
            auto store = OpenSettingsStore();
            // Strings are refused even when they hold the right bytes, so only byte-array values
            // are decoded.
            store->setValue("Window", QString("44"));
            store->setValue("Format", QString::fromLatin1(EncodeFormat(TCoordFormat{3, 0, true, true})));
        }
        loaded = LoadFromStore();
        QVERIFY(!loaded.Window);
        QCOMPARE(loaded.Format, TCoordFormat());

        {
            auto store = OpenSettingsStore();
            // Twelve bytes of the right length are still refused when the format field is out of
            // range.
            store->setValue("Format", Hex("05000000 01000000 00 00 0000"));
        }
        QCOMPARE(LoadFromStore().Format, TCoordFormat());
    }

    void placementOffEveryScreenIsNotApplied() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        TWindowPlacement placement;
        // Starting 500 pixels past the primary screen's right edge assumes no screen lies there.
        placement.Left = screen.right() + 500;
        placement.Top = screen.top();
        placement.Right = placement.Left + 730;
        placement.Bottom = placement.Top + 567;
        OpenSettingsStore()->setValue("Window", EncodePlacement(placement));
        // A decodable placement that lies off every screen is dropped on load.
        QVERIFY(!LoadFromStore().Window);

        placement.Left = screen.left() + 10;
        placement.Right = placement.Left + 730;
        OpenSettingsStore()->setValue("Window", EncodePlacement(placement));
        // The same placement moved onto the screen loads unchanged.
        QCOMPARE(LoadFromStore().Window, std::optional<TWindowPlacement>(placement));
    }

    void dataTextsKeepTheFieldsTextWhenMissing() {
        TStoredSettings settings;
        settings.Azim = "12";
        settings.Lat2 = "5500.00";
        OpenSettingsStore()->setValue("Data/Dist", QString("3.5"));
        // Load runs on a record whose fields are already set, not on a default one.
        settings.Load(*OpenSettingsStore());
        QCOMPARE(settings.Azim, QString("12"));
        // Fields whose keys are missing keep their prior text and are not reset to their defaults.
        // Dist takes its stored text.
        QCOMPARE(settings.Lat2, QString("5500.00"));
        QCOMPARE(settings.Dist, QString("3.5"));
    }

    void historyReadsTenEntriesSkippingEmptyOnes() {
        {
            auto store = OpenSettingsStore();
            for (int n = 1; n <= 12; ++n)
                store->setValue("History/Azim" + QString::number(n), n == 4 ? QString() : "a" + QString::number(n));
        }
        // Only keys 1 to 10 are read, and the empty one is skipped, which gives nine entries.
        const QStringList expected = {"a1", "a2", "a3", "a5", "a6", "a7", "a8", "a9", "a10"};
        QCOMPARE(LoadFromStore().AzimHistory, expected);
    }

    void aHugePlacementIsFittedIntoTheDesktop() {
        TWindowPlacement huge;
        huge.Left = -30000;
        huge.Top = -30000;
        // The 65536-pixel square covers any desktop.
        huge.Right = huge.Left + 65536;
        huge.Bottom = huge.Top + 65536;
        huge.ShowCmd = kShowMaximized;
        OpenSettingsStore()->setValue("Window", EncodePlacement(huge));
        const std::optional<TWindowPlacement> loaded = LoadFromStore().Window;
        QVERIFY(loaded);
        // The expected result holds only with a single screen, so the test fails outright on a
        // machine with more than one.
        QCOMPARE(QGuiApplication::screens().size(), 1);
        // The normal rectangle is shrunk to the screen's available area, and the maximised state
        // is kept.
        QCOMPARE(loaded->NormalRect(), QGuiApplication::primaryScreen()->availableGeometry());
        QCOMPARE(loaded->ShowCmd, kShowMaximized);
    }

    void textsLongerThanTheirFieldsAreCut_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("chars");
        // Each row gives the greatest number of characters kept for that key; history entries
        // allow more than the data fields.
        QTest::newRow("angle") << "Data/Azim" << 14;
        QTest::newRow("angle 2") << "Data/Azim1" << 14;
        QTest::newRow("distance") << "Data/Dist" << 9;
        QTest::newRow("distance 2") << "Data/Dist1" << 9;
        QTest::newRow("latitude 1") << "Data/Lat1" << 12;
        QTest::newRow("longitude 2") << "Data/Lon2" << 12;
        QTest::newRow("latitude entry") << "History/Lat1" << 13;
        QTest::newRow("longitude entry") << "History/Lon10" << 13;
        QTest::newRow("distance entry") << "History/Dist3" << 12;
        QTest::newRow("angle entry") << "History/Azim2" << 17;
    }

    void textsLongerThanTheirFieldsAreCut() {
        QFETCH(QString, key);
        QFETCH(int, chars);
        // Characters, not bytes or UTF-16 units: Cyrillic and a character
        // beyond the basic plane count one each.
        const QString exact = QString("Жд") + QChar(0xD83D) + QChar(0xDE80) + QString(chars - 3, u'7');
        // Cutting back to chars characters must stop before the extra Cyrillic letters and the
        // 1000 nines.
        const QString longer = exact + "ююю" + QString(1000, u'9');
        // The lambda loads afresh on each call. Each history key in the rows is the only one set,
        // so it becomes the first entry, even Lon10.
        auto loadedText = [this, &key]() -> QString {
            const TStoredSettings loaded = LoadFromStore();
            const std::map<QString, QString> texts = {{"Data/Azim", loaded.Azim},
                                                      {"Data/Azim1", loaded.Azim1},
                                                      {"Data/Dist", loaded.Dist},
                                                      {"Data/Dist1", loaded.Dist1},
                                                      {"Data/Lat1", loaded.Lat1},
                                                      {"Data/Lon2", loaded.Lon2},
                                                      {"History/Lat1", loaded.LatHistory.value(0)},
                                                      {"History/Lon10", loaded.LonHistory.value(0)},
                                                      {"History/Dist3", loaded.DistHistory.value(0)},
                                                      {"History/Azim2", loaded.AzimHistory.value(0)}};
            return texts.at(key);
        };
        OpenSettingsStore()->setValue(key, longer);
        QCOMPARE(loadedText(), exact);
        OpenSettingsStore()->setValue(key, exact);
        // Text already at the limit loads unchanged.
        QCOMPARE(loadedText(), exact);
    }

    void aDamagedFileDoesNotGrow() {
        // Values of this program that do not decode, and keys of others.
        const QByteArray damaged =
            "[General]\n"
            "Window=@ByteArray(abc)\n"
            "Other=@Variant(\\0\\0\\0\\x7f\\0\\0)\n"
            "[Controls]\n"
            "Azm=@ByteArray(2)\n"
            "Foreign=1, 2\n"
            "[Data]\n"
            "Lat1=@Rect(0 0 1 1)\n"
            "[History]\n"
            "Lat3=@ByteArray(\\xff)\n"
            "Lat7=a, b\n"
            "Dist9=@Invalid()\n"
            "Azim11=kept\n"
            "[Someone]\n"
            "else=@Point(1 2)\n"
            "no value here\n"
            "[Broken\n";
        WriteStoreFile(damaged);
        QCOMPARE(OpenSettingsStore()->status(), QSettings::FormatError);
        QByteArray previous;
        // Loading and saving three times must give the same bytes on the second and third saves,
        // so nothing piles up in the file. An empty message means the save succeeded.
        for (int close = 1; close <= 3; ++close) {
            TStoredSettings settings = LoadFromStore();
            settings.LatHistory = {"5530.00с"};
            QCOMPARE(SaveSettings(settings), QString());
            QFile file(StoreFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray now = file.readAll();
            if (close > 1) QCOMPARE(now, previous);
            previous = now;
        }
        auto store = OpenSettingsStore();
        // This program's values are sound again ...
        QCOMPARE(store->value("Controls/Azm").toString(), QString("0"));
        QCOMPARE(store->value("Data/Lat1").toString(), QString());
        QCOMPARE(store->value("History/Lat1").toString(), QString("5530.00с"));
        // Damaged history entries within the first ten become empty strings, not removed keys.
        for (const char* key : {"History/Lat3", "History/Lat7", "History/Dist9"}) {
            QVERIFY2(store->value(key).typeId() == QMetaType::QString, key);
            QVERIFY2(store->value(key).toString().isEmpty(), key);
        }
        // ... and the keys of others are kept as they were.
        QCOMPARE(store->value("Controls/Foreign").toStringList(), QStringList({"1", "2"}));
        // Azim11 lies past the ten entries read and keeps its text.
        QCOMPARE(store->value("History/Azim11").toString(), QString("kept"));
        QCOMPARE(store->value("Someone/else").toPoint(), QPoint(1, 2));
        // Foreign keys in the top-level section, in this program's own groups and in other groups
        // all survive the saves.
        QVERIFY(store->contains("Other"));
    }

    void aLockWhoseOwnerIsGoneIsTakenAtOnce_data() {
        QTest::addColumn<QByteArray>("lock");
        // An empty lock, as a window killed just after making it leaves it,
        // and one whose text is damaged; both made a moment ago, so that the
        // store's own wait for an old lock does not yet take them.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("damaged") << QByteArray("\x01\x02 not a lock\n");
    }

    void aLockWhoseOwnerIsGoneIsTakenAtOnce() {
        QFETCH(QByteArray, lock);
        // Only the folder is made, so the settings file does not exist yet when the save runs.
        QVERIFY(QDir().mkpath(QFileInfo(StoreFile()).path()));
        QFile lockFile(StoreFile() + ".lock");
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        lockFile.write(lock);
        lockFile.close();
        QElapsedTimer clock;
        clock.start();
        TStoredSettings settings;
        settings.Zadacha = 3;
        // SaveSettings must take a lock that is new but has no valid owner.
        QCOMPARE(SaveSettings(settings), QString());
        // The store would wait about 30 s for the lock to grow old.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QCOMPARE(OpenSettingsStore()->value("Data/Zadacha").toString(), QString("3"));
        // The save leaves no lock behind.
        QVERIFY(!QFile::exists(StoreFile() + ".lock"));
    }

    void savingReportsAFolderInPlaceOfTheFile() {
        // A folder is made at the path where the store's file should be.
        QVERIFY(QDir().mkpath(StoreFile()));
        const QString message = SaveSettings(TStoredSettings());
        // The folder is removed before the comparison, because a failed QCOMPARE returns at once
        // and would leave the folder for the tests that follow.
        QVERIFY(QDir().rmdir(StoreFile()));
        // The message names the file with native separators and gives the folder in place of the
        // file as the reason.
        QCOMPARE(message, QString("Настройки не сохранены в файл «%1»: на месте файла стоит папка.")
                              .arg(QDir::toNativeSeparators(StoreFile())));
    }

    void savingReportsAFolderThatCannotBeMade() {
        // A file where the store's folder should be.
        const QString folder = ConfigDir.filePath("Telmor 3.0");
        // The store's folder is replaced by a plain file, so the folder cannot be made.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        const QString message = SaveSettings(TStoredSettings());
        // As above, the folder is cleaned up before the message is compared.
        QVERIFY(QFile::remove(folder));
        QCOMPARE(message, QString("Настройки не сохранены в файл «%1»: нет доступа к папке или файлу.")
                              .arg(QDir::toNativeSeparators(StoreFile())));
    }

    void savingReportsAFailedWrite_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("fillUp");
        QTest::addColumn<QString>("reason");
        // A damaged file is read with a format error, which the store keeps
        // in place of a later write error.
        QTest::newRow("damaged file, read-only folder")
            << QByteArray("[Controls]\nAzm=1\n[Broken\n") << false << "нет доступа к папке или файлу";
        QTest::newRow("sound file, full disk")
            << QByteArray("[Controls]\nAzm=1\n") << true << "не хватает места на диске";
    }

    void savingReportsAFailedWrite() {
        QFETCH(QByteArray, file);
        QFETCH(bool, fillUp);
        QFETCH(QString, reason);
        // The store's folder becomes a small file system, read-only or full,
        // in a mount namespace of this test only.
#ifdef _WIN32
        QSKIP("a small file system of its own is mounted on Linux only");
#else
        // Both the mount namespace and the mounts need root, so anyone else skips the test.
        if (geteuid() != 0) QSKIP("mounting a small file system needs the superuser");
        // Making the whole tree private after unsharing keeps the tmpfs mounts below from reaching
        // the rest of the system.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP(qPrintable(QString("no mount namespace of its own: ") + std::strerror(errno)));
        const QByteArray folder = QFile::encodeName(ConfigDir.filePath("Telmor 3.0"));
        QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
        // The 64 KiB tmpfs covers the store's folder, so the file written next lands in the small
        // file system.
        if (::mount("orvanta-settings", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
            QSKIP(qPrintable(QString("no tmpfs: ") + std::strerror(errno)));
        WriteStoreFile(file);
        bool ready = false;
        if (fillUp) {
            QFile filler(QFile::decodeName(folder) + "/filler");
            // The filler file is written unbuffered in 4 KiB pieces until a write fails, so the
            // file system has no room left.
            ready = filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            while (ready && filler.write(QByteArray(4096, 'f')) > 0) {
            }
        } else {
            // Remounting read-only keeps the file already written but refuses every later write.
            ready = ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        }
        TStoredSettings settings;
        // Ten history entries of 13 characters each, the most each entry keeps, give the save
        // enough text to write.
        settings.LatHistory = QStringList(10, QString(13, u'7'));
        // The save runs only when the setup worked; otherwise the failed check on ready reports
        // the problem after the mount is cleaned up.
        const QString message = ready ? SaveSettings(settings) : QString();
        QByteArray kept;
        // The file is read back before the unmount, while the small file system is still mounted
        // over the folder.
        if (QFile stored(StoreFile()); stored.open(QIODevice::ReadOnly)) kept = stored.readAll();
        // The unmount happens before any check that could return early, so a failure does not
        // leave the mount in place.
        QVERIFY(::umount(folder.constData()) == 0);
        QVERIFY(ready);
        QCOMPARE(message,
                 QString("Настройки не сохранены в файл «%1»: %2.").arg(QDir::toNativeSeparators(StoreFile()), reason));
        // A failed save leaves the earlier file byte for byte as it was.
        QCOMPARE(kept, file);
#endif
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
