// Task pictures, the metafile player and the image list.
#include "ui/pictures/image_list.h"
#include "ui/pictures/metafile.h"
#include "ui/pictures/metafile_player.h"
#include "ui/pictures/task_pictures.h"
#include "ui/pictures/ui_resources.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdint>
#include <vector>

using orvanta::LoadTaskPicture;
using orvanta::TImageList;
using orvanta::TMetafile;

namespace {

// Builds placeable metafiles word by word, for hand-made and damaged input.
class TMetafileBuilder {
public:
    // The three values go unchanged into the placeable header that Bytes writes. The frame runs
    // from (0, 0) to (width, height) in units of 1/unitsPerInch inch.
    TMetafileBuilder(int width, int height, int unitsPerInch)
        : width_(width), height_(height), unitsPerInch_(unitsPerInch) {}

    // Appends one record: a two-word size, the function word, then the parameters. The size counts
    // all three prefix words, so a rectangle with four parameters gets size 7. The low half of the
    // size is written first.
    TMetafileBuilder& Record(std::uint16_t function, std::vector<std::uint16_t> params) {
        const auto words = static_cast<std::uint32_t>(3 + params.size());
        body_.push_back(static_cast<std::uint16_t>(words & 0xFFFF));
        body_.push_back(static_cast<std::uint16_t>(words >> 16));
        body_.push_back(function);
        body_.insert(body_.end(), params.begin(), params.end());
        return *this;
    }
    // A record whose size field says `words` whatever follows.
    TMetafileBuilder& RawRecordHeader(std::uint32_t words, std::uint16_t function) {
        body_.push_back(static_cast<std::uint16_t>(words & 0xFFFF));
        body_.push_back(static_cast<std::uint16_t>(words >> 16));
        body_.push_back(function);
        return *this;
    }
    // Lays out the file as an 11-word placeable header, then a 9-word standard header, then the
    // records, then the three-word end record if withEof is set. Every word is written low byte
    // first. The placeable header takes bytes 0 to 21 and the standard header bytes 22 to 39. The
    // damaged-input rows cut and flip bytes at exactly those offsets.
    QByteArray Bytes(bool withEof = true) const {
        std::vector<std::uint16_t> words = {0xCDD7,
                                            0x9AC6,
                                            0,
                                            0,
                                            0,
                                            static_cast<std::uint16_t>(width_),
                                            static_cast<std::uint16_t>(height_),
                                            static_cast<std::uint16_t>(unitsPerInch_),
                                            0,
                                            0};
        // The checksum is the XOR of the ten words before it. Flipping any bit in those words, or
        // in the checksum itself at byte 20, makes it disagree.
        std::uint16_t checksum = 0;
        for (std::uint16_t w : words) checksum ^= w;
        words.push_back(checksum);
        std::vector<std::uint16_t> body = body_;
        if (withEof) body.insert(body.end(), {3, 0, 0});
        // The size counts every word after the placeable header: the 9 header words plus the body.
        // With one rectangle record (7 words) and the end record (3 words), the size is 19.
        const auto size = static_cast<std::uint32_t>(9 + body.size());
        words.insert(words.end(), {1, 9, 0x0300, static_cast<std::uint16_t>(size & 0xFFFF),
                                   static_cast<std::uint16_t>(size >> 16), 4, 16, 0, 0});
        words.insert(words.end(), body.begin(), body.end());
        QByteArray bytes;
        for (std::uint16_t w : words) {
            bytes.append(static_cast<char>(w & 0xFF));
            bytes.append(static_cast<char>(w >> 8));
        }
        return bytes;
    }

private:
    int width_, height_, unitsPerInch_;
    // Holds the records in the order they were added, without the end record. Bytes copies this
    // vector, so the same builder can produce output with and without the end record.
    std::vector<std::uint16_t> body_;
};

// Record functions used by the hand-made metafiles.
constexpr std::uint16_t kCreatePen = 0x02FA, kCreateBrush = 0x02FC, kCreateFont = 0x02FB, kSelect = 0x012D,
                        kDelete = 0x01F0, kRectangle = 0x041B, kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C,
                        kPolygon = 0x0324, kTextOut = 0x0521;

// Pixels drawn (alpha above zero) inside `area` of `image`.
int DrawnPixels(const QImage& image, const QRect& area) {
    // Intersecting with the image first keeps pixel() inside the image, so the area passed in may
    // stick out past the edges. QRect's right() and bottom() are inclusive, so both loops use <=.
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++count;
    return count;
}

// Counts only fully opaque pixels whose red, green and blue each lie within 39 of the wanted
// colour. This tolerates antialiased edges without letting in half-transparent ones.
int PixelsNear(const QImage& image, QRgb color, const QRect& area) {
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && qAbs(qRed(p) - qRed(color)) < 40 && qAbs(qGreen(p) - qGreen(color)) < 40 &&
                qAbs(qBlue(p) - qBlue(color)) < 40)
                ++count;
        }
    return count;
}

