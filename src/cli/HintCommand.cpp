// vantor-cli hint FILE MOVES: the shortest escape from the position that the moves reach.
#include <iostream>
#include <memory>
#include <string>

#include "CommandFile.h"
#include "CommandHelp.h"
#include "Commands.h"
#include "ConsoleMessages.h"
#include "MoveKeys.h"
#include "session/Game.h"
#include "solver/EscapeFromHere.h"
#include "texts/EnglishText.h"

namespace vg::cli {

namespace {

// A length of 0 is a value and prints as "0"; only an absent one prints as "none". The overload
// below does the same for a move, which it prints as its single letter.
std::string OrNone(const std::optional<int>& length) { return length ? std::to_string(*length) : "none"; }
std::string OrNone(const std::optional<MoveCode>& move) { return move ? std::string(1, MoveLetter(*move)) : "none"; }

// Plays the moves first and searches from the board they lead to, so an empty MOVES asks for a
// hint at the starting position. A null game needs no message here, since PlayMovesOnFile has
// already written the reason to stderr.
int Hint(const std::string& fileName, const std::string& moves) {
    const auto played = PlayMovesOnFile(fileName, moves);
    if (!played) return ExitError;
    const Game& game = played->game;
    const EscapeFromHere escape =
        FindEscapeFromHere(game.Play().StoredBoard(), game.Play().Board(), game.Play().Dims());
    // This test stands before the first line of output, so a refused labyrinth leaves stdout
    // empty, as the help promises. The refusal is dereferenced without a check, so it must be set
    // whenever the state is Refused.
    if (escape.state == EscapeState::Refused) {
        std::cerr << fileName << ": " << EnglishText(*escape.refusal) << '\n';
        return ExitError;
    }
    std::cout << "mode: " << ModeText(game.Play().Mode()) << '\n'
              << "escape: " << OrNone(escape.Length()) << '\n'
              << "hint: " << OrNone(escape.FirstMove()) << '\n'
              << "path: " << escape.path.Letters() << '\n';
    // Tests whether a length is present, not whether it is above zero: after an escape the length
    // is 0 and the command still returns ExitOk.
    return escape.Length() ? ExitOk : ExitNegative;
}

}  // namespace

void AddHintCommand(CLI::App& app, int& exitCode) {
    auto* command =
        app.add_subcommand("hint", "Play moves (U, D, L, R, P), then find the shortest escape from where they lead");
    TakeTwoArguments(*command, exitCode, FileArgument, MovesArgument, Hint);
    AttachOutputHelp(*command,
                     {{"mode: Play, Dead-end or Exit, the mode after the moves",
                       "escape: the moves of a shortest escape from there; 0 after the escape; none after a catch or "
                       "when no escape is left",
                       "hint: the first move of that escape, or none",
                       "path: the whole escape from there, as solve "
                       "prints its path; empty when there is none"},
                      {{ExitOk, "an escape is left, or the hero has escaped"},
                       {ExitNegative, "no escape is left, a catch included"},
                       {ExitError,
                        "a file that cannot be read, a letter that is no move, or a labyrinth that solve "
                        "refuses (nothing on stdout)"}}});
}

}  // namespace vg::cli
