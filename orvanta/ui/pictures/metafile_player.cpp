#include "ui/pictures/metafile_player.h"

#include "values/text_utf8.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

namespace orvanta {

namespace {

// The metric-compatible Linux fonts that stand in for a Windows face.
QStringList StandInFamilies(const QString& face) {
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("Liberation Sans")};
    }
    if (face.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("Liberation Serif")};
    }
    if (face.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("Liberation Mono")};
    }
    return {};
}

// Object table and saved-state limits while playing.
constexpr std::size_t kMaxObjects = 1024;
constexpr std::size_t kMaxSavedStates = 64;

constexpr int kMmIsotropic = 7;
constexpr int kBkOpaque = 2;
constexpr int kPsNull = 5;
constexpr int kBsNull = 1;
constexpr int kRussianCharset = 204;
constexpr int kTaUpdateCp = 1;
constexpr int kTaHorizontalMask = 6;
constexpr int kTaRight = 2;
constexpr int kTaCenter = 6;
constexpr int kTaVerticalMask = 24;
constexpr int kTaBottom = 8;
constexpr int kTaBaseline = 24;
constexpr int kEtoOpaque = 2;
constexpr int kEtoClipped = 4;

std::int16_t Signed(std::uint16_t word) { return static_cast<std::int16_t>(word); }

// `count` bytes stored in the words from `first` on, low byte first.
std::string BytesOf(const std::vector<std::uint16_t>& words, std::size_t first, std::size_t count) {
    std::string bytes;
    bytes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t word = words[first + i / 2];
        bytes.push_back(static_cast<char>(i % 2 == 0 ? word & 0xFF : word >> 8));
    }
    return bytes;
}

QColor ColorOf(std::uint16_t low, std::uint16_t high) { return QColor(low & 0xFF, low >> 8, high & 0xFF); }

struct TLogPen {
    int style = 0;
    int width = 0;  // logical units; 0 is one device pixel
    QColor color = Qt::black;
};

struct TLogBrush {
    int style = 0;
    QColor color = Qt::white;
};

struct TLogFont {
    int height = 0;      // logical units; negative: character height
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 0;
    QString face;
};

// An object the player keeps but does not draw with (palette, region, ...).
struct TOtherObject {};

using TObject = std::variant<std::monostate, TLogPen, TLogBrush, TLogFont, TOtherObject>;

// The device context state that SaveDC and RestoreDC keep.
struct TDcState {
    QPointF windowOrg;
    QPointF windowExt;
    int mapMode = 0;
    TLogPen pen;
    TLogBrush brush;
    TLogFont font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    int bkMode = kBkOpaque;
    int textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position;  // logical units
};

// Plays the records of one metafile onto one painter.
class TPlayer {
public:
    using Params = std::vector<std::uint16_t>;

    // texts: when given, every text drawn is also appended there.
    TPlayer(QPainter& painter, const QRectF& target, const QRect& frame, QStringList* texts = nullptr)
        : painter_(painter), target_(target), texts_(texts) {
        state_.windowOrg = frame.topLeft();
        state_.windowExt = QPointF(frame.width(), frame.height());
    }

    void Play(const TMetaRecord& record);
    // Whether the record table has a handler for this record function.
    static bool Plays(std::uint16_t function);

private:
    // Logical to device mapping of the current window onto the target, as
    // the platform does it: device = target origin + (logical - window
    // origin) * target size / window extent. A negative extent turns the
    // axis round (y up with the window origin at the top). The isotropic
    // mode uses the smaller of the two scales for both axes.
    double ScaleX() const {
        const double sx = target_.width() / state_.windowExt.x();
        return state_.mapMode == kMmIsotropic ? std::copysign(IsotropicScale(), sx) : sx;
    }
    double ScaleY() const {
        const double sy = target_.height() / state_.windowExt.y();
        return state_.mapMode == kMmIsotropic ? std::copysign(IsotropicScale(), sy) : sy;
    }
    double IsotropicScale() const {
        return std::min(std::abs(target_.width() / state_.windowExt.x()),
                        std::abs(target_.height() / state_.windowExt.y()));
    }
    QPointF Map(double x, double y) const {
        return target_.topLeft() +
               QPointF((x - state_.windowOrg.x()) * ScaleX(), (y - state_.windowOrg.y()) * ScaleY());
    }
    QRectF MapRect(const Params& p, std::size_t first) const {
        // Rectangles are stored bottom, right, top, left.
        const QPointF a = Map(Signed(p[first + 3]), Signed(p[first + 2]));
        const QPointF b = Map(Signed(p[first + 1]), Signed(p[first]));
        return QRectF(a, b).normalized();
    }
    double LengthScale() const { return (std::abs(ScaleX()) + std::abs(ScaleY())) / 2; }
    bool Flipped() const { return (ScaleX() < 0) != (ScaleY() < 0); }

