#include "cli/terminal_window.h"

#include <cstdio>

#include "tasks/field_items.h"
#include "tasks/task_table.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The SGR sequence for a log piece: its colour and style on the log's navy.
std::string AnsiStart(const TLogEntry& entry) {
    char sequence[64];
    std::snprintf(sequence, sizeof sequence, "\x1b[0;48;2;%d;%d;%d;38;2;%d;%d;%d%s%sm", kNavy.r, kNavy.g, kNavy.b,
                  entry.colour.r, entry.colour.g, entry.colour.b, (entry.style & kStyleBold) != 0 ? ";1" : "",
                  (entry.style & kStyleItalic) != 0 ? ";3" : "");
    return sequence;
}

// Ends a line: with colours the navy runs to the right edge first.
void EndLine(std::ostream& out, bool colours) {
    if (colours) out << "\x1b[K\x1b[0m";
    out << '\n';
}

template <std::size_t N>
std::string ItemOf(const std::array<std::string_view, N>& items, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return {};
    return std::string(items[static_cast<std::size_t>(index)]);
}

}  // namespace

TTerminalWindow::TTerminalWindow(const TCliOptions& options) : options_(options) {}

std::string TTerminalWindow::EditText(TEditId edit) const {
    const auto pointText = [](const std::optional<TPointInput>& point, bool latitude) {
        if (!point) return std::string();
        return latitude ? point->latText : point->lonText;
    };
    switch (edit) {
        case TEditId::LatEdt: return pointText(options_.point1, true);
        case TEditId::LonEdt: return pointText(options_.point1, false);
        case TEditId::Lat2Edt: return pointText(options_.point2, true);
        case TEditId::Lon2Edt: return pointText(options_.point2, false);
        case TEditId::DistEdt: return options_.distance.value_or("0");
        case TEditId::DistEdt1: return options_.distance2.value_or("0");
        case TEditId::AzEdt: return options_.azimuth.value_or("0");
        case TEditId::AzEdt1: return options_.angle.value_or("0");
    }
    return {};
}

int TTerminalWindow::ItemIndex(TChoiceId choice) const {
    const TPointInput noPoint;
    const TPointInput& point1 = options_.point1 ? *options_.point1 : noPoint;
    const TPointInput& point2 = options_.point2 ? *options_.point2 : noPoint;
    switch (choice) {
        case TChoiceId::NSLst: return point1.northSouthIndex;
        case TChoiceId::WELst: return point1.westEastIndex;
        case TChoiceId::NS2Lst: return point2.northSouthIndex;
        case TChoiceId::WE2Lst: return point2.westEastIndex;
        case TChoiceId::UnitBox: return options_.unit;
        case TChoiceId::UnitBox1: return options_.unit2;
        case TChoiceId::AzBox: return options_.azimuthRef;
        case TChoiceId::AzBox1: return options_.angleRef;
        case TChoiceId::appGrp: return options_.takeoff ? 1 : kLanding;
    }
    return -1;
}

std::string TTerminalWindow::ItemText(TChoiceId choice) const {
    const int index = ItemIndex(choice);
    switch (choice) {
        case TChoiceId::NSLst:
        case TChoiceId::NS2Lst: return ItemOf(kNorthSouthItems, index);
        case TChoiceId::WELst:
        case TChoiceId::WE2Lst: return ItemOf(kWestEastItems, index);
        case TChoiceId::UnitBox:
        case TChoiceId::UnitBox1: return ItemOf(kUnitItems, index);
        case TChoiceId::AzBox:
        case TChoiceId::AzBox1: return ItemOf(kAzimuthRefItems, index);
        case TChoiceId::appGrp: return ItemOf(kFlightItems, index);
    }
    return {};
}

// The second direction combo is shown for the tasks that read its choice, as in the window.
bool TTerminalWindow::IsAzBox1Visible() const {
    return IsTaskNumber(options_.task) && TaskItem(options_.task).inputs.angleRef;
}

std::string TTerminalWindow::TaskCaption(int task) const {
    return IsTaskNumber(task) ? std::string(TaskItem(task).caption) : std::string();
}

int TTerminalWindow::TaskImageIndex(int task) const { return IsTaskNumber(task) ? TaskItem(task).imageIndex : -1; }

// The run empties the log once at its start: its results start afresh too.
void TTerminalWindow::ClearResults() {
    log_.clear();
    results_.clear();
}

void TTerminalWindow::RecordResult(const TResultField& field) { results_.push_back(field); }

bool TTerminalWindow::WantsLog() const { return options_.output == TOutputMode::Log; }
bool TTerminalWindow::WantsTexts() const { return options_.output != TOutputMode::Csv; }

void TTerminalWindow::ResetCase() {
    log_.clear();
    results_.clear();
}

void TTerminalWindow::AppendResult(const TLogEntry& entry) { log_.push_back(entry); }

// A terminal has no title, icon, histories, buttons or pictures: these change nothing.
void TTerminalWindow::SetTaskTitle(const std::string&) {}
void TTerminalWindow::SetTaskIcon(int) {}
void TTerminalWindow::AddToHistory(THistoryId, const std::string&) {}
void TTerminalWindow::SetResultPoint(const std::string&, const std::string&) {}
void TTerminalWindow::EnableCopyButtons(bool) {}
void TTerminalWindow::ShowResultSheet() {}

// The run's result carries the message of its stop; the caller prints it.
void TTerminalWindow::ShowMessage(const std::string&) {}

int TTerminalWindow::CurTask() const { return options_.task; }
TEllipsoidChoice TTerminalWindow::WgsEllipsoid() const { return options_.wgsEllipsoid; }
TCoordFormat TTerminalWindow::CoordFormat() const { return options_.format; }
fieldmodels::TModelChoice TTerminalWindow::FieldModelChoice() const { return options_.model; }

void TTerminalWindow::LoadViewPicture(int) {}

void TTerminalWindow::PrintLog(std::ostream& out, bool colours) const {
    bool lineOpen = false;
    for (const TLogEntry& entry : log_) {
        const std::string start = colours ? AnsiStart(entry) : std::string();
        // A piece may hold line ends of its own (the two-line heading note).
        std::string_view rest(entry.text);
        for (auto cut = rest.find(kLineEnd); cut != std::string_view::npos; cut = rest.find(kLineEnd)) {
            out << start << rest.substr(0, cut);
            EndLine(out, colours);
            lineOpen = false;
            rest.remove_prefix(cut + kLineEnd.size());
        }
        out << start << rest;
        lineOpen = lineOpen || !rest.empty();
        if (entry.lineEnd) {
            EndLine(out, colours);
            lineOpen = false;
        }
    }
    // A log whose last piece has no line end still ends its line on a terminal.
    if (lineOpen) EndLine(out, colours);
}

}  // namespace orvanta::cli
