#pragma once

#include <optional>
#include <string>

#include "fieldmodels/dated_model.h"
#include "tasks/input_readers.h"
#include "tasks/log_looks.h"
#include "tasks/run_inputs.h"
#include "tasks/run_output.h"
#include "tasks/run_result.h"
#include "tasks/window_effects.h"
#include "values/coord_format.h"
#include "values/geo_point.h"

namespace orvanta {

// The magnetic declination at a point, and with a dated model what more
// the log says of it.
struct TDeclination {
    double deg = 0.0;               // degrees, east positive
    bool dated = false;             // from a dated model: the fields below are set
    double changeDegPerYear = 0.0;  // yearly change, east positive
    double horizontal_nT = 0.0;     // horizontal intensity of the field
    // Whether the declination means anything there: not near a magnetic
    // pole (always with the 2005 model, which does not say).
    bool Meaningful() const { return !dated || horizontal_nT >= fieldmodels::kMeaninglessBelow_nT; }
};

// An entered point: its coordinate values and the magnetic declination there.
struct TRunPoint {
    CPntLat lat;
    CPntLon lon;
    double declDeg = 0.0;        // magnetic declination, degrees, east positive
    bool declMeaningful = true;  // false near a magnetic pole (dated models only)
};

// The texts of a point in the current display format, with hemisphere letters.
struct TPointTexts {
    std::string lat;
    std::string lon;
    // Latitude text, one space, longitude text: how every point is logged.
    std::string Joined() const { return lat + " " + lon; }
};

// The inverse problem between point 1 and point 2.
struct TInverseResult {
    double az12Deg = 0.0;  // true forward azimuth at point 1, degrees (0, 360]
    double az21Deg = 0.0;  // true reverse azimuth at point 2, degrees (0, 360]
    double dist_m = 0.0;   // geodesic distance, metres
};

// A magnetic azimuth shown for a true one: true minus the declination of
// its point, brought into 0..360 (360 stays 360). Degrees.
double MagneticAzimuth(double trueAzDeg, double declDeg);
// The true azimuth of an entry: plus the declination of its start point
// when the entry is magnetic, not brought into 0..360. Degrees.
double TrueAzimuth(double enteredDeg, bool magnetic, double declDeg);

// The state of one calculation run and the steps that several tasks share.
// It lives for one click of "Вычислить"; nothing of it survives the run.
class TCalcRun {
public:
    // Takes the task, the ellipsoid and the display format from `inputs`,
    // which outlive the run, and whether `output` reads the log.
    TCalcRun(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window);
    // Inputs that would be gone before the run ends are refused.
    TCalcRun(TRunInputs&& inputs, TRunOutput& output, TWindowEffects& window) = delete;

    const TRunInputs& Inputs() const { return inputs_; }
    TRunOutput& Output() const { return output_; }
    TWindowEffects& Window() const { return window_; }
    // The selected task 1..10.
    int Task() const { return inputs_.task; }
    const TEllipsoid& Ellipsoid() const { return ellipsoid_; }
    double A() const { return ellipsoid_.a_m; }  // metres
    double B() const { return ellipsoid_.b_m; }  // metres
    const TCoordFormat& Format() const { return inputs_.format; }
    // Whether the output reads the log's input and result pieces (TRunOutput::WantsLog).
    bool WantsLog() const { return wantsLog_; }

    // Point 1 and point 2 as read by ReadPoint.
    const TRunPoint& Point1() const { return point1_; }
    const TRunPoint& Point2() const { return point2_; }
    // Entries of DistEdt and DistEdt1 in metres, as read by ReadDistances.
    double D1() const { return d1_m_; }
    double D2() const { return d2_m_; }
    // Point 1 to point 2, as solved by SolveInverse.
    const TInverseResult& Inverse() const { return inverse_; }

    // Appends one piece to the results log when the output reads the log
    // (TRunOutput::WantsLog); the one place that decides it for every step.
    // A stop's red line goes through StopWithLogLine whatever the output reads.
    void Append(const TLogEntry& entry) {
        if (wantsLog_) output_.AppendResult(entry);
    }

