// The input fields of the main window: masks, validity colours, copying
// between the points, the field menus and the histories.
#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>

#include "tasks/field_items.h"
#include "values/coord_mask.h"
#include "ui/field_edit.h"
#include "ui/llform.h"
#include "values/angle.h"
#include "values/geo_point.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

constexpr QColor kValidColor(0, 0, 128);    // clNavy
constexpr QColor kInvalidColor(128, 0, 0);  // clMaroon
// Most characters taken from the clipboard into a coordinate field.
constexpr std::size_t kPasteChars = 14;
// Images of the history entries.
constexpr int kImageDistanceEntry = 5;
constexpr int kImageAngleEntry = 6;
constexpr int kImageCoordEntry = 11;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The coordinate value for a field's Tag: latitude when even.
std::unique_ptr<CGeoPnt> CoordinateFor(int tag) {
    if (tag % 2 == 0) {
        return std::make_unique<CPntLat>();
    }
    return std::make_unique<CPntLon>();
}

}  // namespace

bool TLLFrm::IsCoordField(const TFieldEdit* field) const {
    return field == LatEdt || field == LonEdt || field == Lat2Edt || field == Lon2Edt;
}

void TLLFrm::SetCoordText(TFieldEdit* field, const std::string& text) {
    field->setText(Qs(text));
    // A text equal to the old one emits no change; the colour must follow anyway.
    LatEdtChange(field);
}

void TLLFrm::FmtBoxChange() {
    const QString latMask = Qs(ToQtInputMask(BuildCoordMask(coordFormat_, true)));
    const QString lonMask = Qs(ToQtInputMask(BuildCoordMask(coordFormat_, false)));
    for (TFieldEdit* field : {LatEdt, LonEdt, Lat2Edt, Lon2Edt}) {
        const std::string oldText = Utf8(field->FullEditText());
        const bool latitude = field->Tag() % 2 == 0;
        field->setInputMask(latitude ? latMask : lonMask);
        const std::unique_ptr<CGeoPnt> value = CoordinateFor(field->Tag());
        if (value->Parse(oldText) == 0) {
            SetCoordText(field, value->FormatText(coordFormat_, false));
        } else {
            SetCoordText(field, oldText);
        }
    }
}

void TLLFrm::ApplyCoordFormat(const TCoordFormat& format) {
    coordFormat_ = format;
    FmtBoxChange();
}

void TLLFrm::LatEdtChange(TFieldEdit* field) {
    const std::unique_ptr<CGeoPnt> value = CoordinateFor(field->Tag());
    const bool valid = value->Parse(Utf8(field->FullEditText())) == 0;
    field->SetTextColor(valid ? kValidColor : kInvalidColor);
    UpdateCalcEnabled();
}

void TLLFrm::AzEdtChange(TFieldEdit* field) {
    CAngle angle;
    field->SetTextColor(angle.Parse(Utf8(field->text())) ? kValidColor : kInvalidColor);
    UpdateCalcEnabled();
}

void TLLFrm::LL12Click(int tag) {
    const bool down = tag == 1;
    TFieldEdit* latFrom = down ? LatEdt : Lat2Edt;
    TFieldEdit* lonFrom = down ? LonEdt : Lon2Edt;
    QComboBox* nsFrom = down ? NSLst : NS2Lst;
    QComboBox* weFrom = down ? WELst : WE2Lst;
    SetCoordText(down ? Lat2Edt : LatEdt, Utf8(latFrom->FullEditText()));
    SetCoordText(down ? Lon2Edt : LonEdt, Utf8(lonFrom->FullEditText()));
    (down ? NS2Lst : NSLst)->setCurrentIndex(nsFrom->currentIndex());
    (down ? WE2Lst : WELst)->setCurrentIndex(weFrom->currentIndex());
}

void TLLFrm::LatMenuPopup(QMenu* menu) {
    const auto tag = static_cast<std::size_t>(
        std::find(historyMenus_.begin(), historyMenus_.end(), menu) - historyMenus_.begin());
    if (tag < pasteItems_.size()) {
        pasteItems_[tag]->setEnabled(!QApplication::clipboard()->text().isEmpty());
    }
}

