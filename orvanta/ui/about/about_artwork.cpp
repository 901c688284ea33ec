#include "ui/about/about_artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace orvanta {

namespace {

QPixmap TransparentPixmap(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QFont PictureFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QPixmap MakeLogoPicture() {
    // Soft steel-blue tile with two breeze waves and the maker's name, so
    // that navy, black and white credit lines all stay readable over it.
    constexpr int kWidth = 131;
    constexpr int kHeight = 70;
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(QColor(142, 164, 196));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 182, 212), 5, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const double baseY = 18.0 + row * 30.0;
        wave.moveTo(-4, baseY);
        for (int x = -4; x <= kWidth + 4; x += 2) wave.lineTo(x, baseY + 5.0 * std::sin(x * 2.0 * M_PI / kWidth * 2.0));
        painter.drawPath(wave);
    }
    painter.setPen(QColor(126, 148, 182));
    painter.setFont(PictureFont(12, true));
    painter.drawText(QRect(0, 0, kWidth, kHeight), Qt::AlignCenter, QStringLiteral("Бризель"));
    return pixmap;
}

QPixmap MakeNamePicture() {
    constexpr int kWidth = 97;
    constexpr int kHeight = 15;
    QPixmap pixmap = TransparentPixmap(kWidth, kHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = PictureFont(13, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRect(0, 0, kWidth, kHeight), Qt::AlignCenter, QStringLiteral("БРИЗЕЛЬ"));
    return pixmap;
}

QPixmap MakeEmblemPicture() {
    // A shield with an eight-pointed compass star.
    constexpr int kWidth = 76;
    constexpr int kHeight = 97;
    QPixmap pixmap = TransparentPixmap(kWidth, kHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath shield;
    shield.moveTo(4, 4);
    shield.lineTo(72, 4);
    shield.lineTo(72, 52);
    shield.quadTo(72, 80, 38, 94);
    shield.quadTo(4, 80, 4, 52);
    shield.closeSubpath();
    painter.setPen(QPen(QColor(0, 0, 128), 3));
    painter.setBrush(QColor(250, 250, 240));
    painter.drawPath(shield);

    const QPointF centre(38, 44);
    auto star = [&](double radius, double inner, double turn, const QColor& colour) {
        QPolygonF points;
        for (int i = 0; i < 8; ++i) {
            const double angle = turn + i * M_PI / 4.0;
            const double r = i % 2 == 0 ? radius : inner;
            points << centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(points);
    };
    star(24, 6, M_PI / 4.0, QColor(120, 140, 190));
    star(32, 7, 0.0, QColor(200, 0, 0));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawEllipse(centre, 4, 4);
    return pixmap;
}

}  // namespace orvanta
