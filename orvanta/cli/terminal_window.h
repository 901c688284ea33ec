#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "tasks/window_ops.h"

namespace orvanta::cli {

// The window operations for a terminal: the inputs come from the command
// line, the log and the messages are kept and printed when the run is over.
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
    // The message boxes' texts, one a line.
    const std::vector<std::string>& Messages() const { return messages_; }
    // The log's pieces in the order they were appended.
    const std::vector<TLogEntry>& Log() const { return log_; }
    // The results the run recorded, in order.
    const std::vector<TResultField>& Results() const { return results_; }
    // The last task picture loaded (0 when none).
    int LastPicture() const { return lastPicture_; }
    // The edit the run read last: after a stop with a message, the field the
    // message is about (the run reads a field, checks it, and stops at once).
    std::optional<TEditId> LastEditRead() const { return lastEditRead_; }
    // Forgets the log, the results, the messages, the picture and the edit
    // read, for the next case of a batch.
    void ResetCase();

private:
    const TCliOptions& options_;
    std::vector<TLogEntry> log_;
    std::vector<std::string> messages_;
    std::vector<TResultField> results_;
    int lastPicture_ = 0;
    mutable std::optional<TEditId> lastEditRead_;
};

}  // namespace orvanta::cli