int PixelsNear(const QImage& image, QRgb color) { return PixelsNear(image, color, image.rect()); }

// Registers the UI resources before opening the path. If the file cannot be opened, an empty array
// is returned, and the caller's size check then fails instead of the read.
QByteArray ResourceBytes(const QString& path) {
    orvanta::InitUiResources();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each slot is a separate QtTest case. The _data slots fill rows that QFETCH reads in the slot of
// the same name.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasItsFrameAndDraws_data();
    void everyPictureHasItsFrameAndDraws();
    void everyPictureCarriesItsLabels_data();
    void everyPictureCarriesItsLabels();
    void numbersOutsideTheTableLeaveThePicture();
    void theEllipsePictureTurnsAsTheTaskDoes();
    void playerMapsTheFrameOntoTheTarget();
    void aNegativeExtentTurnsTheAxis();
    void newObjectsTakeTheLowestFreeSlot();
    void textsAreDecodedByTheFontCharset();
    void damagedMetafilesGiveAnEmptyPicture_data();
    void damagedMetafilesGiveAnEmptyPicture();
    void everyTruncationIsRejected();
    void garbageRecordsPlayWithoutHarm();
    void everyRecordOfThePicturesIsPlayed();
    void imageListHasNineteenIconsWithPurpleTransparent();
    void imageListRejectsAStripOfAnotherSize();
};

void TestPictures::everyPictureHasItsFrameAndDraws_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("unitsPerInch");
    QTest::addColumn<bool>("hasSoughtPoint");
    // Frames and scales of the picture table; which pictures show a sought
    // (red) point.
    const struct {
        int number, width, height, unitsPerInch;
        bool sought;
    } table[] = {
        {1, 545, 766, 601, false},    {2, 1258, 1262, 600, false},  {3, 1258, 1258, 600, true},
        {4, 1258, 1260, 600, true},   {5, 1290, 1290, 600, false},  {6, 1351, 734, 600, false},
        {7, 1440, 734, 600, false},   {8, 1351, 828, 600, true},    {9, 1290, 813, 600, true},
        {10, 1621, 969, 720, false},  {11, 1402, 1402, 600, false}, {12, 1316, 1341, 600, true},
        {13, 1373, 1248, 600, false}, {14, 1457, 1373, 600, false},
    };
    for (const auto& row : table)
        QTest::addRow("picture %d", row.number)
            << row.number << row.width << row.height << row.unitsPerInch << row.sought;
}

// Checks the stored frame against the table, then the 96-dpi size derived from it, then what
// playing draws. For picture 1, 545 × 96 / 601 is 87.05 and 766 × 96 / 601 is 122.36, so the
// natural size is 87 × 122.
void TestPictures::everyPictureHasItsFrameAndDraws() {
    QFETCH(int, number);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, unitsPerInch);
    QFETCH(bool, hasSoughtPoint);

    TMetafile picture;
    QVERIFY(LoadTaskPicture(picture, number));
    QCOMPARE(picture.Width(), width);
    QCOMPARE(picture.Height(), height);
    QCOMPARE(picture.UnitsPerInch(), unitsPerInch);
    const QSize natural = picture.NaturalSize(96);
    QCOMPARE(natural, QSize(qRound(width * 96.0 / unitsPerInch), qRound(height * 96.0 / unitsPerInch)));

    // Played into the middle of a larger image, nothing may fall outside
    // the frame: the window shows only the frame, so anything outside
    // would be cut off.
    const int margin = 40;
    QImage image(natural + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture.Play(painter, QRectF(QPointF(margin, margin), QSizeF(natural)));
    }
    // The allowed area reaches one pixel past the target on every side. This leaves room for
    // antialiased edge pixels that spill over by a fraction.
    const QRect inside(QPoint(margin - 1, margin - 1), natural + QSize(2, 2));
    const int all = DrawnPixels(image, image.rect());
    const int within = DrawnPixels(image, inside);
    QCOMPARE(all - within, 0);
    // Requires at least one fortieth of the target to be drawn. For an 87 × 122 picture that is
    // more than 265 pixels.
    QVERIFY2(within > natural.width() * natural.height() / 40, "the picture draws too little");

    // Given points are black triangles, sought points red ones.
    const QImage rendered = picture.Render(96);
    QVERIFY(PixelsNear(rendered, qRgb(0, 0, 0)) > 20);
    if (hasSoughtPoint) QVERIFY(PixelsNear(rendered, qRgb(255, 0, 0)) > 20);
}