    void UsePen(bool forLines = true);
    void UseBrush();
    QFont DeviceFont() const;
    QString DecodeText(const std::string& bytes) const;

    void CreateObject(TObject object);
    void SelectObject(std::size_t index);
    void DeleteObject(std::size_t index);

    void DrawPoints(const Params& p, bool closed);
    void DrawPolyPolygon(const Params& p);
    void DrawArcFamily(const Params& p, std::uint16_t function);
    void DrawText(double x, double y, const QString& text, const std::optional<QRectF>& opaque);
    void TextOutRecord(const Params& p);
    void ExtTextOutRecord(const Params& p);

    // One handler a record kind: the record table below says which.
    void SetWindowOrg(const Params& p);
    void SetWindowExt(const Params& p);
    void SetMapMode(const Params& p);
    void SetBkMode(const Params& p);
    void SetBkColor(const Params& p);
    void SetTextColor(const Params& p);
    void SetTextAlign(const Params& p);
    void SetPolyFillMode(const Params& p);
    void SaveDc(const Params& p);
    void RestoreDc(const Params& p);
    void CreatePenIndirect(const Params& p);
    void CreateBrushIndirect(const Params& p);
    void CreateFontIndirect(const Params& p);
    void CreateOtherObject(const Params& p);
    void SelectObjectRecord(const Params& p);
    void DeleteObjectRecord(const Params& p);
    void MoveTo(const Params& p);
    void LineTo(const Params& p);
    void Polyline(const Params& p);
    void Polygon(const Params& p);
    void Rectangle(const Params& p);
    void RoundRect(const Params& p);
    void Ellipse(const Params& p);
    void Arc(const Params& p);
    void Pie(const Params& p);
    void Chord(const Params& p);

    struct TRecordHandler {
        std::uint16_t function;
        void (TPlayer::*play)(const Params&);
    };
    static const TRecordHandler kRecordHandlers[];

    QPainter& painter_;
    QRectF target_;
    QStringList* texts_;
    TDcState state_;
    std::vector<TObject> objects_;
    std::vector<TDcState> saved_;
};

void TPlayer::UsePen(bool forLines) {
    const TLogPen& logPen = state_.pen;
    if ((logPen.style & 0x0F) == kPsNull) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    const double width = logPen.width <= 0 ? 1.0 : std::max(1.0, logPen.width * LengthScale());
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine};
    const int style = logPen.style & 0x0F;
    QPen pen(logPen.color, width, style < 5 ? kStyles[style] : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!forLines) pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void TPlayer::UseBrush() {
    if (state_.brush.style == kBsNull)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(QBrush(state_.brush.color));
}

