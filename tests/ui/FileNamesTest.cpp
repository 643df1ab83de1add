// Names as the file system has them: a labyrinth whose name is not UTF-8 is listed, opened, saved and reopened by
// its own bytes, and shown with a replacement character.
#include <gtest/gtest.h>

#include <QMenu>

#include "GameFixture.h"
#include "JourneyFixture.h"
#include "journey/FileNames.h"
#include "journey/LevelFolder.h"

namespace vg::ui::test {
namespace {

struct NameCase {
    const char* name;
    std::string bytes;
    QString shown;
};

class FileNameBytesCases : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameBytesCases, ComeBackAsTheyWereAndShowWhatIsNotText) {
    const NameCase& c = GetParam();
    const QString text = FileNameText(c.bytes);
    EXPECT_EQ(FileNameBytes(text), c.bytes);
    EXPECT_EQ(FileNameShown(text), c.shown);
    EXPECT_EQ(FileNameFromValue(FileNameValue(text)), text);
}

const QString Replacement(QChar::ReplacementCharacter);

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameBytesCases,
    ::testing::Values(
        NameCase{"Plain", "/levels/a b.lbr", QStringLiteral("/levels/a b.lbr")},
        NameCase{"Utf8", "/\xd0\xbb\xd0\xb0\xd0\xb1\xf0\x9f\x90\x89.lbr", QStringLiteral(u"/лаб\U0001F409.lbr")},
        NameCase{"StrayByte", "bad\xff.lbr", "bad" + Replacement + ".lbr"},
        NameCase{"CutShort", "a\xd0", "a" + Replacement}, NameCase{"Overlong", "\xc0\xaf", Replacement + Replacement},
        NameCase{"EncodedSurrogate", "\xed\xa0\x80", Replacement + Replacement + Replacement},
        NameCase{"BeyondUnicode", "\xf4\x90\x80\x80", Replacement + Replacement + Replacement + Replacement}),
    vg::test::CaseName);

class NonUtf8Name : public JourneyTest {
protected:
    // The path of a labyrinth written under a name with a byte that is not UTF-8.
    QString badLevel(const std::string& text) { return FileNameText(levels.Write("bad\xff.lbr", text)); }
};

TEST_F(NonUtf8Name, IsListedOpenedSavedAndReopenedByItsBytes) {
    const QString bad = badLevel(NearExit());
    level("good.lbr", Catch);
    const QStringList files = LabyrinthFiles(QString::fromStdString(levels.Path().string()));
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], bad);
    EXPECT_EQ(LevelName(files[0]), "bad" + Replacement);

    emit journey().Levels().OpenRequested(files[0]);
    EXPECT_EQ(game().Record().FileName(), levels.File("bad\xff.lbr"));
    EXPECT_EQ(game().Play().Mode(), ModePlay);
    script.okCancelAnswers.push_back(true);  // record the escape as the file's solution
    keys({Qt::Key_Left, Qt::Key_Up});
    EXPECT_TRUE(vg::test::ReadBytes(levels.File("bad\xff.lbr")).ends_with("\r\nsol\r\n2\r\nLU\r\n"));

    Start();
    QMenu* recent = nullptr;
    for (QAction* action : form->menuBar()->actions()[0]->menu()->actions()) {
        if (action->menu()) recent = action->menu();
    }
    ASSERT_NE(recent, nullptr);
    ASSERT_FALSE(recent->actions().isEmpty());
    EXPECT_EQ(recent->actions()[0]->text(), "&1 " + FileNameShown(bad));
    recent->actions()[0]->trigger();
    EXPECT_EQ(game().Record().FileName(), levels.File("bad\xff.lbr"));
    EXPECT_TRUE(game().Record().HasSolution());
}

}  // namespace
}  // namespace vg::ui::test
