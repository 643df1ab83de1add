// The main window on show with the worked example open, and every saying its board sends to a screen reader kept.
#pragma once

#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "WorkedExample.h"

namespace vg::ui::test {

class ListeningToTheWorkedExample : public MainFormTest {
protected:
    ListeningToTheWorkedExample() {
        form.Speech().SetEventSink([this](QAccessibleEvent& event) {
            said.push_back(event.accessibleInterface()->text(QAccessible::Name).toStdString());
        });
        // The keys of the menus reach only a window on show.
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        script.openNames.push_back(vg::test::WorkedExamplePath());
        form.Open1Click();
        said.clear();
    }

    // What the one saying since the last call said.
    std::string saidOnce() {
        const std::vector<std::string> heard = std::exchange(said, {});
        EXPECT_EQ(heard.size(), 1u);
        return heard.empty() ? std::string() : heard.back();
    }

    std::vector<std::string> said;
};

}  // namespace vg::ui::test
