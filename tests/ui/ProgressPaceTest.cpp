// The random labyrinth's progress is shown at most every two seconds, the first report of a search at once.
#include <gtest/gtest.h>

#include "dialogs/ProgressPace.h"

namespace vg::ui::test {
namespace {

TEST(ProgressPace, ShowsTheFirstReportThenOneEveryTwoSeconds) {
    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point now{};
    ProgressPace pace([&now] { return now; });
    const struct {
        std::chrono::milliseconds after;  // since the search began
        bool shown;
    } reports[] = {{0ms, true}, {10ms, false}, {1999ms, false}, {2000ms, true}, {3000ms, false}, {4500ms, true}};
    for (const auto& report : reports) {
        now = std::chrono::steady_clock::time_point(report.after);
        EXPECT_EQ(pace.Due(), report.shown) << report.after.count() << " ms";
    }
    // A new search shows its first report at once.
    pace.Restart();
    EXPECT_TRUE(pace.Due());
}

}  // namespace
}  // namespace vg::ui::test
