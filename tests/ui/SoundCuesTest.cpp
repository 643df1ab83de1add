// The sound cues: which the moves ask for, through a recording player in the window; the switch in the View menu;
// the waves the build makes; and a machine without an audio device, where the game plays on silently.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

#include "JourneyFixture.h"
#include "sound/CueWave.h"
#include "sound/EffectCuePlayer.h"

namespace vg::ui {

// Googletest finds PrintTo through the argument's namespace, so this stands in vg::ui and not in
// the test namespace below. A failed comparison then lists cues by file name.
void PrintTo(SoundCue cue, std::ostream* out) { *out << CueFileName(cue); }

namespace test {
namespace {

// The window takes ownership of its player, so the cues are noted in a vector that belongs to the
// fixture and can be read without reaching into the player.
class RecordingCuePlayer final : public CuePlayer {
public:
    explicit RecordingCuePlayer(std::vector<SoundCue>& played) : played_(played) {}
    void Play(SoundCue cue) override { played_.push_back(cue); }

private:
    std::vector<SoundCue>& played_;
};

class SoundCuesTest : public JourneyTest {
protected:
    // Replaces the window's player from this point on. The tests call it after opening a level, so
    // a cue sounded before that is not in the list.
    void listen() { form->Sound().SetPlayer(std::make_unique<RecordingCuePlayer>(played)); }

