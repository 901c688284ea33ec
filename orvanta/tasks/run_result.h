#pragma once

#include <optional>
#include <string>
#include <variant>

#include "constructions/course_intersection.h"
#include "constructions/ellipse_boundary.h"
#include "constructions/plane_mapping.h"
#include "tasks/input_fields.h"
#include "values/ellipsoid.h"

// What a calculation run hands back besides its log: how it ended, why it
// stopped, the crossing outcome, the result point and the figure of a
// boundary or crossing task. orvanta-calc and the window's map files read
// these values, never the log's texts.
namespace orvanta {

// How a calculation run ended.
enum class TRunOutcome {
    Completed,  // the closing steps ran: the results page shows the answer
    Stopped,    // an input error or a failed construction ended the run early
};

// Why a run stopped.
struct TRunFailure {
    // The edit the stop is about (the window puts the focus there, a batch
    // names its field); none for a stop that no single edit caused.
    std::optional<TEditId> field;
    // The message box's text, or the red line the log ends with.
    std::string message;
    // True: the message was shown in a message box; false: it is the log's last line.
    bool shownAsMessage = true;
};

// The circle boundary: its centre, radius and the two points where its arcs meet.
struct TCircleFigure {
    TArcsecPoint centre;
    double radius_m = 0.0;  // metres
    TArcsecPoint east;      // due east of the centre, where the first arc starts
    TArcsecPoint west;      // due west of the centre
};

// The crossing of two courses with their start points.
struct TCrossingFigure {
    TArcsecPoint point1;
    TArcsecPoint point2;
    TArcsecPoint crossing;
};

// The shape of a figure: a circle (task table's TFigureKind::Circle), an
// ellipse as BuildEllipseBoundary filled it, or a crossing.
using TFigureShape = std::variant<TCircleFigure, TEllipseBoundary, TCrossingFigure>;

// The figure a completed boundary or crossing task built, on the ellipsoid
// it was computed on. All points in signed arcseconds.
struct TRunFigure {
    TEllipsoidChoice ellipsoid = TEllipsoidChoice::Krasovsky;
    TFigureShape shape;
};

struct TRunResult {
    TRunOutcome outcome = TRunOutcome::Stopped;
    std::optional<TRunFailure> failure;       // set when the run stopped with a message or a red line
    std::optional<TCrossing> crossing;        // the outcome of intersecting the two courses, when it was tried
    std::optional<TArcsecPoint> resultPoint;  // the last point the copy arrows take, signed arcseconds
    std::optional<TRunFigure> figure;         // the boundary or crossing of a completed run
};

}  // namespace orvanta
