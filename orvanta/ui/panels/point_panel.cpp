/*
 * Builds point 1's rows directly in the panel, and point 2's rows in the child Pnt2Pnl, which is
 * docked at the bottom through a TDockLayout. Two arrow buttons copy one point into the other.
 * Every coordinate field reports its text changes to LatEdtChange, which parses the text as a
 * latitude or a longitude by the parity of the field's Tag and emits ValidityChanged. Text written
 * by code (copies, format changes, pastes, history entries and computed points) goes through
 * SetCoordText, so the same check runs even when the text is unchanged. The hemisphere list of a
 * field is found by HemisphereList.
 */
#include "ui/panels/point_panel.h"

#include <algorithm>
#include <memory>

#include <QComboBox>
#include <QToolButton>

#include "tasks/field_items.h"
#include "ui/main_window/dock_layout.h"
#include "ui/main_window/window_controls.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/fonts.h"
#include "values/coord_mask.h"
#include "values/entered_coord.h"
#include "values/geo_point.h"
#include "values/hemisphere_letters.h"
#include "values/point_copy.h"

namespace orvanta {

namespace {

// A hemisphere list's item in the letter language: Russian or Latin capital.
QString HemisphereItem(THemisphere hemisphere, bool latin) {
    const THemisphereLetters& letters = LettersOf(hemisphere);
    // Picks the Latin letters or the Cyrillic capital for the hemisphere from LettersOf.
    const std::string_view item = latin ? letters.latin : letters.cyrillicCapital;
    // A string_view need not end in a NUL, so its size is passed explicitly.
    return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
}

// Height of the point 2 panel, pixels.
constexpr int kPoint2Height = 64;

// Names, tags and hints of a point's two rows (point 1 or point 2).
struct TPointRows {
    // Object names of the point's picture, labels, edits and lists. latTag and lonTag are the
    // edits' tags: 0 and 1 for point 1, 2 and 3 for point 2.
    const char* image;
    const char* imageFile;
    const char* imageHint;
    const char* latLabel;
    const char* latEdit;
    int latTag;
    const char* latHint;
    const char* nsList;
    const char* lonLabel;
    const char* lonEdit;
    int lonTag;
    const char* lonHint;
    const char* weList;
};

// The fields a point's rows are made of.
struct TPointFields {
    // Only the edits and lists are returned; the picture and labels stay owned by their parent
    // widget.
    TFieldEdit* lat;
    QComboBox* ns;
    TFieldEdit* lon;
    QComboBox* we;
};

// The picture, the latitude row at y 4 and the longitude row at y 33 of a point.
TPointFields MakePointRows(QWidget* panel, const TPointRows& rows) {
    // The picture and labels are parented to `panel` and not kept. Their positions are relative to
    // `panel`, so point 2's rows sit inside Pnt2Pnl.
    MakeFieldImage(panel, rows.image, QPixmap(QString::fromLatin1(rows.imageFile)), QRect(3, 20, 18, 19),
                   QString::fromUtf8(rows.imageHint));
    // Value-initialised, so every pointer is null until the rows below are made.
    TPointFields fields{};
    MakeFieldLabel(panel, rows.latLabel, QStringLiteral("ш"), kRowTop1);
    fields.lat = MakeEdit(panel, rows.latEdit, rows.latTag, QRect(45, kRowTop1, 146, kRowHeight),
                          QString::fromUtf8(rows.latHint));
    fields.ns = MakeCombo(panel, rows.nsList, kNorthSouthItems, QRect(191, kRowTop1, 43, kRowHeight),
                          QStringLiteral("Север/Юг"));
    MakeFieldLabel(panel, rows.lonLabel, QStringLiteral("д"), kRowTop2);
    fields.lon = MakeEdit(panel, rows.lonEdit, rows.lonTag, QRect(45, kRowTop2, 146, kRowHeight),
                          QString::fromUtf8(rows.lonHint));
    fields.we = MakeCombo(panel, rows.weList, kWestEastItems, QRect(191, kRowTop2, 43, kRowHeight),
                          QStringLiteral("Запад/Восток"));
    return fields;
}

// A flat arrow button that copies one point into the other.
QToolButton* MakeCopyButton(QWidget* panel, const char* name, QRect geometry, const QIcon& glyph, const QString& hint) {
    auto* button = Named(new QToolButton(panel), name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    button->setIcon(glyph);
    button->setToolTip(hint);
    // NoFocus keeps a click on the arrow from taking the keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The coordinate value for a field's Tag: latitude when even.
std::unique_ptr<CGeoPnt> CoordinateFor(int tag) {
    // Tags 0 and 2 give a latitude and tags 1 and 3 a longitude. A negative odd tag gives -1 here
    // and so also yields a longitude.
    if (tag % 2 == 0) {
        return std::make_unique<CPntLat>();
    }
    return std::make_unique<CPntLon>();
}

// toStdString gives the text as UTF-8.
std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

TPointPanel::TPointPanel(QWidget* column) : QWidget(column) {
    setObjectName(QStringLiteral("Pnt1Pnl"));
    // 126 pixels holds both points; ShowPoint2 sets the height used later.
    resize(kColumnWidth, 126);
    setFont(MonoFont(16));
    auto* inside = new TDockLayout(this);

    const TPointFields point1 =
        MakePointRows(this, {"Image1", ":/glyphs/point1.png", "Координаты первой точки", "Label1", "LatEdt", 0,
                             "Широта 1-ой точки", "NSLst", "Label2", "LonEdt", 1, "Долгота 1-ой точки", "WELst"});
    LatEdt = point1.lat;
    NSLst = point1.ns;
    LonEdt = point1.lon;
    WELst = point1.we;
    LL12 = MakeCopyButton(this, "LL12", QRect(3, 43, 17, 17), Glyph("arrow_down"), QStringLiteral("Скопировать вниз"));
    // The down arrow belongs to point 1 and passes tag 1.
    connect(LL12, &QToolButton::clicked, this, [this] { LL12Click(1); });

    Pnt2Pnl = Named(new QWidget(this), "Pnt2Pnl");
    Pnt2Pnl->resize(kColumnWidth, kPoint2Height);
    // Docking places Pnt2Pnl under point 1's rows, and its rows reuse kRowTop1 and kRowTop2
    // relative to it.
    inside->AddDocked(Pnt2Pnl, TDock::Bottom);
    const TPointFields point2 =
        MakePointRows(Pnt2Pnl, {"Image2", ":/glyphs/point2.png", "Координаты второй точки", "Label4", "Lat2Edt", 2,
                                "Широта 2-ой точки", "NS2Lst", "Label5", "Lon2Edt", 3, "Долгота 2-ой точки", "WE2Lst"});
    Lat2Edt = point2.lat;
    NS2Lst = point2.ns;
    Lon2Edt = point2.lon;
    WE2Lst = point2.we;
    LL21 = MakeCopyButton(Pnt2Pnl, "LL21", QRect(3, 2, 17, 18), Glyph("arrow_up"), QStringLiteral("Скопировать вверх"));
    // LL21 lives inside Pnt2Pnl, so it hides with point 2. It passes tag 2 to copy up.
    connect(LL21, &QToolButton::clicked, this, [this] { LL12Click(2); });

    // The order matches tags 0 to 3 and the order Fields() promises.
    fields_ = {LatEdt, LonEdt, Lat2Edt, Lon2Edt};
    for (TFieldEdit* field : fields_) {
        connect(field, &QLineEdit::textChanged, this, [this, field] { LatEdtChange(field); });
    }
}

TFieldEdit* TPointPanel::Field(TEditId edit) const {
    switch (edit) {
        case TEditId::LatEdt: return LatEdt;
        case TEditId::LonEdt: return LonEdt;
        case TEditId::Lat2Edt: return Lat2Edt;
        case TEditId::Lon2Edt: return Lon2Edt;
        default: return nullptr;
    }
}

QComboBox* TPointPanel::Combo(TChoiceId choice) const {
    switch (choice) {
        case TChoiceId::NSLst: return NSLst;
        case TChoiceId::WELst: return WELst;
        case TChoiceId::NS2Lst: return NS2Lst;
        case TChoiceId::WE2Lst: return WE2Lst;
        default: return nullptr;
    }
}

bool TPointPanel::Owns(const TFieldEdit* field) const {
    // A linear search over the four fields.
    return std::find(fields_.begin(), fields_.end(), field) != fields_.end();
}

QComboBox* TPointPanel::HemisphereList(const TFieldEdit* field) const {
    // Any field other than the first three, including a foreign one, yields WE2Lst, so callers
    // pass only the panel's own fields.
    return field == LatEdt ? NSLst : field == LonEdt ? WELst : field == Lat2Edt ? NS2Lst : WE2Lst;
}

void TPointPanel::ShowPoint2(bool shown, int height) {
    Pnt2Pnl->setVisible(shown);
    // LL12 copies into point 2, so it is hidden along with it. LL21 hides with Pnt2Pnl.
    LL12->setVisible(shown);
    resize(width(), height);
}

void TPointPanel::SetCoordText(TFieldEdit* field, const std::string& text) {
    // A text the mask cannot hold (a pasted word) is shown as it is, not as zeros.
    field->SetCoordText(QString::fromStdString(text));
    // A text equal to the old one emits no change; the validity must follow anyway.
    LatEdtChange(field);
}

void TPointPanel::LatEdtChange(TFieldEdit* field) {
    const std::unique_ptr<CGeoPnt> value = CoordinateFor(field->Tag());
    // The full edit text is parsed, and only TParseResult::Valid counts as valid; every other
    // result marks the field invalid.
    field->SetValid(value->Parse(Utf8(field->FullEditText())) == TParseResult::Valid);
    emit ValidityChanged();
}

void TPointPanel::LL12Click(int tag) {
    // Tag 1 copies point 1 into point 2; any other tag copies point 2 into point 1.
    const bool down = tag == 1;
    TFieldEdit* latFrom = down ? LatEdt : Lat2Edt;
    TFieldEdit* lonFrom = down ? LonEdt : Lon2Edt;
    QComboBox* nsFrom = down ? NSLst : NS2Lst;
    QComboBox* weFrom = down ? WELst : WE2Lst;
    // The texts are copied through SetCoordText so the target fields are re-checked. The list
    // indices are copied as they are, because both points' lists hold the same items.
    SetCoordText(down ? Lat2Edt : LatEdt, Utf8(latFrom->FullEditText()));
    SetCoordText(down ? Lon2Edt : LonEdt, Utf8(lonFrom->FullEditText()));
    (down ? NS2Lst : NSLst)->setCurrentIndex(nsFrom->currentIndex());
    (down ? WE2Lst : WELst)->setCurrentIndex(weFrom->currentIndex());
}

void TPointPanel::ApplyFormat(const TCoordFormat& format) {
    // The masks are built once per call: true for latitude, false for longitude.
    const QString latMask = QString::fromStdString(ToQtInputMask(BuildCoordMask(format, true)));
    const QString lonMask = QString::fromStdString(ToQtInputMask(BuildCoordMask(format, false)));
    for (TFieldEdit* field : fields_) {
        // The text is read before the mask changes, so it is parsed in the format it was entered
        // in.
        const std::string oldText = Utf8(field->FullEditText());
        const bool latitude = field->Tag() % 2 == 0;
        field->SetCoordMask(latitude ? latMask : lonMask);
        const std::unique_ptr<CGeoPnt> value = CoordinateFor(field->Tag());
        // A value that parses is re-printed in the new format. Any other text is written back
        // unchanged, so what was typed is kept.
        if (value->Parse(oldText) == TParseResult::Valid) {
            SetCoordText(field, value->FormatText(format, false));
        } else {
            SetCoordText(field, oldText);
        }
    }
}

void TPointPanel::SetHemisphereItems(bool latin) {
    for (QComboBox* combo : {NSLst, NS2Lst}) {
        for (int index = 0; index < 2; ++index) {
            // Only the first two items are renamed, in the order of kNorthSouthHemispheres and
            // kWestEastHemispheres.
            combo->setItemText(index, HemisphereItem(kNorthSouthHemispheres[std::size_t(index)], latin));
        }
    }
    for (QComboBox* combo : {WELst, WE2Lst}) {
        for (int index = 0; index < 2; ++index) {
            combo->setItemText(index, HemisphereItem(kWestEastHemispheres[std::size_t(index)], latin));
        }
    }
}

void TPointPanel::PasteCoordinate(TFieldEdit* field, const std::string& pasted, const TCoordFormat& format) {
    // The coordinate is read as a latitude for an even Tag and as a longitude for an odd one.
    const TEnteredCoordinate entered = ReadEnteredCoordinate(pasted, field->Tag() % 2 == 0, format);
    if (!entered.reads) {
        // Text that cannot be read is kept as pasted, and SetCoordText marks it by its own parse.
        SetCoordText(field, pasted);
        return;
    }
    SetCoordText(field, entered.fieldText);
    // A text that names its hemisphere sets the list too: the digits alone
    // would stand for the mirrored point.
    if (entered.negative) {
        // When the text names no hemisphere, the list keeps its current item.
        SetHemisphere(field, *entered.negative);
    }
}

void TPointPanel::ApplyHistoryEntry(TFieldEdit* field, const std::string& entry, const TCoordFormat& format) {
    const TEnteredCoordinate entered = ReadEnteredCoordinate(entry, field->Tag() % 2 == 0, format);
    // Unlike a paste, an entry that cannot be read leaves the field and the list untouched.
    if (!entered.reads) {
        return;
    }
    SetCoordText(field, entered.fieldText);
    // An entry without a hemisphere counts as north or east, so the list is always set.
    SetHemisphere(field, entered.negative.value_or(false));
}

void TPointPanel::SetHemisphere(const TFieldEdit* field, bool southOrWest) {
    // South (latitude) and east (longitude) are the second items.
    const bool latitude = field->Tag() % 2 == 0;
    // For a latitude, south (true) gives item 1 and north gives item 0. For a longitude the flag
    // is inverted: west (true) gives item 0 and east gives item 1.
    const bool secondItem = latitude ? southOrWest : !southOrWest;
    HemisphereList(field)->setCurrentIndex(secondItem ? 1 : 0);
}

std::string TPointPanel::SetPoint(int tag, const std::string& latText, const std::string& lonText,
                                  const TCoordFormat& format) {
    // Both texts are checked before any field is touched, so a failure leaves both coordinates as
    // they were.
    const TPointCopyCheck check = CheckPointCopy(latText, lonText, format);
    if (!check.copy) {
        return check.message;
    }
    // Tag 0 fills point 1; any other tag fills point 2.
    const bool point1 = tag == 0;
    SetCoordText(point1 ? LatEdt : Lat2Edt, check.copy->latText);
    (point1 ? NSLst : NS2Lst)->setCurrentIndex(check.copy->south ? 1 : 0);
    SetCoordText(point1 ? LonEdt : Lon2Edt, check.copy->lonText);
    (point1 ? WELst : WE2Lst)->setCurrentIndex(check.copy->east ? 1 : 0);
    // An empty text means both coordinates were set.
    return {};
}

}  // namespace orvanta
