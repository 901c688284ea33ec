#pragma once

#include <functional>
#include <vector>

// Running pieces of work side by side where the platform has threads. The
// threaded source is built where std::thread works; the Windows cross build
// (whose compiler has none) builds the one that runs them in turn.
namespace orvanta::cli {

// How many pieces of work the processors can run at once (at least 1).
int ProcessorCount();

// Runs every job and returns when all are done, side by side where possible.
void RunSideBySide(const std::vector<std::function<void()>>& jobs);

}  // namespace orvanta::cli
