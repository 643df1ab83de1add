// Numbered runs on worker threads, decided as if they had run one after another.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace vg {

// Whether a run may give up: a lower-numbered run has succeeded, so this one can no longer decide,
// or the caller asked the whole search to stop.
using RunAbandoned = std::function<bool()>;

// Runs 1 to runCount on up to threadCount threads (the calling thread among them), each started in
// rising order, and returns the result of the lowest-numbered run that succeeded. A run is only
// abandoned once a lower one has succeeded, so every run below the winner ran to its end and the
// answer is the one a single thread would give. Each thread owns one Workspace for all its runs.
// nullopt when no run succeeded or a stop was requested.
template <typename Workspace, typename Result, typename Run>
std::optional<Result> LowestSuccessfulRun(int runCount, int threadCount, std::stop_token stop, Run run) {
    std::vector<std::optional<Result>> results(static_cast<std::size_t>(runCount));
    std::atomic<int> nextRun{1};
    std::atomic<int> lowestSuccess{std::numeric_limits<int>::max()};
    const auto work = [&] {
        Workspace workspace;
        for (int number = nextRun++; number <= runCount; number = nextRun++) {
            const RunAbandoned abandoned = [&, number] {
                return lowestSuccess.load() < number || stop.stop_requested();
            };
            if (abandoned()) continue;
            auto& result = results[static_cast<std::size_t>(number - 1)];
            result = run(workspace, number, abandoned);
            if (!result) continue;
            int lowest = lowestSuccess.load();
            while (number < lowest && !lowestSuccess.compare_exchange_weak(lowest, number)) {
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int helper = 1; helper < std::min(threadCount, runCount); ++helper) helpers.emplace_back(work);
        work();
    }
    if (stop.stop_requested()) return std::nullopt;
    for (auto& result : results) {
        if (result) return std::move(result);
    }
    return std::nullopt;
}

}  // namespace vg