void TestPictures::everyPictureCarriesItsLabels_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("questionMarks");
    const QString path = QStringLiteral("a - угол наклона глиссады");
    const QString height1 = QStringLiteral("H - высота пролета точки 1");
    const QString height2 = QStringLiteral("H' - высота пролета точки 2");
    QTest::newRow("1") << 1 << QStringList{"1", " mgv ?"} << 1;
    QTest::newRow("2") << 2 << QStringList{"1", "2"} << 3;
    QTest::newRow("3") << 3 << QStringList{"1", "A°", "L", "?", "A - азимут", "L - дальность"} << 1;
    QTest::newRow("4") << 4 << QStringList{"1", "2", "?", "L", "L - дальность"} << 1;
    QTest::newRow("5") << 5 << QStringList{"1", "L", "L - радиус"} << 0;
    QTest::newRow("6") << 6 << QStringList{"1", "2", "a", "H", "H' - ?", path, height1} << 1;
    QTest::newRow("7") << 7 << QStringList{"1", "2", "a", "H", "H'-?", path, height1} << 1;
    QTest::newRow("8") << 8 << QStringList{"1", "?", "H", "H'", "a", "A", path, "A - посадочный курс", height1, height2}
                       << 1;
    QTest::newRow("9") << 9 << QStringList{"1", "?", "H", "H'", "a", "A", path, "A - взлетный курс", height1, height2}
                       << 1;
    QTest::newRow("10") << 10 << QStringList{"1", "2", "H", "H'", "a -?", path, height1, height2} << 1;
    QTest::newRow("11") << 11 << QStringList{"1", "X", "Y", "A", "X,Y - полуоси", "A - угол наклона, против часовой"}
                        << 0;
    QTest::newRow("12") << 12 << QStringList{"1", "2", "A°", "a°", "?"} << 1;
    QTest::newRow("13") << 13 << QStringList{"1", "2", "ОШИБКА"} << 0;
    QTest::newRow("14") << 14 << QStringList{"1", "2", "ОШИБКА"} << 0;
}

// Needs the exact strings in Texts(), not just substrings. The count of texts holding a "?" only
// has to reach questionMarks, so more is also accepted.
void TestPictures::everyPictureCarriesItsLabels() {
    // The texts come back through the code-page-1251 decoding of the
    // player, so the Russian legends also check the text path.
    QFETCH(int, number);
    QFETCH(QStringList, labels);
    QFETCH(int, questionMarks);
    TMetafile picture;
    QVERIFY(LoadTaskPicture(picture, number));
    const QStringList texts = picture.Texts();
    for (const QString& label : labels)
        QVERIFY2(texts.contains(label), qPrintable(label + " missing from " + texts.join(" | ")));
    // filter keeps every text containing "?". A label such as " mgv ?" therefore counts as well as
    // a bare "?".
    QVERIFY(texts.filter(QStringLiteral("?")).size() >= questionMarks);
}