    std::vector<SoundCue> played;
};

// One played game: the keys pressed, the answers given when recording is offered, and the complete
// list of cues expected. The name is a sentence, which googletest would not accept as a test name,
// so the cases are named by their index.
struct PlayedCues {
    const char* name;
    std::string labyrinth;
    std::vector<Qt::Key> keys;
    std::vector<bool> recordingAnswers;
    std::vector<SoundCue> cues;
};

void PrintTo(const PlayedCues& played, std::ostream* out) { *out << played.name; }

using enum SoundCue;

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CuesOfMoves : public SoundCuesTest, public testing::WithParamInterface<PlayedCues> {};

TEST_P(CuesOfMoves, EachEventSoundsItsCueInTheOrderShown) {
    open(level("01.lbr", GetParam().labyrinth));
    script.okCancelAnswers.assign(GetParam().recordingAnswers.begin(), GetParam().recordingAnswers.end());
    listen();
    for (const Qt::Key key : GetParam().keys) QTest::keyClick(form.get(), key);
    // Compares the whole list, so an extra cue, a missing one or two in the wrong order all fail.
    EXPECT_EQ(played, GetParam().cues);
}

// On the escaping move the monster no longer steps: Left gives Step and two MonsterSteps, Up gives
// Step, Escape and Star. In the last case the second round gives the same without Star, eleven
// cues in all, and Return adds none. The labyrinth is written test::Catch because plain Catch
// means the cue that using enum brings into this inner namespace.
INSTANTIATE_TEST_SUITE_P(
    Sound, CuesOfMoves,
    testing::Values(
        PlayedCues{"a step, and the monster's two", NearExit(), {Qt::Key_Down}, {}, {Step, MonsterStep, MonsterStep}},
        PlayedCues{"a move into the rim bumps, and nothing else moves", NearExit(), {Qt::Key_Up}, {}, {Bump}},
        PlayedCues{"a pass lets the monster catch the hero",
                   test::Catch,
                   {Qt::Key_Space},
                   {},
                   {MonsterStep, MonsterStep, Catch}},
        PlayedCues{"a first escape wins a star, whatever is answered about recording it",
                   NearExitSolved,
                   {Qt::Key_Left, Qt::Key_Up},
                   {},
                   {Step, MonsterStep, MonsterStep, Step, Escape, Star}},
        PlayedCues{"an escape recorded as the solution",
                   NearExit(),
                   {Qt::Key_Left, Qt::Key_Up},
                   {true},
                   {Step, MonsterStep, MonsterStep, Step, Escape, Star}},
        PlayedCues{"an escape whose recording is refused",
                   NearExit(),
                   {Qt::Key_Left, Qt::Key_Up},
                   {false},
                   {Step, MonsterStep, MonsterStep, Step, Escape, Star}},
        PlayedCues{"the same escape again wins nothing new",
                   NearExitSolved,
                   {Qt::Key_Left, Qt::Key_Up, Qt::Key_Return, Qt::Key_Left, Qt::Key_Up},
                   {},
                   {Step, MonsterStep, MonsterStep, Step, Escape, Star, Step, MonsterStep, MonsterStep, Step, Escape}}),
    [](const testing::TestParamInfo<PlayedCues>& info) { return "case" + std::to_string(info.index); });

// The assertion that a solution is recorded matters: without it the empty list of cues would also
// pass if the command had done nothing.
TEST_F(SoundCuesTest, RecordingTheShortestEscapeWithoutPlayingWinsNoStar) {
    open(level("01.lbr", NearExit()));
    script.okCancelAnswers = {true};
    listen();
    form->RecordShortestEscape1Click();
    ASSERT_TRUE(game().Record().HasSolution());
    EXPECT_EQ(played, std::vector<SoundCue>{});
}

TEST_F(SoundCuesTest, SoundIsOnAtAFirstStartAndOffOnceTurnedOffEvenAfterTheNextStart) {
    EXPECT_TRUE(form->Sound1().isChecked());
    EXPECT_EQ(form->Sound1().menu(), nullptr);
    QList<QAction*> view = form->View1().Menu().actions();
    // Looking up the Sound item in the View menu's own actions also shows that it is there: a
    // missing item has the index -1, which is never greater than another index.
    EXPECT_GT(view.indexOf(&form->Sound1()), view.indexOf(&form->View1().ReopenLastItem()))
        << "after the View menu's items that were there";

    // Sound is turned off before the recording player is put in, so the silence below also shows
    // that a new player does not turn it on again.
    form->Sound1().trigger();
    open(level("01.lbr", NearExit()));
    listen();
    // From this same labyrinth Down alone sounds three cues while the sound is on, as the first
    // case above expects, so an empty list here is due to the switch.
    keys({Qt::Key_Down, Qt::Key_Up});
    EXPECT_EQ(played, std::vector<SoundCue>{});

    Start();
    EXPECT_FALSE(form->Sound1().isChecked());
    EXPECT_FALSE(form->Sound().On());
    // The way back is checked as well: sound turned on again must also survive a start, or only
    // the change to off would be known to be kept.
    form->Sound1().trigger();
    Start();
    EXPECT_TRUE(form->Sound().On());
}

class CueWaves : public testing::TestWithParam<SoundCue> {};

TEST_P(CueWaves, AreShortAudibleAndFadeInAndOutWithoutAClick) {
    const std::vector<std::int16_t> samples = CueSamples(GetParam());
    // One sample per moment, so the count divided by the rate is the length in seconds. The cast
    // keeps the division from being cut to whole seconds.
    const double seconds = static_cast<double>(samples.size()) / CueSampleRate;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 0.6) << "a cue never holds up the next move's";
    int peak = 0;
    // Widened to int first, because the magnitude of the lowest 16-bit value, -32768, does not fit
    // in 16 bits.
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
    // Whole-number division gives 6553, so the loudest sample must pass a fifth of full scale.
    EXPECT_GT(peak, 32767 / 5);
    // A wave that starts or stops far from zero makes a jump against the silence around it, which
    // is heard as a click. Hence the first and the last sample must lie near zero.
    EXPECT_LT(std::abs(int{samples.front()}), 600);
    EXPECT_LT(std::abs(int{samples.back()}), 600);

