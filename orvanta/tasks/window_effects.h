#pragma once

#include <string>

#include "tasks/input_fields.h"

namespace orvanta {

// What a calculation run does to the window besides writing its answer:
// the title and icon above the log, a stop's message box, the field
// histories, the point the copy arrows take, the copy buttons, the results
// page and the task picture. A run with no window (orvanta-calc) does none
// of it: a stop's message comes back in the run's result.
class TWindowEffects {
public:
    virtual ~TWindowEffects() = default;

    // Caption of the task title above the log.
    virtual void SetTaskTitle(const std::string& title) = 0;
    // Clear the task icon above the log and draw image `imageIndex` of the image list.
    virtual void SetTaskIcon(int imageIndex) = 0;
    // Modal message box with one OK button; returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // Put `text` at the top of a field history.
    virtual void AddToHistory(THistoryId history, const std::string& text) = 0;
    // Texts of the last computed point, read by the copy-to-point buttons.
    virtual void SetResultPoint(const std::string& latText, const std::string& lonText) = 0;
    // Enable or disable both copy-to-point buttons.
    virtual void EnableCopyButtons(bool enabled) = 0;
    // Show the results page and run the page-change reaction.
    virtual void ShowResultSheet() = 0;
    // Load task picture `number` (1..14) into the input column and fit it.
    virtual void LoadViewPicture(int number) = 0;
};

}  // namespace orvanta
