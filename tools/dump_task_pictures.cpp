// Writes the fourteen task pictures as PNG files for looking at them, each
// at 96 and 192 dots per inch on the window's white, in a thin frame:
//   dump_task_pictures FOLDER   ->  FOLDER/task01_96.png ... task14_192.png
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ui/pictures/metafile.h"
#include "ui/pictures/task_pictures.h"
#include "ui/pictures/ui_resources.h"

namespace {

// Dots per inch the pictures are drawn at.
constexpr int kResolutions[] = {96, 192};
// Room around a picture inside its image, pixels.
constexpr int kBorder = 4;

bool WritePicture(const orvanta::TMetafile& picture, int dpi, const QString& path) {
    const QSize natural = picture.NaturalSize(dpi);
    QImage image(natural + QSize(2 * kBorder, 2 * kBorder), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(220, 220, 255));
    painter.drawRect(image.rect().adjusted(kBorder - 1, kBorder - 1, -kBorder, -kBorder));
    picture.Play(painter, QRectF(QPointF(kBorder, kBorder), QSizeF(natural)));
    painter.end();
    return image.save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dump_task_pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "dump_task_pictures: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    orvanta::InitUiResources();
    for (int number = 1; number <= orvanta::kTaskPictureCount; ++number) {
        orvanta::TMetafile picture;
        if (!orvanta::LoadTaskPicture(picture, number)) {
            std::fprintf(stderr, "dump_task_pictures: picture %d does not load\n", number);
            return 1;
        }
        for (const int dpi : kResolutions) {
            const QString path =
                QStringLiteral("%1/task%2_%3.png").arg(folder).arg(number, 2, 10, QLatin1Char('0')).arg(dpi);
            if (!WritePicture(picture, dpi, path)) {
                std::fprintf(stderr, "dump_task_pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
