#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "tasks/window_ops.h"

namespace orvanta::cli {

// The window operations for a terminal: the inputs come from the command
// line, the log and the results are kept and printed when the run is over
// (a stop's message comes with the run's result).
class TTerminalWindow : public TWindowOps {
public:
    explicit TTerminalWindow(const TCliOptions& options);

    std::string EditText(TEditId edit) const override;
    int ItemIndex(TChoiceId choice) const override;
    std::string ItemText(TChoiceId choice) const override;
    bool IsAzBox1Visible() const override;
    std::string TaskCaption(int task) const override;
    int TaskImageIndex(int task) const override;

    void ClearResults() override;
    void AppendResult(const TLogEntry& entry) override;
    void SetTaskTitle(const std::string& title) override;
    void SetTaskIcon(int imageIndex) override;
    void ShowMessage(const std::string& text) override;
    void AddToHistory(THistoryId history, const std::string& text) override;
    void SetResultPoint(const std::string& latText, const std::string& lonText) override;
    void EnableCopyButtons(bool enabled) override;
    void ShowResultSheet() override;

    int CurTask() const override;
    TEllipsoidChoice WgsEllipsoid() const override;
    TCoordFormat CoordFormat() const override;
    fieldmodels::TModelChoice FieldModelChoice() const override;
    void LoadViewPicture(int number) override;
    void RecordResult(const TResultField& field) override;
    // Only the log output prints the log; the CSV output prints numbers
    // only, the JSON output the recorded results with their texts.
    bool WantsLog() const override;
    bool WantsTexts() const override;

    // The log line by line with LF line ends; with ANSI colours when asked.
    void PrintLog(std::ostream& out, bool colours) const;
    // The log's pieces in the order they were appended.
    const std::vector<TLogEntry>& Log() const { return log_; }
    // The results the run recorded, in order.
    const std::vector<TResultField>& Results() const { return results_; }
    // Forgets the log and the results, for the next case of a batch.
    void ResetCase();

private:
    const TCliOptions& options_;
    std::vector<TLogEntry> log_;
    std::vector<TResultField> results_;
};

}  // namespace orvanta::cli