    const std::vector<std::uint8_t> file = WaveFile(samples);
    // A header of 44 bytes, then two bytes for each sample: 1000 samples make 2044 bytes. The test
    // stops on a mismatch because the checks below read the header by position.
    ASSERT_EQ(file.size(), 44 + 2 * samples.size());
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    // The size is stored with its lowest byte first and does not count the eight bytes of the tag
    // and the size field themselves. For a file of 2044 bytes it is 2036, stored as F4 07 00 00.
    const auto riffSize = static_cast<std::size_t>(file[4] | file[5] << 8 | file[6] << 16 | file[7] << 24);
    EXPECT_EQ(riffSize, file.size() - 8);
}

INSTANTIATE_TEST_SUITE_P(Sound, CueWaves, testing::ValuesIn(AllSoundCues),
                         [](const testing::TestParamInfo<SoundCue>& info) { return std::to_string(info.index); });

// Being a plain TEST, this belongs to the suite CueWaves, while the parameterised tests run as
// Sound/CueWaves, so the two can share the name.
TEST(CueWaves, EachCueSoundsUnlikeTheOthers) {
    for (const SoundCue one : AllSoundCues) {
        for (const SoundCue other : AllSoundCues) {
            if (one == other) continue;
            EXPECT_NE(CueSamples(one), CueSamples(other)) << CueFileName(one);
        }
    }
}

// Qt's messages while the player without a server is made and played; none is expected.
std::vector<QString> QtMessages;
// Qt takes a plain function pointer as its message handler, which cannot capture anything, so the
// messages go to a variable at namespace scope.
void NoteQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) { QtMessages.push_back(text); }

// The environment of this process only, put back afterwards.
class ScopedVariable {
public:
    // The old state is read in the initialisers, before the body changes the variable. A null
    // value removes the variable, whereas an empty but non-null one would set it to nothing.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    // Whether the variable was set is kept apart from its value, so that one set to nothing is not
    // removed here, and one that was missing does not come back empty.
    ~ScopedVariable() {
        if (had_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps after somebody else had changed it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must live as long as this object; the tests pass
    // string literals.
    const char* name_;
    bool had_;
    QByteArray saved_;
};

TEST(SoundDevice, WithoutASoundServerTheCuesPlaySilentlyAndNothingIsSaid) {
    vg::test::ScratchDir scratch;
    const QByteArray folder = QByteArray::fromStdString(scratch.Path().string());
    const struct {
        const char* what;
        QByteArray server;
    } cases[] = {
        {"no server named, none in the runtime folder", QByteArray()},
        {"a named socket that is not there", "unix:" + folder + "/none"},
    };
    for (const auto& c : cases) {
        // Both variables are set in each round, so the result does not depend on a sound server of
        // the machine that runs the test. They are put back at the end of the round.
        const ScopedVariable runtime("XDG_RUNTIME_DIR", folder);
        const ScopedVariable server("PULSE_SERVER", c.server);
        EXPECT_FALSE(SoundServerReachable()) << c.what;
        QtMessages.clear();
        // The previous handler returns only after the inner scope has destroyed the player, so
        // messages from its making, playing and destruction are all caught.
        const QtMessageHandler previous = qInstallMessageHandler(NoteQtMessage);
        {
            const std::unique_ptr<CuePlayer> player = DeviceCuePlayer();
            // Silence alone would not show which player was chosen, so its type is checked too.
            EXPECT_NE(dynamic_cast<SilentCuePlayer*>(player.get()), nullptr) << c.what;
            for (const SoundCue cue : AllSoundCues) player->Play(cue);
        }
        qInstallMessageHandler(previous);
        EXPECT_EQ(QtMessages, std::vector<QString>{}) << c.what;
    }
}

TEST(SoundDevice, ASocketInTheRuntimeFolderOrAServerOnTheNetworkIsTried) {
    vg::test::ScratchDir scratch;
    const QByteArray folder = QByteArray::fromStdString(scratch.Path().string());
    std::filesystem::create_directory(scratch.Path() / "pulse");
    // The folder must exist first, since a file stream does not create it. The temporary stream is
    // closed at the end of the statement, so the file is there before it is looked for.
    std::ofstream(scratch.Path() / "pulse" / "native").put('\n');  // a stand-in: only its being there counts
    {
        const ScopedVariable runtime("XDG_RUNTIME_DIR", folder);
        const ScopedVariable server("PULSE_SERVER", QByteArray());
        EXPECT_TRUE(SoundServerReachable());
    }
    // The runtime folder's variable has been restored by now, so the server's name is what this
    // check sets. The test starts no server at that address.
    const ScopedVariable server("PULSE_SERVER", "tcp:127.0.0.1:4713");
    EXPECT_TRUE(SoundServerReachable());
}

// The waves the build put in the game's resources are the ones the code makes.
TEST(SoundDevice, EveryCueIsInTheGamesResources) {
    for (const SoundCue cue : AllSoundCues) {
        // The path of the cue's URL with a colon in front is the form in which QFile opens a
        // resource: qrc:/a.wav becomes :/a.wav.
        QFile file(QLatin1Char(':') + CueSource(cue).path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << CueFileName(cue);
        const std::vector<std::uint8_t> made = WaveFile(CueSamples(cue));
        const QByteArray held = file.readAll();
        // Compared byte for byte, header included, so a resource left from before a change to the
        // samples fails here.
        EXPECT_EQ(held, QByteArray(reinterpret_cast<const char*>(made.data()), static_cast<qsizetype>(made.size())));
    }
}

}  // namespace
}  // namespace test
}  // namespace vg::ui