void TestPictures::theEllipsePictureTurnsAsTheTaskDoes() {
    // Task 9 turns its figure counter-clockwise by A: the north end of the
    // Y semi-axis at azimuth 360 - A, west of the north line. Above the
    // centre (112, 90 at 96 dpi, drawn here at 192) the Y semi-axis's navy
    // arrow and the red angle arc lie on the west side.
    TMetafile picture;
    QVERIFY(LoadTaskPicture(picture, 11));
    const QImage image = picture.Render(192);
    // The centre is the stated (112, 90) doubled for the 192-dpi render. Both search areas leave
    // out a 4-pixel strip on each side of the centre column and the 8 rows just above the centre.
    const QPoint centre(224, 180);
    const QRect northWest(0, 0, centre.x() - 4, centre.y() - 8);
    // The width here goes past the right edge, and PixelsNear clips it to the image.
    const QRect northEast(centre.x() + 4, 0, image.width(), centre.y() - 8);
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb red = qRgb(255, 0, 0);
    const int yArrowWest = PixelsNear(image, navy, northWest);
    QVERIFY2(yArrowWest > 40, qPrintable(QString::number(yArrowWest)));
    const int arcWest = PixelsNear(image, red, northWest);
    const int arcEast = PixelsNear(image, red, northEast);
    QVERIFY2(arcWest > 20 && arcEast == 0, qPrintable(QString("%1 west, %2 east").arg(arcWest).arg(arcEast)));
}

// A rejected number must leave the picture loaded before it untouched: width, scale and record
// count stay those of picture 3. damagedMetafilesGiveAnEmptyPicture expects the opposite from
// LoadFromData.
void TestPictures::numbersOutsideTheTableLeaveThePicture() {
    TMetafile picture;
    QVERIFY(LoadTaskPicture(picture, 3));
    const auto records = picture.Records().size();
    for (int number : {0, 15, -1, 1000}) {
        QVERIFY(!LoadTaskPicture(picture, number));
        QCOMPARE(picture.Width(), 1258);
        QCOMPARE(picture.UnitsPerInch(), 600);
        QCOMPARE(picture.Records().size(), records);
    }
    QCOMPARE(orvanta::TaskPicture(0), nullptr);
    QCOMPARE(orvanta::TaskPicture(15), nullptr);
    // kTaskPictureCount itself is a valid number, so the valid numbers include both ends of the
    // range from 1.
    QVERIFY(orvanta::TaskPicture(orvanta::kTaskPictureCount) != nullptr);
}

void TestPictures::playerMapsTheFrameOntoTheTarget() {
    // A 200 x 100 unit frame with its window at (100, 50); a red square
    // filling the window's left half. 96 units per inch: one unit, one pixel.
    TMetafileBuilder builder(200, 100, 96);
    // Parameters go in reverse order: SetWindowOrg takes y then x, so the window starts at (100,
    // 50) and spans 200 × 100. The rectangle's left 100 to right 200 is the left half of the
    // window. Scaled to 400 × 200 at 192 dpi, it fills x 0 to 199.
    builder.Record(kSetWindowOrg, {50, 100})
        .Record(kSetWindowExt, {100, 200})
        .Record(kCreatePen, {5, 0, 0, 0, 0})  // null pen
        .Record(kSelect, {0})
        .Record(kCreateBrush, {0, 0x00FF, 0x0000, 0})  // solid red
        .Record(kSelect, {1})
        .Record(kRectangle, {150, 200, 50, 100});  // bottom, right, top, left
    // The pen goes to slot 0 and the brush to slot 1, which is why the selects name 0 and 1.
    TMetafile metafile;
    QVERIFY(metafile.LoadFromData(builder.Bytes()));
    QCOMPARE(metafile.NaturalSize(96), QSize(200, 100));
    QCOMPARE(metafile.NaturalSize(192), QSize(400, 200));

    const QImage image = metafile.Render(192);
    QCOMPARE(image.size(), QSize(400, 200));
    // Both the centre of the red half and a point near its corner are red. Pixels in the right
    // half stay transparent.
    QCOMPARE(image.pixel(100, 100), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(image.pixel(300, 100)), 0);
    QCOMPARE(qAlpha(image.pixel(390, 190)), 0);
}

void TestPictures::aNegativeExtentTurnsTheAxis() {
    // y up: the window origin at the top edge (y = 100), extent -100. A
    // rectangle from y 0 to 50 is the lower half of the picture.
    TMetafileBuilder builder(200, 100, 96);
    // The window spans y 100 down to 0. A unit y maps to (y - 100) / -100 × 100 pixels, so y 0
    // lands on row 100 and y 50 on row 50. The rectangle fills rows 50 to 100.
    builder.Record(kSetWindowOrg, {100, 0})
        .Record(kSetWindowExt, {static_cast<std::uint16_t>(-100), 200})
        .Record(kCreatePen, {5, 0, 0, 0, 0})
        .Record(kSelect, {0})
        .Record(kCreateBrush, {0, 0x00FF, 0x0000, 0})
        .Record(kSelect, {1})
        .Record(kRectangle, {0, 200, 50, 0});  // bottom 0, right 200, top 50, left 0
    TMetafile metafile;
    QVERIFY(metafile.LoadFromData(builder.Bytes()));
    const QImage image = metafile.Render(96);
    QCOMPARE(image.pixel(100, 75), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(image.pixel(100, 25)), 0);
}

