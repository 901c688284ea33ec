#pragma once

#include <string>

#include "fieldmodels/model_choice.h"
#include "tasks/result_fields.h"
#include "tasks/results_log.h"
#include "values/coord_format.h"
#include "values/ellipsoid.h"

namespace orvanta {

// Edits the calculation run reads.
enum class TEditId { LatEdt, LonEdt, Lat2Edt, Lon2Edt, DistEdt, DistEdt1, AzEdt, AzEdt1 };

// Combos (and the landing/take-off radio group) the calculation run reads.
enum class TChoiceId { NSLst, WELst, NS2Lst, WE2Lst, UnitBox, UnitBox1, AzBox, AzBox1, appGrp };

// Field histories; the values are the menus' tags.
enum class THistoryId { LatMenu = 0, LonMenu = 1, AzimMenu = 2, DistMenu = 3 };

// Everything the calculation code needs of the main window. The Qt window,
// the command-line companion and the tests' recording fake implement it.
class TWindowOps {
public:
    virtual ~TWindowOps() = default;

    // Full edit text of a coordinate edit (with the mask's separators and
    // blanks shown as "0"), or the text of a plain edit.
    virtual std::string EditText(TEditId edit) const = 0;
    // Selected item index, -1 when nothing is selected.
    virtual int ItemIndex(TChoiceId choice) const = 0;
    // Text of the selected item ("км ", "маг"), empty when nothing is selected.
    virtual std::string ItemText(TChoiceId choice) const = 0;
    // Whether the direction combo of the second angle row is shown (task 10).
    virtual bool IsAzBox1Visible() const = 0;
    // Caption and image index of the task menu item of a task 1..10.
    virtual std::string TaskCaption(int task) const = 0;
    virtual int TaskImageIndex(int task) const = 0;

    // Empty the results log.
    virtual void ClearResults() = 0;
    // Append one piece to the end of the results log.
    virtual void AppendResult(const TLogEntry& entry) = 0;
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

    // Selected task 1..10.
    virtual int CurTask() const = 0;
    // The ellipsoid of the calculation.
    virtual TEllipsoidChoice WgsEllipsoid() const = 0;
    virtual TCoordFormat CoordFormat() const = 0;

    // Load task picture `number` (1..14) into the input column and fit it.
    virtual void LoadViewPicture(int number) = 0;

    // The main-field model the run's declinations come from and its date;
    // the built-in 2005 model unless the window offers a choice.
    virtual fieldmodels::TModelChoice FieldModelChoice() const { return {}; }

    // One named result of the run, beside the log (tasks/result_fields.h).
    // A window that shows only the log keeps none of them.
    virtual void RecordResult(const TResultField&) {}

    // Whether the run writes the log's pieces that tell the inputs and
    // results, and whether it composes the texts of the points it records.
    // A caller that prints only the recorded results says no to the first,
    // one that prints only numbers to both, and the run leaves out what
    // nobody reads; its numbers, messages, stops and error lines are the
    // same either way.
    virtual bool WantsLog() const { return true; }
    virtual bool WantsTexts() const { return true; }
};

}  // namespace orvanta