QFont TPlayer::DeviceFont() const {
    const TLogFont& logFont = state_.font;
    QFont font;
    // Metric-compatible stand-ins for the Windows faces come first: a face
    // that no installed font has would make the font database search its
    // fallback fonts before it tries the stand-ins.
    QStringList families = StandInFamilies(logFont.face);
    if (!logFont.face.isEmpty()) families << logFont.face;
    families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    font.setFamilies(families);
    // The pictures' texts are Latin and Cyrillic, which the stand-ins hold:
    // no search for fallback fonts to merge.
    font.setStyleStrategy(QFont::NoFontMerging);
    double pixels = logFont.height == 0 ? 12.0 : std::abs(logFont.height) * std::abs(ScaleY());
    // A positive height is the cell height (ascent + descent); Arial's
    // character height is about 0.9 of it.
    if (logFont.height > 0) pixels *= 0.9;
    font.setPixelSize(std::clamp(static_cast<int>(std::lround(pixels)), 1, 2000));
    font.setWeight(logFont.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(logFont.italic);
    font.setUnderline(logFont.underline);
    font.setStrikeOut(logFont.strikeOut);
    return font;
}

QString TPlayer::DecodeText(const std::string& bytes) const {
    if (state_.font.charset == kRussianCharset || state_.font.charset == 1 /* default */)
        return QString::fromStdString(Cp1251ToUtf8(bytes));
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void TPlayer::CreateObject(TObject object) {
    // The new object takes the lowest free slot, as the format requires.
    for (TObject& slot : objects_) {
        if (std::holds_alternative<std::monostate>(slot)) {
            slot = std::move(object);
            return;
        }
    }
    if (objects_.size() < kMaxObjects) objects_.push_back(std::move(object));
}

void TPlayer::SelectObject(std::size_t index) {
    if (index >= objects_.size()) return;
    const TObject& object = objects_[index];
    if (const auto* pen = std::get_if<TLogPen>(&object)) state_.pen = *pen;
    if (const auto* brush = std::get_if<TLogBrush>(&object)) state_.brush = *brush;
    if (const auto* font = std::get_if<TLogFont>(&object)) state_.font = *font;
}

void TPlayer::DeleteObject(std::size_t index) {
    if (index < objects_.size()) objects_[index] = std::monostate{};
}

void TPlayer::DrawPoints(const Params& p, bool closed) {
    if (p.empty()) return;
    const int count = Signed(p[0]);
    if (count <= 0 || p.size() < 1 + 2 * static_cast<std::size_t>(count)) return;
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon << Map(Signed(p[1 + 2 * i]), Signed(p[2 + 2 * i]));
    if (closed) {
        UsePen(false);
        UseBrush();
        painter_.drawPolygon(polygon, state_.fillRule);
    } else {
        UsePen();
        painter_.drawPolyline(polygon);
    }
}

void TPlayer::DrawPolyPolygon(const Params& p) {
    if (p.empty()) return;
    const std::size_t polygons = p[0];
    if (p.size() < 1 + polygons) return;
    std::size_t next = 1 + polygons;
    QPainterPath path;
    path.setFillRule(state_.fillRule);
    for (std::size_t i = 0; i < polygons; ++i) {
        const std::size_t count = p[1 + i];
        if (p.size() < next + 2 * count) return;
        QPolygonF polygon;
        for (std::size_t k = 0; k < count; ++k) polygon << Map(Signed(p[next + 2 * k]), Signed(p[next + 2 * k + 1]));
        next += 2 * count;
        if (!polygon.isEmpty()) {
            polygon << polygon.first();
            path.addPolygon(polygon);
        }
    }
    UsePen(false);
    UseBrush();
    painter_.drawPath(path);
}

void TPlayer::DrawArcFamily(const Params& p, std::uint16_t function) {
    if (p.size() < 8) return;
    const QRectF rect = MapRect(p, 4);
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const QPointF centre = rect.center();
    // The radials through the start and end points give the angles; Qt
    // measures ellipse angles along the stretched circle, so undo the
    // stretch before taking the angle.
    auto angleOf = [&](std::uint16_t x, std::uint16_t y) {
        const QPointF point = Map(Signed(x), Signed(y));
        const double ux = (point.x() - centre.x()) / rect.width();
        const double uy = (centre.y() - point.y()) / rect.height();
        return std::atan2(uy, ux) * 180.0 / std::numbers::pi;
    };
    double start = angleOf(p[3], p[2]);
    double end = angleOf(p[1], p[0]);
    if (Flipped()) std::swap(start, end);
    double span = std::fmod(end - start + 720.0, 360.0);
    if (span <= 0.0) span = 360.0;
    const int start16 = static_cast<int>(std::lround(start * 16));
    const int span16 = static_cast<int>(std::lround(span * 16));
    if (function == kMetaArc) {
        UsePen();
        painter_.drawArc(rect, start16, span16);
        return;
    }
    UsePen(false);
    UseBrush();
    if (function == kMetaPie)
        painter_.drawPie(rect, start16, span16);
    else
        painter_.drawChord(rect, start16, span16);
}

void TPlayer::DrawText(double x, double y, const QString& text, const std::optional<QRectF>& opaque) {
    if (texts_ != nullptr) texts_->append(text);
    const QFont font = DeviceFont();
    const QFontMetricsF metrics(font, painter_.device());
    const bool updateCp = (state_.textAlign & kTaUpdateCp) != 0;
    const QPointF anchor = updateCp ? Map(state_.position.x(), state_.position.y()) : Map(x, y);
    const double width = metrics.horizontalAdvance(text);

    double dx = 0;
    switch (state_.textAlign & kTaHorizontalMask) {
        case kTaCenter: dx = -width / 2; break;
        case kTaRight: dx = -width; break;
        default: break;
    }
    double dy = metrics.ascent();
    switch (state_.textAlign & kTaVerticalMask) {
        case kTaBaseline: dy = 0; break;
        case kTaBottom: dy = -metrics.descent(); break;
        default: break;
    }

    painter_.save();
    painter_.translate(anchor);
    if (state_.font.escapement != 0) painter_.rotate(-state_.font.escapement / 10.0);
    if (opaque) {
        painter_.save();
        painter_.resetTransform();
        painter_.fillRect(*opaque, state_.bkColor);
        painter_.restore();
    }
    if (state_.bkMode == kBkOpaque)
        painter_.fillRect(QRectF(dx, dy - metrics.ascent(), width, metrics.height()), state_.bkColor);
    painter_.setFont(font);
    painter_.setPen(state_.textColor);
    painter_.drawText(QPointF(dx, dy), text);
    painter_.restore();

    if (updateCp && std::abs(ScaleX()) > 0) state_.position.rx() += width / ScaleX();
}

void TPlayer::TextOutRecord(const Params& p) {
    if (p.empty()) return;
    const int count = Signed(p[0]);
    if (count <= 0) return;
    const std::size_t textWords = (static_cast<std::size_t>(count) + 1) / 2;
    if (p.size() < 1 + textWords + 2) return;
    const std::uint16_t y = p[1 + textWords], x = p[2 + textWords];
    DrawText(Signed(x), Signed(y), DecodeText(BytesOf(p, 1, static_cast<std::size_t>(count))), std::nullopt);
}

void TPlayer::ExtTextOutRecord(const Params& p) {
    if (p.size() < 4) return;
    const int count = Signed(p[2]);
    const std::uint16_t options = p[3];
    std::size_t next = 4;
    std::optional<QRectF> opaque;
    if (options & (kEtoOpaque | kEtoClipped)) {
        if (p.size() < next + 4) return;
        // This rectangle is stored left, top, right, bottom.
        const QRectF rect =
            QRectF(Map(Signed(p[next]), Signed(p[next + 1])), Map(Signed(p[next + 2]), Signed(p[next + 3])))
                .normalized();
        if (options & kEtoOpaque) opaque = rect;
        next += 4;
    }
    if (count <= 0) {
        if (opaque) painter_.fillRect(*opaque, state_.bkColor);
        return;
    }
    if (p.size() < next + (static_cast<std::size_t>(count) + 1) / 2) return;
    DrawText(Signed(p[1]), Signed(p[0]), DecodeText(BytesOf(p, next, static_cast<std::size_t>(count))), opaque);
}

void TPlayer::SetWindowOrg(const Params& p) {
    if (p.size() >= 2) state_.windowOrg = QPointF(Signed(p[1]), Signed(p[0]));
}

void TPlayer::SetWindowExt(const Params& p) {
    if (p.size() >= 2 && Signed(p[0]) != 0 && Signed(p[1]) != 0) state_.windowExt = QPointF(Signed(p[1]), Signed(p[0]));
}

void TPlayer::SetMapMode(const Params& p) {
    if (!p.empty()) state_.mapMode = p[0];
}

void TPlayer::SetBkMode(const Params& p) {
    if (!p.empty()) state_.bkMode = p[0];
}

void TPlayer::SetBkColor(const Params& p) {
    if (p.size() >= 2) state_.bkColor = ColorOf(p[0], p[1]);
}

void TPlayer::SetTextColor(const Params& p) {
    if (p.size() >= 2) state_.textColor = ColorOf(p[0], p[1]);
}

void TPlayer::SetTextAlign(const Params& p) {
    if (!p.empty()) state_.textAlign = p[0];
}

void TPlayer::SetPolyFillMode(const Params& p) {
    if (!p.empty()) state_.fillRule = p[0] == 2 ? Qt::WindingFill : Qt::OddEvenFill;
}

void TPlayer::SaveDc(const Params&) {
    if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
}

void TPlayer::RestoreDc(const Params& p) {
    // A negative number counts back from the last saved state, a positive
    // one names a saved state from the first (1).
    const int which = p.empty() ? -1 : Signed(p[0]);
    const long long keep = which < 0 ? static_cast<long long>(saved_.size()) + which : which - 1;
    if (which != 0 && keep >= 0 && keep < static_cast<long long>(saved_.size())) {
        state_ = saved_[static_cast<std::size_t>(keep)];
        saved_.resize(static_cast<std::size_t>(keep));
    }
}

void TPlayer::CreatePenIndirect(const Params& p) {
    if (p.size() >= 5)
        CreateObject(TLogPen{p[0], Signed(p[1]), ColorOf(p[3], p[4])});
    else
        CreateObject(TOtherObject{});
}

void TPlayer::CreateBrushIndirect(const Params& p) {
    if (p.size() >= 3)
        CreateObject(TLogBrush{p[0], ColorOf(p[1], p[2])});
    else
        CreateObject(TOtherObject{});
}

void TPlayer::CreateFontIndirect(const Params& p) {
    if (p.size() < 9) {
        CreateObject(TOtherObject{});
        return;
    }
    TLogFont font;
    font.height = Signed(p[0]);
    font.escapement = Signed(p[2]);
    font.weight = Signed(p[4]);
    font.italic = (p[5] & 0xFF) != 0;
    font.underline = (p[5] >> 8) != 0;
    font.strikeOut = (p[6] & 0xFF) != 0;
    font.charset = p[6] >> 8;
    // The face name: up to 32 bytes after the fixed fields, ended by 0.
    std::string face = BytesOf(p, 9, std::min<std::size_t>(32, (p.size() - 9) * 2));
    face.resize(std::min(face.size(), face.find('\0')));
    font.face = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    CreateObject(font);
}

void TPlayer::CreateOtherObject(const Params&) { CreateObject(TOtherObject{}); }

void TPlayer::SelectObjectRecord(const Params& p) {
    if (!p.empty()) SelectObject(p[0]);
}

void TPlayer::DeleteObjectRecord(const Params& p) {
    if (!p.empty()) DeleteObject(p[0]);
}

void TPlayer::MoveTo(const Params& p) {
    if (p.size() >= 2) state_.position = QPointF(Signed(p[1]), Signed(p[0]));
}

void TPlayer::LineTo(const Params& p) {
    if (p.size() < 2) return;
    const QPointF to(Signed(p[1]), Signed(p[0]));
    UsePen();
    painter_.drawLine(Map(state_.position.x(), state_.position.y()), Map(to.x(), to.y()));
    state_.position = to;
}

void TPlayer::Polyline(const Params& p) { DrawPoints(p, false); }

void TPlayer::Polygon(const Params& p) { DrawPoints(p, true); }

void TPlayer::Rectangle(const Params& p) {
    if (p.size() < 4) return;
    UsePen(false);
    UseBrush();
    painter_.drawRect(MapRect(p, 0));
}

void TPlayer::RoundRect(const Params& p) {
    if (p.size() < 6) return;
    UsePen(false);
    UseBrush();
    const double rx = std::abs(Signed(p[1]) * ScaleX()) / 2;
    const double ry = std::abs(Signed(p[0]) * ScaleY()) / 2;
    painter_.drawRoundedRect(MapRect(p, 2), rx, ry);
}

void TPlayer::Ellipse(const Params& p) {
    if (p.size() < 4) return;
    UsePen(false);
    UseBrush();
    painter_.drawEllipse(MapRect(p, 0));
}

void TPlayer::Arc(const Params& p) { DrawArcFamily(p, kMetaArc); }

void TPlayer::Pie(const Params& p) { DrawArcFamily(p, kMetaPie); }

void TPlayer::Chord(const Params& p) { DrawArcFamily(p, kMetaChord); }

// Which handler plays which record; records the pictures do not use are not
// here and are skipped.
const TPlayer::TRecordHandler TPlayer::kRecordHandlers[] = {
    {kMetaSetWindowOrg, &TPlayer::SetWindowOrg},
    {kMetaSetWindowExt, &TPlayer::SetWindowExt},
    {kMetaSetMapMode, &TPlayer::SetMapMode},
    {kMetaSetBkMode, &TPlayer::SetBkMode},
    {kMetaSetBkColor, &TPlayer::SetBkColor},
    {kMetaSetTextColor, &TPlayer::SetTextColor},
    {kMetaSetTextAlign, &TPlayer::SetTextAlign},
    {kMetaSetPolyFillMode, &TPlayer::SetPolyFillMode},
    {kMetaSaveDc, &TPlayer::SaveDc},
    {kMetaRestoreDc, &TPlayer::RestoreDc},
    {kMetaCreatePenIndirect, &TPlayer::CreatePenIndirect},
    {kMetaCreateBrushIndirect, &TPlayer::CreateBrushIndirect},
    {kMetaCreateFontIndirect, &TPlayer::CreateFontIndirect},
    {kMetaCreatePalette, &TPlayer::CreateOtherObject},
    {kMetaCreatePatternBrush, &TPlayer::CreateOtherObject},
    {kMetaDibCreatePatternBrush, &TPlayer::CreateOtherObject},
    {kMetaCreateRegion, &TPlayer::CreateOtherObject},
    {kMetaSelectObject, &TPlayer::SelectObjectRecord},
    {kMetaDeleteObject, &TPlayer::DeleteObjectRecord},
    {kMetaMoveTo, &TPlayer::MoveTo},
    {kMetaLineTo, &TPlayer::LineTo},
    {kMetaPolyline, &TPlayer::Polyline},
    {kMetaPolygon, &TPlayer::Polygon},
    {kMetaPolyPolygon, &TPlayer::DrawPolyPolygon},
    {kMetaRectangle, &TPlayer::Rectangle},
    {kMetaRoundRect, &TPlayer::RoundRect},
    {kMetaEllipse, &TPlayer::Ellipse},
    {kMetaArc, &TPlayer::Arc},
    {kMetaPie, &TPlayer::Pie},
    {kMetaChord, &TPlayer::Chord},
    {kMetaTextOut, &TPlayer::TextOutRecord},
    {kMetaExtTextOut, &TPlayer::ExtTextOutRecord},
};

void TPlayer::Play(const TMetaRecord& record) {
    for (const TRecordHandler& handler : kRecordHandlers) {
        if (handler.function == record.function) {
            (this->*handler.play)(record.params);
            return;
        }
    }
}

bool TPlayer::Plays(std::uint16_t function) {
    for (const TRecordHandler& handler : kRecordHandlers) {
        if (handler.function == function) return true;
    }
    return false;
}

}  // namespace

bool PlaysMetafileRecord(std::uint16_t function) { return TPlayer::Plays(function); }

void PlayMetafileRecords(const std::vector<TMetaRecord>& records, const QRect& frame, QPainter& painter,
                         const QRectF& target, QStringList* texts) {
    TPlayer player(painter, target, frame, texts);
    for (const TMetaRecord& record : records) player.Play(record);
}

}  // namespace orvanta
