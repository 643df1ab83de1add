// Any bytes through the labyrinth reader and writer, the Open command and a short seeded game; the
// fuzzer explores with it and the test suites replay the corpus and the kept regressions through it.
#include "LabyrinthFuzzTarget.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "DrivenGame.h"
#include "GameSnapshot.h"
#include "MoveModel.h"
#include "RecordingFront.h"
#include "files/BoundedRead.h"
#include "files/LabyrinthText.h"
#include "model/Boards.h"
#include "model/PieceScans.h"
#include "rules/PlayOut.h"
#include "session/Game.h"
#include "solver/Solver.h"
#include "texts/EnglishText.h"

namespace vg {
namespace {

// Judges one input twice: as text in memory, where a labyrinth that parses must survive writing
// and rereading, and then through a scratch file and the game's Open command, which must accept or
// refuse it just as the reader did. A game that loads goes on to the solver's checks and then to
// random keys, in that order, with a restart between them. The keys are seeded from the input's
// own bytes. The first check that fails ends the process.
constexpr int GameInputs = 300;

// Aborts rather than returning a result, so callers may dereference what they have just checked.
// Unlike assert, it also works in builds that define NDEBUG.
void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

// Writing a read labyrinth and reading it again gives the same labyrinth, and the same text once more.
void CheckRoundTrip(const LabyrinthFile& first) {
    const MoveList* moves = first.solution ? &first.solution->moves : nullptr;
    const std::string text = FormatLabyrinth(first.board, first.dims, moves);
    const auto reread = ParseLabyrinth(text);
    const auto* second = std::get_if<LabyrinthFile>(&reread);
    Check(second != nullptr, "a written labyrinth reads back");
    Check(second->dims == first.dims, "dimensions survive writing");
    Check(SameUsedExtent(second->board, first.board, first.dims), "the board survives writing");
    Check(second->exitCount == first.exitCount, "the exits survive writing");
    Check(second->solution.has_value() == first.solution.has_value(), "the solution flag survives writing");
    if (first.solution) {
        Check(second->solution->moves == first.solution->moves, "the moves survive writing");
        // The reread length is held against the first list's own count, not against the length the
        // input stated.
        Check(second->solution->length == first.solution->moves.CountMoves(), "the written count is the list's");
    }
    const MoveList* movesAgain = second->solution ? &second->solution->moves : nullptr;
    Check(FormatLabyrinth(second->board, second->dims, movesAgain) == text, "writing is stable");
}

const std::string& ScratchFile() {
    static const std::string path = [] {
        char name[] = "/tmp/vg-fuzz-XXXXXX";
        const int descriptor = mkstemp(name);
        Check(descriptor >= 0, "a scratch file can be made");
        // Only the name is kept, as WriteScratch and the Open command each open the file by path.
        close(descriptor);
        std::atexit([] { std::remove(ScratchFile().c_str()); });
        return std::string(name);
    }();
    return path;
}

void WriteScratch(std::string_view bytes) {
    // Mode "wb" empties the file first, so a short input leaves no tail of a longer one before it.
    std::FILE* file = std::fopen(ScratchFile().c_str(), "wb");
    Check(file != nullptr, "the scratch file opens");
    Check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(), "the scratch file is written");
    // Buffered bytes may reach the disk only here, so a failed write can first show at the close.
    Check(std::fclose(file) == 0, "the scratch file closes");
}

std::uint64_t SeedOf(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    // Without the cast, a byte such as 0xFF could be sign-extended where char is signed and flip
    // the hash's upper bits too.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

// How many moves of `moves` take the hero out from the starting position; 0 when they do not.
int EscapeLength(const test::DrivenGame& game, const MoveList& moves) {
    // A copy, so that playing the moves leaves the game's stored board as it was.
    Lattice board = game.Play().StoredBoard();
    const PlayedMoves played = PlayMoves(board, game.Play().Dims(), moves);
    return played.end == ModeExit ? played.movesPlayed : 0;
}

// The solver's escape, played through the rules, escapes, and no escape the file records is shorter.
void CheckSolver(test::DrivenGame& game) {
    game.Solve1Click();
    const int found = game.Solver().Path().CountMoves();
    // Equality also catches moves left over after the exit: a path of 12 moves that is out after
    // 10 gives 10 here and fails.
    if (found > 0) Check(EscapeLength(game, game.Solver().Path()) == found, "the solver's path escapes at its end");
    if (game.Record().HasSolution() && !RefuseUnsolvable(game.Play().StoredBoard(), game.Play().Dims())) {
        const int recorded = EscapeLength(game, game.Record().Solution());
        // A recorded solution that does not escape gives 0 and proves nothing. One that escapes in
        // 40 moves demands a solver path of 1 to 40 moves; finding none fails.
        if (recorded > 0) Check(found > 0 && found <= recorded, "the solver finds the shortest escape");
    }
    game.ShowSolve1Click();
    // PlayAtRandom compares the history with a new, empty model, so the game goes back to its
    // start first.
    game.Restart();
}

// Steps, undos, restarts and replays of the recorded solution; play never changes the stored
// board, never makes pieces, and keeps the history the player made.
void PlayAtRandom(test::DrivenGame& game, test::RecordingFront& window, std::uint64_t seed) {
    const Lattice stored = game.Play().StoredBoard();
    const Dimensions dims = game.Play().Dims();
    const int heroes = CountPieces(stored, dims, CellHero);
    const int monsters = CountPieces(stored, dims, CellMonster);
    constexpr Key Keys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space, Key::Backspace, Key::Enter};
    std::mt19937_64 random(seed);
    // Of the 21 values, 20 is the replay and 0 to 19 fall on the seven keys by remainder: three
    // values for each key but Enter, which gets two (6 and 13).
    std::uniform_int_distribution<int> pick(0, 20);
    test::MoveModel model;
    for (int input = 0; input < GameInputs; ++input) {
        const int choice = pick(random);
        // A replay neither records nor clears the history.
        if (choice == 20) {
            game.ShowSolution1Click();
        } else {
            model.Press(game, Keys[choice % 7]);
        }
        window.Take();
        Check(game.Play().History() == model.Moves(), "the history holds the moves made since the last restart");
        // The counts may fall during play but must not rise above those of the stored board.
        Check(CountPieces(game.Play().Board(), dims, CellHero) <= heroes, "no hero is made");
        Check(CountPieces(game.Play().Board(), dims, CellMonster) <= monsters, "no monster is made");
    }
    Check(game.Play().StoredBoard() == stored, "play leaves the stored board alone");
}

void CheckOpenCommand(std::string_view bytes, const LabyrinthFile* parsed) {
    WriteScratch(bytes);
    test::RecordingFront window;
    test::DrivenGame game(window);
    game.Start();
    // Drops the calls made by starting, so that those counted below come from the load alone.
    window.Take();
    const test::GameSnapshot before = test::TakeSnapshot(game, window);
    const bool loaded = game.LoadLabyrinth(ScratchFile()).Has<LabyrinthBegun>();
    Check(loaded == (parsed != nullptr), "Open reads what the reader reads");
    if (!loaded) {
        Check(test::Differences(before, test::TakeSnapshot(game, window)).empty(), "a refused file changes nothing");
        Check(window.calls.size() == 1 && window.calls[0].rfind("Error ", 0) == 0, "a refused file shows one error");
        return;
    }
    Check(game.Play().Dims() == parsed->dims, "Open takes the file's dimensions");
    Check(SameUsedExtent(game.Play().StoredBoard(), parsed->board, parsed->dims), "Open commits the file's board");
    bool warned = false;
    for (const std::string& call : window.calls) warned = warned || call == "Message Error File!!!";
    // Such a board still loads: with 0 or 2 exits the message must appear, with exactly 1 it must
    // not.
    Check(warned == (parsed->exitCount != 1), "a gap count other than one is reported");
    CheckSolver(game);
    window.Take();
    PlayAtRandom(game, window, SeedOf(bytes));
}

}  // namespace

void FuzzOneInput(std::string_view bytes) {
    const auto parsed = ParseLabyrinth(bytes);
    const auto* file = std::get_if<LabyrinthFile>(&parsed);
    if (file) {
        CheckRoundTrip(*file);
    } else {
        Check(!EnglishText(std::get<ReadError>(parsed).message).empty(), "a refusal says why");
    }
    // A labyrinth over the size limit may still parse from memory, but Open is expected to refuse
    // it, so it is passed on as null.
    CheckOpenCommand(bytes, bytes.size() <= MaxLabyrinthFileSize ? file : nullptr);
}

}  // namespace vg
