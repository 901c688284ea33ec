#pragma once

#include <array>
#include <string>

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QString>

#include "navigation/exact_units.h"
#include "ui/route/route_sheet.h"

// What the parts of the route window share: the colours of valid and
// invalid texts, where a cell keeps the exact coordinate of a file, and the
// units the window offers.
namespace orvanta::route_parts {

// Colours of the texts, as the main window's fields have them.
inline const QColor kValidText(0, 0, 128);    // clNavy
inline const QColor kInvalidText(128, 0, 0);  // clMaroon
// Background of the cells that take nothing and of the totals row.
inline const QColor kLockedCell(235, 235, 235);

// The exact coordinate a file gave a cell, and the text it was printed as.
inline constexpr int kExactRole = Qt::UserRole;
inline constexpr int kPrintedRole = Qt::UserRole + 1;

inline constexpr std::array kDistanceUnits{navigation::TLengthUnit::Kilometres, navigation::TLengthUnit::NauticalMiles,
                                           navigation::TLengthUnit::Metres, navigation::TLengthUnit::Feet,
                                           navigation::TLengthUnit::StatuteMiles};
inline constexpr std::array kSpeedUnits{navigation::TSpeedUnit::KilometresPerHour, navigation::TSpeedUnit::Knots,
                                        navigation::TSpeedUnit::MetresPerSecond, navigation::TSpeedUnit::MilesPerHour};
// The units the fuel flow may be given in: only named, never converted.
inline constexpr std::array kFuelUnits{"кг", "т", "л", "фунт", "ам.гал"};

inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

inline int ColumnOf(TSheetColumn column) { return static_cast<int>(column); }

// Colours an edit's text as valid (navy) or not (maroon).
inline void MarkEdit(QLineEdit* edit, bool valid) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, valid ? kValidText : kInvalidText);
    edit->setPalette(palette);
}

}  // namespace orvanta::route_parts
