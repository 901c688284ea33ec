#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tasks/field_items.h"
#include "tasks/task_table.h"
#include "tasks/window_ops.h"

namespace orvanta::test {

// A window that holds its inputs in plain fields and records every call the
// calculation code makes, so a test can set up a window and then read back
// the log, the messages, the histories and the state the run left.
class TFakeWindow : public TWindowOps {
public:
    // Inputs, as the operator left them.
    std::map<TEditId, std::string> edits;
    std::map<TChoiceId, int> choices{{TChoiceId::NSLst, 0},  {TChoiceId::WELst, 1},   {TChoiceId::NS2Lst, 0},
                                     {TChoiceId::WE2Lst, 1}, {TChoiceId::UnitBox, 0}, {TChoiceId::UnitBox1, 0},
                                     {TChoiceId::AzBox, 1},  {TChoiceId::AzBox1, 1},  {TChoiceId::appGrp, 0}};
    bool azBox1Visible = false;
    int task = 1;
    int wgsEllipsoid = 1;
    TCoordFormat format;
    fieldmodels::TModelChoice modelChoice;  // the built-in 2005 model unless a test sets one

    // What the run did to the window.
    std::vector<TLogEntry> log;
    int clearCount = 0;
    std::vector<std::string> messages;
    std::map<THistoryId, std::vector<std::string>> histories;  // newest last
    std::string title;
    std::optional<int> icon;
    std::string resLatText;
    std::string resLonText;
    std::optional<bool> copyButtonsEnabled;  // unset: never touched
    int resultSheetShown = 0;
    std::vector<int> pictures;
    // Every call by name, in order.
    std::vector<std::string> calls;

    std::string EditText(TEditId edit) const override {
        const auto found = edits.find(edit);
        return found == edits.end() ? std::string() : found->second;
    }
    int ItemIndex(TChoiceId choice) const override {
        const auto found = choices.find(choice);
        return found == choices.end() ? -1 : found->second;
    }
    std::string ItemText(TChoiceId choice) const override {
        const int index = ItemIndex(choice);
        if (index < 0) return {};
        const auto item = [index](const auto& items) {
            return index < static_cast<int>(items.size()) ? std::string(items[static_cast<std::size_t>(index)])
                                                          : std::string();
        };
        switch (choice) {
            case TChoiceId::NSLst:
            case TChoiceId::NS2Lst: return item(kNorthSouthItems);
            case TChoiceId::WELst:
            case TChoiceId::WE2Lst: return item(kWestEastItems);
            case TChoiceId::UnitBox:
            case TChoiceId::UnitBox1: return item(kUnitItems);
            case TChoiceId::AzBox:
            case TChoiceId::AzBox1: return item(kAzimuthRefItems);
            case TChoiceId::appGrp: return item(kFlightItems);
        }
        return {};
    }
    bool IsAzBox1Visible() const override { return azBox1Visible; }
    std::string TaskCaption(int t) const override { return std::string(TaskItem(t).caption); }
    int TaskImageIndex(int t) const override { return TaskItem(t).imageIndex; }

    void ClearResults() override {
        calls.push_back("ClearResults");
        ++clearCount;
        log.clear();
    }
    void AppendResult(const TLogEntry& entry) override {
        calls.push_back("AppendResult");
        log.push_back(entry);
    }
    void SetTaskTitle(const std::string& text) override {
        calls.push_back("SetTaskTitle");
        title = text;
    }
    void SetTaskIcon(int imageIndex) override {
        calls.push_back("SetTaskIcon");
        icon = imageIndex;
    }
    void ShowMessage(const std::string& text) override {
        calls.push_back("ShowMessage");
        messages.push_back(text);
    }
    void AddToHistory(THistoryId history, const std::string& text) override {
        calls.push_back("AddToHistory");
        histories[history].push_back(text);
    }
    void SetResultPoint(const std::string& latText, const std::string& lonText) override {
        calls.push_back("SetResultPoint");
        resLatText = latText;
        resLonText = lonText;
    }
    void EnableCopyButtons(bool enabled) override {
        calls.push_back("EnableCopyButtons");
        copyButtonsEnabled = enabled;
    }
    void ShowResultSheet() override {
        calls.push_back("ShowResultSheet");
        ++resultSheetShown;
    }
    int CurTask() const override { return task; }
    TEllipsoidChoice WgsEllipsoid() const override { return EllipsoidChoiceOf(wgsEllipsoid); }
    TCoordFormat CoordFormat() const override { return format; }
    fieldmodels::TModelChoice FieldModelChoice() const override { return modelChoice; }
    void LoadViewPicture(int number) override {
        calls.push_back("LoadViewPicture");
        pictures.push_back(number);
    }
    // Results beside the log are kept apart from `calls`, whose order the
    // tests of the window's state compare.
    void RecordResult(const TResultField& field) override { results.push_back(field); }
    std::vector<TResultField> results;
    bool wantsLog = true;
    bool wantsTexts = true;
    bool WantsLog() const override { return wantsLog; }
    bool WantsTexts() const override { return wantsTexts; }

    // Convenience setters for the usual inputs.
    void SetPoint1(const std::string& lat, const std::string& lon) {
        edits[TEditId::LatEdt] = lat;
        edits[TEditId::LonEdt] = lon;
    }
    void SetPoint2(const std::string& lat, const std::string& lon) {
        edits[TEditId::Lat2Edt] = lat;
        edits[TEditId::Lon2Edt] = lon;
    }

    // The log as the results page shows it: pieces joined, a line end after
    // each piece that carries one ("\r\n" kept as it is).
    std::string LogText() const {
        std::string text;
        for (const TLogEntry& entry : log) {
            text += entry.text;
            if (entry.lineEnd) text += "\r\n";
        }
        return text;
    }
    // The log's lines (split at "\r\n").
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        const std::string text = LogText();
        std::size_t start = 0;
        for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }
};

}  // namespace orvanta::test