    // --- the frame of the run -------------------------------------------
    // Makes the chosen dated model ready (nothing to do for the built-in
    // 2005 one). False: its message has been shown and nothing changed (stop).
    bool PrepareFieldModel();
    // The dated model of this run, if one was chosen.
    const std::optional<fieldmodels::TDatedModel>& DatedModel() const { return dated_; }
    // Clears the log and writes the heading notes with the coefficient year
    // (or the dated model and its date).
    void WriteHeader();
    // Sets the task title and icon above the log.
    void ShowTaskTitle();
    // Reads point 1 or 2 (number 1 or 2) with its declination and writes
    // its section. False: the message has been shown (stop).
    bool ReadPoint(int number);
    // D1 = ReadDistance(0), and D2 = ReadDistance(1) when `withSecond`.
    bool ReadDistances(bool withSecond);
    // Reads the distance (which 0) or the second one (which 1), or the angle
    // of row A (which 0) or row a (which 1), as the readers of
    // tasks/input_readers.h do; a refused entry stops the run naming its edit.
    bool ReadDistance(int which, double& metres);
    bool ReadAngle(int which, double& degrees);
    // Solves the inverse problem between point 1 and point 2.
    void SolveInverse();

    // --- shared steps ---------------------------------------------------
    // Appends the section head "* Результаты :".
    void AppendResultsHead();
    // Texts of a point given in signed arcseconds (north/east positive); a
    // longitude beyond 180 degrees is printed as the same meridian within them.
    TPointTexts PointTexts(double latArcsec, double lonArcsec) const;
    // Texts of an entered point, the same as in its section.
    TPointTexts PointTexts(const TRunPoint& point) const;
    // Magnetic declination at a point in signed arcseconds, with what a
    // dated model says of it.
    TDeclination DeclinationAt(double latArcsec, double lonArcsec) const;
    // Appends "  скл ‹declination›" and the end of the point's line; with a
    // dated model also the yearly change, and a line on a weak horizontal field.
    void AppendDeclination(const TDeclination& decl);
    // Writes "  шд ‹point›  скл ‹declination›" for a computed point and keeps
    // its texts as the window's result point (SetResultPoint); the
    // longitude is brought into -180..180 degrees first.
    void WriteResultPoint(double latArcsec, double lonArcsec);
    // Whether a magnetic azimuth may be taken at point 1 or 2 (number): not
    // where a dated model finds no meaningful declination. False: the
    // message has been shown and the run stops naming `field`, the angle
    // edit read last.
    bool MagneticAzimuthUsable(int number, TEditId field);
    // A magnetic azimuth for the log: "%-6.1lf" or "%.1lf" of it, or "не опр."
    // when the declination of its point has no meaning.
    std::string MagneticAzimuthText(double trueAzDeg, const TRunPoint& point, const char* format) const;
    // Four lines "  дист " in nautical miles, kilometres, metres and feet.
    void AppendDistanceLines(double dist_m);
    // Keeps a computed point as the result point: its texts to the window
    // (for the copy arrows) and the point to the run's result.
    void KeepResultPoint(const TArcsecPoint& point, const TPointTexts& texts);

    // --- stops and what the run hands back ------------------------------
    // Shows `message` and stops the run; `field` is the edit it is about.
    void Stop(std::optional<TEditId> field, const std::string& message);
    // Ends the log with the red line `line` and stops the run.
    void StopWithLogLine(const std::string& line);
    // The outcome of intersecting the courses (task 10), and the figure of
    // a boundary or crossing task once it is built.
    void KeepCrossing(TCrossing crossing) { result_.crossing = crossing; }
    void KeepFigure(TFigureShape shape) { result_.figure = TRunFigure{inputs_.ellipsoid, std::move(shape)}; }

    // --- the end of the run ---------------------------------------------
    // Closing steps: both copy buttons enabled or disabled, results page shown.
    void Finish(bool copyButtonsEnabled);
    bool Finished() const { return finished_; }
    // What the run hands back; its outcome is set by Finish.
    const TRunResult& Result() const { return result_; }

private:
    const TRunInputs& inputs_;
    TRunOutput& output_;
    TWindowEffects& window_;
    TEllipsoid ellipsoid_;
    bool wantsLog_;
    bool wantsTexts_;  // the point texts: for the window's result point, the records and the log
    TRunPoint point1_;
    TRunPoint point2_;
    double d1_m_ = 0.0;
    double d2_m_ = 0.0;
    TInverseResult inverse_;
    std::optional<fieldmodels::TDatedModel> dated_;
    bool finished_ = false;
    TRunResult result_;
};

// One whole calculation run of the task of `inputs`, its answer written to
// `output` and its effects shown in `window`, with what it hands back: the
// outcome, why it stopped, the crossing, the result point and the figure.
TRunResult RunCalculation(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window);

// The same run with no window: nothing to title, no message box (a stop's
// message is in the result), no histories, buttons or picture.
TRunResult RunCalculation(const TRunInputs& inputs, TRunOutput& output);

}  // namespace orvanta
