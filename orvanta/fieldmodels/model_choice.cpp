#include "fieldmodels/model_choice.h"

#include <array>
#include <utility>

namespace orvanta::fieldmodels {
namespace {

constexpr std::array<std::pair<TModelKind, std::string_view>, 4> kNames = {{
    {TModelKind::Builtin2005, "2005"},
    {TModelKind::Igrf14, "igrf14"},
    {TModelKind::Wmm2025, "wmm2025"},
    {TModelKind::File, "file"},
}};

}  // namespace

std::string_view ModelKindName(TModelKind kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind) return name;
    return kNames.front().second;
}

std::optional<TModelKind> ModelKindFromName(std::string_view name) {
    for (const auto& [kind, n] : kNames)
        if (n == name) return kind;
    return std::nullopt;
}

}  // namespace orvanta::fieldmodels
