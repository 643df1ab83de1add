// The run scheduler behind the generator, with runs that succeed or fail on cue and in any order of finishing.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <set>
#include <stop_token>
#include <thread>

#include "levels/LowestSuccessfulRun.h"

namespace vg {
namespace {

using namespace std::chrono_literals;

struct NoWorkspace {};
constexpr int RunCount = 6;

// Waits until the run may give up or the time is over; whether it may.
bool AbandonedWithin(const RunStanding& standing, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (standing.Abandoned()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// Lower runs that fail slowly must be waited for, and a higher run that succeeds first must not win.
TEST(LowestSuccessfulRun, TheLowestSuccessDecidesWhicheverFinishesFirst) {
    const std::set<int> succeeding = {3, 5};
    for (const int threads : {1, 2, 6}) {
        SCOPED_TRACE(threads);
        std::array<std::atomic<bool>, RunCount + 1> ranToEnd{};
        const auto run = [&](NoWorkspace&, int number, const RunStanding& standing) -> std::optional<int> {
            // Higher runs finish sooner, so that with several threads they are done before the lower ones.
            if (AbandonedWithin(standing, std::chrono::milliseconds(5 * (RunCount - number)))) return std::nullopt;
            ranToEnd[static_cast<std::size_t>(number)] = true;
            return succeeding.contains(number) ? std::optional<int>(number) : std::nullopt;
        };
        EXPECT_EQ((LowestSuccessfulRun<NoWorkspace, int>(RunCount, threads, {}, run)), 3);
        for (int number = 1; number <= 3; ++number) EXPECT_TRUE(ranToEnd[static_cast<std::size_t>(number)]) << number;
    }
}

// A run that is sure to succeed lets every higher one give up long before it has itself finished.
TEST(LowestSuccessfulRun, RunsAboveOneSureToSucceedGiveUpBeforeItEnds) {
    std::atomic<bool> sureRunEnded{false};
    std::atomic<int> gaveUpLate{0};
    const auto run = [&](NoWorkspace&, int number, const RunStanding& standing) -> std::optional<int> {
        if (number == 2) {
            standing.SureToSucceed();
            std::this_thread::sleep_for(200ms);
            sureRunEnded = true;
            return number;
        }
        if (number > 2 && (!AbandonedWithin(standing, 10s) || sureRunEnded)) ++gaveUpLate;
        return std::nullopt;
    };
    EXPECT_EQ((LowestSuccessfulRun<NoWorkspace, int>(RunCount, RunCount, {}, run)), 2);
    EXPECT_EQ(gaveUpLate.load(), 0);
}

TEST(LowestSuccessfulRun, AStopRequestGivesNoResult) {
    std::stop_source source;
    const auto run = [&](NoWorkspace&, int number, const RunStanding& standing) -> std::optional<int> {
        source.request_stop();
        EXPECT_TRUE(standing.Abandoned());
        return number;
    };
    EXPECT_EQ((LowestSuccessfulRun<NoWorkspace, int>(RunCount, 3, source.get_token(), run)), std::nullopt);
}

}  // namespace
}  // namespace vg
