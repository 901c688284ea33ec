// Fuzz target of the metafile player: loading any bytes and playing what
// loaded onto a small image.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_checks.h"
#include "ui/pictures/metafile.h"

using namespace orvanta;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text drawing needs the fonts of a GUI application; no display is used.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string text(reinterpret_cast<const char*>(data), size);
    TMetafile picture;
    const bool loaded = picture.LoadFromData(bytes);
    fuzz::Require(loaded == !picture.Empty(), "a picture loads with records or not at all", text);
    if (!loaded) {
        fuzz::Require(picture.UnitsPerInch() == 0 && picture.Frame().isNull(), "a failed load keeps no frame", text);
        return 0;
    }
    fuzz::Require(picture.Width() > 0 && picture.Height() > 0 && picture.UnitsPerInch() > 0,
                  "a loaded picture has a frame and a scale", text);

    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.Play(painter, QRectF(2, 2, 60, 44));
    painter.end();
    picture.Texts();
    // Render makes an image only of a size it can afford (8192 pixels a side).
    const QSize renderSize = picture.RenderSize(96);
    fuzz::Require(renderSize.isEmpty() || (renderSize.width() <= 8192 && renderSize.height() <= 8192),
                  "a rendered picture has an affordable size", text);
    if (!renderSize.isEmpty() && renderSize.width() <= 256 && renderSize.height() <= 256)
        fuzz::Require(picture.Render(96).size() == renderSize, "Render makes its RenderSize", text);
    return 0;
}
