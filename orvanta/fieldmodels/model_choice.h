#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fieldmodels/calendar_date.h"

// Which main-field model a calculation run uses, as the window's settings
// and orvanta-calc's options give it.
namespace orvanta::fieldmodels {

enum class TModelKind {
    Builtin2005,  // Meridox's built-in 2005 table, the described default
    Igrf14,
    Wmm2025,
    File,  // a COF or SHC file of the navigator's own
};

struct TModelChoice {
    TModelKind kind = TModelKind::Builtin2005;
    std::string filePath;               // for TModelKind::File
    std::optional<TCalendarDate> date;  // the date the model is evaluated for; today when unset

    bool IsDated() const { return kind != TModelKind::Builtin2005; }
    friend bool operator==(const TModelChoice&, const TModelChoice&) = default;
};

// The stored and command-line names of the kinds: "2005", "igrf14",
// "wmm2025", "file".
std::string_view ModelKindName(TModelKind kind);
std::optional<TModelKind> ModelKindFromName(std::string_view name);

}  // namespace orvanta::fieldmodels
