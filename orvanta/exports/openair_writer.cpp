#include "exports/openair_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "exports/export_note.h"
#include "values/fixed_text.h"
#include "values/length_units.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

// Whole degrees, minutes and seconds of |deg|, the seconds rounded.
std::string DegreesMinutesSeconds(double deg, int degreeDigits) {
    const long total = std::lround(std::abs(deg) * 3600.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*ld:%02ld:%02ld", degreeDigits, total / 3600, (total / 60) % 60,
                  total % 60);
    return buffer;
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The classes OpenAir readers know.
constexpr std::array<std::string_view, 15> kKnownClasses = {"R", "Q", "P",  "A",   "B", "C",   "D",  "E",
                                                            "F", "G", "GP", "CTR", "W", "TMZ", "RMZ"};

bool IsKnownClass(std::string_view airspaceClass) {
    return std::find(kKnownClasses.begin(), kKnownClasses.end(), airspaceClass) != kKnownClasses.end();
}

std::string InCapitals(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Why a header text cannot be written; nothing when it can.
std::optional<TExportError> HeaderFault(const std::string& record, const std::string& text) {
    if (HasControlCharacter(text)) {
        return TExportError{
            "Заголовок OpenAir (" + record +
                ") не может содержать управляющие символы: перевод строки, "
                "табуляцию и другие",
            "an OpenAir header text (" + record + ") cannot hold control characters: a line break, a tab or another"};
    }
    if (CharCount(text) > kLongestOpenAirText) {
        const std::string limit = std::to_string(kLongestOpenAirText);
        return TExportError{"Заголовок OpenAir (" + record + ") длиннее " + limit + " символов",
                            "an OpenAir header text (" + record + ") is longer than " + limit + " characters"};
    }
    return std::nullopt;
}

std::string CentreRecord(const TLatLonDeg& centre) { return "V X=" + OpenAirCoordinates(centre) + "\n"; }

}  // namespace

std::vector<TExportError> OpenAirHeaderWarnings(const TOpenAirHeader& header) {
    std::vector<TExportError> warnings;
    const std::string& given = header.airspaceClass;
    if (!IsKnownClass(given)) {
        const std::string known = "R, Q, P, A–G, GP, CTR, W, TMZ, RMZ";
        const bool capitalsKnown = IsKnownClass(InCapitals(given));
        const std::string russianHint = capitalsKnown ? " (пишется прописными: «" + InCapitals(given) + "»)" : "";
        const std::string englishHint = capitalsKnown ? " (written in capitals: '" + InCapitals(given) + "')" : "";
        warnings.push_back({"класс воздушного пространства «" + given + "» не из известных OpenAir (" + known + ")" +
                                russianHint + ": программы карт могут его не понять",
                            "airspace class '" + given + "' is none of OpenAir's (" + known + ")" + englishHint +
                                ": map programs may not understand it"});
    }
    return warnings;
}

std::string OpenAirCoordinates(const TLatLonDeg& p) {
    return DegreesMinutesSeconds(p.lat, 2) + (p.lat < 0.0 ? " S " : " N ") + DegreesMinutesSeconds(p.lon, 3) +
           (p.lon < 0.0 ? " W" : " E");
}

bool WriteOpenAir(const TWgs84Figure& figure, const TOpenAirHeader& header, std::string& text, TExportError& error) {
    if (figure.arcs.empty() && !figure.circleRadius_m) {
        error = {"В формате OpenAir записываются только границы (задачи 5 и 9)",
                 "OpenAir holds boundaries only (tasks 5 and 9)"};
        return false;
    }
    const std::pair<const char*, const std::string*> fields[] = {
        {"AC", &header.airspaceClass}, {"AN", &header.name}, {"AL", &header.lowerLimit}, {"AH", &header.upperLimit}};
    for (const auto& [record, text] : fields) {
        if (const std::optional<TExportError> fault = HeaderFault(record, *text)) {
            error = *fault;
            return false;
        }
    }
    if (figure.enclosesPole && !figure.circleRadius_m) {
        error = {"Граница из дуг охватывает полюс: в OpenAir её нельзя записать (только круг)",
                 "the boundary of arcs goes round a pole: OpenAir cannot hold it (a circle only)"};
        return false;
    }
    std::string out;
    for (const std::string& line : ExportNoteLines(figure, false)) out += "* " + line + "\n";
    out += "AC " + header.airspaceClass + "\n";
    out += "AN " + header.name + "\n";
    out += "AL " + header.lowerLimit + "\n";
    out += "AH " + header.upperLimit + "\n";
    if (figure.circleRadius_m) {
        out += CentreRecord(figure.centre);
        out += "DC " + FixedText(*figure.circleRadius_m / kMetresPerNauticalMile, 5) + "\n";
        text = std::move(out);
        return true;
    }
    // Written clockwise: a boundary that runs the other way is taken from
    // its last arc back to its first, each arc from its end to its start.
    std::vector<TWgs84Arc> arcs = figure.arcs;
    const bool allCounterClockwise =
        std::all_of(arcs.begin(), arcs.end(), [](const TWgs84Arc& arc) { return !arc.clockwise; });
    if (allCounterClockwise) {
        std::reverse(arcs.begin(), arcs.end());
        for (TWgs84Arc& arc : arcs) {
            std::swap(arc.start, arc.end);
            arc.clockwise = true;
        }
    }
    bool clockwise = true;
    out += "V D=+\n";
    for (const TWgs84Arc& arc : arcs) {
        if (arc.clockwise != clockwise) {
            clockwise = arc.clockwise;
            out += clockwise ? "V D=+\n" : "V D=-\n";
        }
        out += CentreRecord(arc.centre);
        out += "DB " + OpenAirCoordinates(arc.start) + ", " + OpenAirCoordinates(arc.end) + "\n";
    }
    text = std::move(out);
    return true;
}

}  // namespace orvanta