void TLLFrm::CopyPasteMnClick(int itemTag) {
    TFieldEdit* field = popupField_;
    if (field == nullptr) {
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    if (IsCoordField(field)) {
        if (itemTag == 1) {
            clipboard->setText(field->FullEditText());
            return;
        }
        const std::string pasted = FirstChars(Utf8(clipboard->text()), kPasteChars);
        if (pasted.empty()) {
            return;
        }
        const std::unique_ptr<CGeoPnt> value = CoordinateFor(field->Tag());
        if (value->Parse(pasted) == 0) {
            SetCoordText(field, value->FormatText(coordFormat_, false));
        } else {
            SetCoordText(field, pasted);
        }
        return;
    }
    field->selectAll();
    if (itemTag == 1) {
        field->copy();
    } else {
        field->paste();
    }
}

void TLLFrm::AddToHistory(THistoryId history, const std::string& text) {
    AddToHistory(history, text, false);
}

void TLLFrm::AddToHistory(THistoryId history, const std::string& text, bool append) {
    histories_[static_cast<std::size_t>(history)].Add(text, append);
    RebuildHistoryMenu(history);
}

const std::vector<std::string>& TLLFrm::HistoryEntries(THistoryId history) const {
    return histories_[static_cast<std::size_t>(history)].Entries();
}

void TLLFrm::RebuildHistoryMenu(THistoryId history) {
    const auto tag = static_cast<std::size_t>(history);
    QMenu* submenu = historySubmenus_[tag];
    submenu->clear();
    const bool coordinates = history == THistoryId::LatMenu || history == THistoryId::LonMenu;
    const int image = coordinates                        ? kImageCoordEntry
                      : history == THistoryId::AzimMenu ? kImageAngleEntry
                                                         : kImageDistanceEntry;
    for (const std::string& entry : histories_[tag].Entries()) {
        const QString caption = Qs(entry);
        QAction* item = submenu->addAction(ILst.Icon(image), caption);
        if (coordinates) {
            connect(item, &QAction::triggered, this, [this, caption] { LLMenuClick(caption); });
        } else {
            connect(item, &QAction::triggered, this, [this, caption] { AzDistMnClick(caption); });
        }
    }
}

void TLLFrm::LLMenuClick(const QString& entry) {
    TFieldEdit* field = popupField_;
    if (field == nullptr || !IsCoordField(field)) {
        return;
    }
    const std::unique_ptr<CGeoPnt> value = CoordinateFor(field->Tag());
    if (value->Parse(Utf8(entry)) != 0) {
        return;
    }
    SetCoordText(field, value->FormatText(coordFormat_, false));
    QComboBox* combo = field == LatEdt    ? NSLst
                       : field == LonEdt  ? WELst
                       : field == Lat2Edt ? NS2Lst
                                          : WE2Lst;
    // South (latitude) and east (longitude) are the second items.
    const bool secondItem = value->IsLatitude() ? value->IsNegative() : !value->IsNegative();
    combo->setCurrentIndex(secondItem ? 1 : 0);
}

void TLLFrm::AzDistMnClick(const QString& entry) {
    TFieldEdit* field = popupField_;
    if (field == nullptr || IsCoordField(field)) {
        return;
    }
    QComboBox* combo = nullptr;
    std::vector<std::string> knownUnits;
    if (field == AzEdt || field == AzEdt1) {
        for (const std::string_view item : kAzimuthRefItems) {
            knownUnits.emplace_back(item);
        }
        combo = field == AzEdt ? AzBox : (AzBox1->isVisibleTo(this) ? AzBox1 : nullptr);
    } else {
        combo = field == DistEdt ? UnitBox : UnitBox1;
    }
    const THistoryEntryParts parts = SplitHistoryEntry(Utf8(entry), knownUnits);
    field->setText(Qs(parts.text));
    if (combo != nullptr && !parts.unit.empty()) {
        const int index = combo->findText(Qs(parts.unit), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            combo->setCurrentIndex(index);
        }
    }
}

}  // namespace orvanta