void TestPictures::newObjectsTakeTheLowestFreeSlot() {
    // Slot 0 is freed, so the blue brush lands in slot 0, and selecting
    // slot 0 must give blue rather than the deleted null pen.
    TMetafileBuilder builder(100, 100, 96);
    // The pen is created in slot 0 and the red brush in slot 1. Both are selected before the
    // delete, so deleting slot 0 frees it while the red brush stays selected.
    builder.Record(kCreatePen, {5, 0, 0, 0, 0})
        .Record(kCreateBrush, {0, 0x00FF, 0x0000, 0})  // red, slot 1
        .Record(kSelect, {0})
        .Record(kSelect, {1})
        .Record(kDelete, {0})
        .Record(kCreateBrush, {0, 0x0000, 0x00FF, 0})  // blue, slot 0
        .Record(kSelect, {0})
        .Record(kPolygon, {4, 10, 10, 90, 10, 90, 90, 10, 90});
    TMetafile metafile;
    QVERIFY(metafile.LoadFromData(builder.Bytes()));
    const QImage image = metafile.Render(96);
    QCOMPARE(image.pixel(50, 50), qRgb(0, 0, 255));
}

void TestPictures::textsAreDecodedByTheFontCharset() {
    // "Ж1" in code page 1251 is C6 31; under a Latin font the same bytes
    // read "Æ1". A text whose count runs past its record is skipped.
    auto font = [](std::uint16_t charset) {
        // The charset goes in the high byte of the seventh word, and the face name bytes follow.
        // Weight is 400 and height -20. The other fields are zero.
        return std::vector<std::uint16_t>{
            static_cast<std::uint16_t>(-20),          0, 0, 0,      400,    0,
            static_cast<std::uint16_t>(charset << 8), 0, 0, 0x7241, 0x6169, 0x006C};  // "Arial"
    };
    TMetafileBuilder builder(100, 100, 96);
    // The first font takes slot 0 and the second slot 1. Each TextOut is drawn with the font
    // selected just before it.
    builder.Record(kCreateFont, font(204))
        .Record(kSelect, {0})
        .Record(kTextOut, {2, 0x31C6, 10, 10})
        .Record(kCreateFont, font(0))
        .Record(kSelect, {1})
        .Record(kTextOut, {2, 0x31C6, 30, 10})
        .Record(kTextOut, {40, 0x31C6, 50, 10});
    TMetafile metafile;
    QVERIFY(metafile.LoadFromData(builder.Bytes()));
    QCOMPARE(metafile.Texts(), (QStringList{QStringLiteral("Ж1"), QStringLiteral("Æ1")}));
    const QImage image = metafile.Render(96);
    // Looks around (10, 10), where the first text is placed, to confirm that decoded text is also
    // drawn.
    QVERIFY(DrawnPixels(image, QRect(8, 8, 30, 30)) > 10);
}

