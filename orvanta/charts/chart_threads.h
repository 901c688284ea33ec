#pragma once

#include <functional>

// The threads a chart is computed on.
namespace orvanta::charts {

// Threads to use for `requested` (0: one per processor), at least 1.
int ChartThreads(int requested);

// Runs `work` on `threads` threads at once (the calling thread one of them)
// and returns when every one has returned; `work` takes its pieces from a
// shared counter, so any thread may do any piece.
void RunOnThreads(int threads, const std::function<void()>& work);

}  // namespace orvanta::charts
