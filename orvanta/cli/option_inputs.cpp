#include "cli/option_inputs.h"

#include "tasks/task_table.h"

namespace orvanta::cli {

TRunInputs RunInputsOf(const TCliOptions& options) {
    TRunInputs inputs;
    inputs.task = options.task;
    inputs.ellipsoid = options.wgsEllipsoid;
    inputs.format = options.format;
    inputs.model = options.model;
    if (options.point1) inputs.point1 = *options.point1;
    if (options.point2) inputs.point2 = *options.point2;
    inputs.azimuth = {options.azimuth.value_or(std::string()), options.azimuthRef};
    inputs.angle = {options.angle.value_or(std::string()), options.angleRef};
    // Row a is a course with a direction in the tasks that read one, as the window shows it.
    inputs.angleHasDirection = IsTaskNumber(options.task) && TaskFacts(options.task).inputs.angleRef;
    inputs.distance = {options.distance.value_or(std::string()), options.unit};
    inputs.distance2 = {options.distance2.value_or(std::string()), options.unit2};
    inputs.takeoff = options.takeoff;
    return inputs;
}

}  // namespace orvanta::cli
