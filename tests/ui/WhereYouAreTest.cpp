// Knowing where you are: the title names the labyrinth and its place in its folder, the status panels say what
// they show, and Show Solution counts its moves in the moves panel while it runs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "JourneyFixture.h"
#include "ManualFrameClock.h"

namespace vg::ui::test {
namespace {

class WhereYouAre : public JourneyTest {
protected:
    WhereYouAre() {
        first = level("01-lure.lbr", NearExitSolved);
        second = level("02-catch.lbr", Catch);
        level("03-edited.lbr", NearExitEdited);
        level("notes.txt", "not a labyrinth\n");
    }
    QString first;
    QString second;
};

TEST_F(WhereYouAre, TheTitleNamesTheFileAndItsPlaceInItsFolderOrTheGameAlone) {
    EXPECT_EQ(form->windowTitle(), "Vantor and Grusvald");
    open(second);
    EXPECT_EQ(form->windowTitle(), QStringLiteral(u"02-catch — 2 of 3 — Vantor and Grusvald"));
    form->PreviousLabyrinth1Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral(u"01-lure — 1 of 3 — Vantor and Grusvald"));

    // Saved under a new name in the folder: the new name, the folder one longer.
    script.saveNames.push_back(QFile::encodeName(QString::fromStdString(levels.File("04-copy.lbr"))).toStdString());
    form->Save1Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral(u"04-copy — 4 of 4 — Vantor and Grusvald"));
    // A name outside the folder's labyrinths has no place among them.
    script.saveNames.push_back(QFile::encodeName(QString::fromStdString(levels.File("copy.txt"))).toStdString());
    form->Save1Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral(u"copy — Vantor and Grusvald"));

    throughDoor([&] { return game().StartNewLabyrinth(6, 6); });  // no file: the game's title alone
    EXPECT_EQ(form->windowTitle(), "Vantor and Grusvald");
}

TEST_F(WhereYouAre, EveryStatusPanelSaysWhatItShowsInAStatusBar) {
    const struct {
        StatusPanel panel;
        const char* name;
        const char* tipWord;
    } panels[] = {
        {StatusPanel::Size, "Size", "rows x columns"},
        {StatusPanel::Moves, "Moves", "moves made"},
        {StatusPanel::Solution, "Shortest escape", "recorded solution"},
        {StatusPanel::Mode, "Mode", "Dead-end"},
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form->StatusBar1())->role(), QAccessible::StatusBar);
    const QList<QLabel*> labels = form->StatusBar1().findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    for (const auto& p : panels) {
        const QLabel& label = *labels[static_cast<int>(p.panel)];
        EXPECT_EQ(label.accessibleName(), QLatin1String(p.name) + ": " + form->StatusBar1().Text(p.panel))
            << "its name, then the whole text it shows";
        EXPECT_TRUE(label.toolTip().contains(QLatin1String(p.tipWord))) << label.toolTip().toStdString();
    }
}

TEST_F(WhereYouAre, ShowSolutionCountsItsMovesWhileItRunsThenThePlayersOwnCountComesBack) {
    form->SetFrameClock(std::make_unique<ManualFrameClock>());
    script.openNames.push_back(std::string(VG_TEST_DATA) + "/worked-example.lbr");  // solution UUURUU
    form->Open1Click();
    keys({Qt::Key_Space});
    std::vector<QString> shown;
    form->SetFrameHook([&](const QImage&) {
        const QString text = form->StatusBar1().Text(StatusPanel::Moves);
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    });
    form->ShowSolution1Click();
    EXPECT_EQ(shown, (std::vector<QString>{"0", "1", "2", "3", "4", "5"})) << "the sixth move ends the replay";
    EXPECT_EQ(form->StatusBar1().Text(StatusPanel::Moves), "1");
    EXPECT_EQ(game().Play().History().Letters(), "P");
}

}  // namespace
}  // namespace vg::ui::test