void TestPictures::damagedMetafilesGiveAnEmptyPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    // good is one rectangle plus the end record. Most rows below change one part of it, so the
    // check that rejects the input is the one the row names.
    const QByteArray good = TMetafileBuilder(100, 100, 96).Record(kRectangle, {90, 90, 10, 10}).Bytes();
    auto changed = [&](int offset, char value) {
        QByteArray bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    QTest::newRow("nothing") << QByteArray();
    // 22 bytes is exactly the placeable header, with nothing of the standard header after it.
    QTest::newRow("header only") << good.left(22);
    QTest::newRow("wrong magic") << changed(0, 0x00);
    // Byte 20 is the low byte of the checksum word. XOR with 1 changes just one bit of it.
    QTest::newRow("wrong checksum") << changed(20, static_cast<char>(good[20] ^ 0x01));
    QTest::newRow("no end record") << TMetafileBuilder(100, 100, 96).Record(kRectangle, {90, 90, 10, 10}).Bytes(false);
    // A size of 0xFFFFFFFF words would reach far beyond any buffer if it were trusted.
    QTest::newRow("huge record size") << TMetafileBuilder(100, 100, 96).RawRecordHeader(0xFFFFFFFF, kRectangle).Bytes();
    QTest::newRow("record size past the end") << TMetafileBuilder(100, 100, 96).RawRecordHeader(5000, kPolygon).Bytes();
    // A zero size can never move the reader forward, so a loader that trusted it would read the
    // same record over and over.
    QTest::newRow("record size zero") << TMetafileBuilder(100, 100, 96).RawRecordHeader(0, kRectangle).Bytes();
    QTest::newRow("zero units per inch") << TMetafileBuilder(100, 100, 0).Record(kRectangle, {90, 90, 10, 10}).Bytes();
    QTest::newRow("empty frame") << TMetafileBuilder(0, 100, 96).Record(kRectangle, {90, 90, 10, 10}).Bytes();
    QTest::newRow("no records") << TMetafileBuilder(100, 100, 96).Bytes();
    QByteArray random(3000, '\0');
    // A fixed seed gives the same bytes on every run, so a failing row can be repeated.
    QRandomGenerator generator(20261215);
    for (char& c : random) c = static_cast<char>(generator.bounded(256));
    QTest::newRow("random bytes") << random;
    // The first 40 bytes are both headers of good. Only the records that follow are random.
    QByteArray randomAfterHeader = good.left(40) + random;
    QTest::newRow("random records after a good header") << randomAfterHeader;
}

// A picture is loaded first so that the checks show a failed LoadFromData clears the earlier
// content, rather than just leaving an empty object empty.
void TestPictures::damagedMetafilesGiveAnEmptyPicture() {
    QFETCH(QByteArray, bytes);
    TMetafile metafile;
    QVERIFY(LoadTaskPicture(metafile, 2));  // a picture loaded before
    QVERIFY(!metafile.LoadFromData(bytes));
    QVERIFY(metafile.Empty());
    QCOMPARE(metafile.UnitsPerInch(), 0);
    QVERIFY(metafile.NaturalSize(96).isEmpty());
    QVERIFY(metafile.Render(96).isNull());
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The painter ends before the pixels are counted, so everything it draws has reached the
    // image.
    QPainter painter(&image);
    metafile.Play(painter, QRectF(0, 0, 50, 50));  // draws nothing
    painter.end();
    QCOMPARE(DrawnPixels(image, image.rect()), 0);
}

void TestPictures::everyTruncationIsRejected() {
    const QByteArray bytes = ResourceBytes(QStringLiteral(":/pictures/task08.wmf"));
    QVERIFY(bytes.size() > 100);
    TMetafile metafile;
    QVERIFY(metafile.LoadFromData(bytes));
    // Tries every prefix shorter than the full file, from empty up to one byte short. Each must
    // fail, and the failing length is printed.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        QVERIFY2(!metafile.LoadFromData(bytes.left(length)), qPrintable(QString::number(length)));
}

