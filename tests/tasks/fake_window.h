#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tasks/calc_run.h"
#include "tasks/field_items.h"
#include "tasks/input_fields.h"
#include "tasks/run_inputs.h"
#include "tasks/run_output.h"
#include "tasks/task_table.h"
#include "tasks/window_effects.h"

namespace orvanta::test {

// A window that holds its inputs in plain fields, hands them to a run as the
// main window does, and records every call the calculation code makes, so a
// test can set up a window and then read back the log, the messages, the
// histories and the state the run left.
class TFakeWindow : public TRunOutput, public TWindowEffects {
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

    // The run's inputs from the fields, as the main window reads them when
    // "Вычислить" is pressed.
    TRunInputs Inputs() const {
        TRunInputs inputs;
        inputs.task = task;
        inputs.ellipsoid = EllipsoidChoiceOf(wgsEllipsoid);
        inputs.format = format;
        inputs.model = modelChoice;
        inputs.point1 = {EditText(TEditId::LatEdt), ItemIndex(TChoiceId::NSLst), EditText(TEditId::LonEdt),
                         ItemIndex(TChoiceId::WELst)};
        inputs.point2 = {EditText(TEditId::Lat2Edt), ItemIndex(TChoiceId::NS2Lst), EditText(TEditId::Lon2Edt),
                         ItemIndex(TChoiceId::WE2Lst)};
        inputs.azimuth = {EditText(TEditId::AzEdt), ItemIndex(TChoiceId::AzBox)};
        inputs.angle = {EditText(TEditId::AzEdt1), ItemIndex(TChoiceId::AzBox1)};
        inputs.angleHasDirection = azBox1Visible;
        inputs.distance = {EditText(TEditId::DistEdt), ItemIndex(TChoiceId::UnitBox)};
        inputs.distance2 = {EditText(TEditId::DistEdt1), ItemIndex(TChoiceId::UnitBox1)};
        inputs.takeoff = ItemIndex(TChoiceId::appGrp) != kLanding;
        return inputs;
    }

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

private:
    std::string EditText(TEditId edit) const {
        const auto found = edits.find(edit);
        return found == edits.end() ? std::string() : found->second;
    }
    // The index chosen, -1 when nothing is.
    int ItemIndex(TChoiceId choice) const {
        const auto found = choices.find(choice);
        return found == choices.end() ? -1 : found->second;
    }
};

// A click of "Вычислить" in the fake window: its inputs read once, the run's
// output and effects recorded in it.
inline TRunResult RunCalculation(TFakeWindow& window) {
    const TRunInputs inputs = window.Inputs();
    return orvanta::RunCalculation(inputs, window, window);
}
inline TRunOutcome CalcButClick(TFakeWindow& window) { return RunCalculation(window).outcome; }

}  // namespace orvanta::test
