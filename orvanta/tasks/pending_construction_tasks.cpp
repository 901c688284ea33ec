// Stand-ins for the construction tasks until their constructions are built:
// each says that the task is not part of this build and stops the run.
#include "tasks/construction_tasks.h"

namespace orvanta {

bool RunCircleBoundaryTask(TCalcRun& run) { return run.StopTaskNotBuilt(); }

bool RunEllipseBoundaryTask(TCalcRun& run) { return run.StopTaskNotBuilt(); }

void RunIntersectionTask(TCalcRun& run) { run.StopTaskNotBuilt(); }

}  // namespace orvanta