void TestPictures::garbageRecordsPlayWithoutHarm() {
    // Records with well-formed sizes and random parameters, of every
    // function the player knows and some it does not: loading succeeds and
    // playing must neither crash nor hang (sanitizers watch the reads).
    const std::uint16_t functions[] = {0x001E, 0x0102, 0x0103, 0x0106, 0x0127, 0x012D, 0x012E, 0x01F0, 0x0201,
                                       0x0209, 0x020B, 0x020C, 0x0213, 0x0214, 0x02FA, 0x02FB, 0x02FC, 0x0324,
                                       0x0325, 0x0418, 0x041B, 0x0521, 0x0538, 0x061C, 0x0817, 0x081A, 0x0830,
                                       0x0A32, 0x00F7, 0x0142, 0x01F9, 0x06FF, 0x0B41, 0x1234};
    QRandomGenerator generator(5252);
    for (int round = 0; round < 60; ++round) {
        // Adding 1 keeps width, height and units per inch at least 1. This is unlike the "zero
        // units per inch" and "empty frame" rows, so every load here must succeed.
        TMetafileBuilder builder(1 + generator.bounded(2000), 1 + generator.bounded(2000), 1 + generator.bounded(1200));
        for (int i = 0; i < 300; ++i) {
            // Each record gets 0 to 11 parameter words, so counts and indices in the parameters
            // often point past the data.
            std::vector<std::uint16_t> params(generator.bounded(12));
            for (auto& word : params) {
                // Small values often, so that counts and indices hit edges.
                word = static_cast<std::uint16_t>(generator.bounded(3) == 0 ? generator.bounded(8)
                                                                            : generator.bounded(65536));
            }
            // The function is picked uniformly from the list, which includes functions the player
            // does not handle.
            builder.Record(functions[generator.bounded(static_cast<int>(std::size(functions)))], params);
        }
        TMetafile metafile;
        QVERIFY(metafile.LoadFromData(builder.Bytes()));
        QImage image(120, 120, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The painter is destroyed at the end of each round, before the next metafile is built.
        QPainter painter(&image);
        metafile.Play(painter, QRectF(10, 10, 100, 100));
    }
}

// Checks the function of every loaded record against PlaysMetafileRecord, not just the records
// that draw something visible.
void TestPictures::everyRecordOfThePicturesIsPlayed() {
    // A record kind missing from the player's table would be skipped without
    // a word, and the picture would lose what that record draws.
    for (int number = 1; number <= 14; ++number) {
        TMetafile picture;
        QVERIFY(LoadTaskPicture(picture, number));
        for (const orvanta::TMetaRecord& record : picture.Records()) {
            QVERIFY2(orvanta::PlaysMetafileRecord(record.function),
                     qPrintable(QStringLiteral("picture %1, record 0x%2")
                                    .arg(number)
                                    .arg(record.function, 4, 16, QLatin1Char('0'))));
        }
    }
    // Shows that PlaysMetafileRecord can return false, so the loop above is not passing because
    // every function is accepted.
    QVERIFY(!orvanta::PlaysMetafileRecord(0x0B41));  // a bitmap record the pictures do not use
}

void TestPictures::imageListHasNineteenIconsWithPurpleTransparent() {
    TImageList images;
    QVERIFY(images.Load());
    QCOMPARE(images.Count(), 19);
    QCOMPARE(images.Width(), 16);
    QCOMPARE(images.Height(), 16);

    orvanta::InitUiResources();
    // The strip is read straight from the resource to serve as the reference. 304 pixels is 19
    // icons of 16 pixels.
    const QImage strip(QStringLiteral(":/ZADIMGS.bmp"));
    QCOMPARE(strip.size(), QSize(304, 16));
    QCOMPARE(strip.colorCount(), 16);
    for (int i = 0; i < images.Count(); ++i) {
        const QImage icon = images.Pixmap(i).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(16, 16));
        QVERIFY(!images.Icon(i).isNull());
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Only the low 24 bits are compared, so the strip's own alpha does not matter. A
                // purple pixel must become fully transparent.
                const bool purple = (strip.pixel(16 * i + x, y) & 0xFFFFFF) == 0x800080;
                QCOMPARE(qAlpha(icon.pixel(x, y)), purple ? 0 : 255);
                if (!purple) {
                    ++opaque;
                    // Every other pixel must keep the strip's exact colour at full alpha. Icon i
                    // starts at x = 16 × i in the strip.
                    QCOMPARE(icon.pixel(x, y), strip.pixel(16 * i + x, y));
                }
            }
        // At least 12 opaque pixels out of 256 rules out an icon cut from the wrong place that is
        // almost all purple.
        QVERIFY2(opaque >= 12, qPrintable(QStringLiteral("icon %1 is nearly empty").arg(i)));
    }
    // Indices below zero and at Count() or above give null pixmaps and icons rather than reading
    // outside the strip.
    QVERIFY(images.Pixmap(-1).isNull());
    QVERIFY(images.Pixmap(19).isNull());
    QVERIFY(images.Icon(19).isNull());
}

void TestPictures::imageListRejectsAStripOfAnotherSize() {
    TImageList images;
    QVERIFY(images.Load());
    // 320 pixels would be 20 icons instead of 19, so the size check rejects it.
    QImage wide(320, 16, QImage::Format_RGB32);
    wide.fill(Qt::white);
    QVERIFY(!images.LoadFromImage(wide));
    // A rejected strip also drops the 19 icons loaded before it.
    QCOMPARE(images.Count(), 0);
    QVERIFY(!images.LoadFromImage(QImage()));
}

QTEST_MAIN(TestPictures)
#include "pictures_test.moc"
