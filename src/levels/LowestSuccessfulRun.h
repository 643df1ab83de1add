// Numbered runs on worker threads, decided as if they had run one after another.
#pragma once

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <utility>
#include <vector>
#include <version>

#if defined(__cpp_lib_jthread)
#include <thread>
#endif

#include "levels/StopToken.h"

namespace vg {

// What one run learns from the others, and tells them.
class RunStanding {
public:
    RunStanding(int number, std::atomic<int>& lowestSure, StopToken stop)
        : number_(number), lowestSure_(lowestSure), stop_(std::move(stop)) {}

    // A lower-numbered run is sure to succeed, so this one can no longer decide; or the caller asked
    // the whole search to stop. Either way the run may give up at once.
    bool Abandoned() const { return lowestSure_.load(std::memory_order_relaxed) < number_ || stop_.stop_requested(); }

    // The run will return a result whatever it does from now on, so higher runs may give up.
    void SureToSucceed() const {
        int lowest = lowestSure_.load();
        while (number_ < lowest && !lowestSure_.compare_exchange_weak(lowest, number_)) {
        }
    }

private:
    int number_;
    std::atomic<int>& lowestSure_;
    StopToken stop_;
};

// `work` on `threadCount` threads at once, the calling thread among them, until every one has returned. Without
// std::jthread (emscripten's build without threads) the calling thread alone does it, which gives the same answers.
template <typename Work>
void OnThreads(int threadCount, const Work& work) {
#if defined(__cpp_lib_jthread)
    std::vector<std::jthread> helpers;
    for (int helper = 1; helper < threadCount; ++helper) helpers.emplace_back(work);
#else
    static_cast<void>(threadCount);
#endif
    work();
}

// Runs 1 to runCount on up to threadCount threads (the calling thread among them), each started in
// rising order, and returns the result of the lowest-numbered run that succeeded. A run is only
// abandoned once a lower one is sure to succeed, so every run below the winner ran to its end and
// the answer is the one a single thread would give. Each thread owns one Workspace for all its runs.
// nullopt when no run succeeded or a stop was requested.
template <typename Workspace, typename Result, typename Run>
std::optional<Result> LowestSuccessfulRun(int runCount, int threadCount, const StopToken& stop, Run run) {
    std::vector<std::optional<Result>> results(static_cast<std::size_t>(runCount));
    std::atomic<int> nextRun{1};
    std::atomic<int> lowestSure{std::numeric_limits<int>::max()};
    const auto work = [&] {
        Workspace workspace;
        for (int number = nextRun++; number <= runCount; number = nextRun++) {
            const RunStanding standing(number, lowestSure, stop);
            if (standing.Abandoned()) continue;
            auto& result = results[static_cast<std::size_t>(number - 1)];
            result = run(workspace, number, standing);
            if (result) standing.SureToSucceed();
        }
    };
    OnThreads(std::min(threadCount, runCount), work);
    if (stop.stop_requested()) return std::nullopt;
    for (auto& result : results) {
        if (result) return std::move(result);
    }
    return std::nullopt;
}

}  // namespace vg
