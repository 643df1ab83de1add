// The journey for the page: progress, best escapes, stars, help and the game left in mid-play by the core's rules,
// kept in the browser's storage. The page runs its game's commands between Before and After (web/journey.js).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string_view>
#include <utility>
#include <variant>

#include "PageJourney.h"
#include "files/LabyrinthKey.h"
#include "files/LabyrinthText.h"

namespace vg::web {

using emscripten::val;

namespace {

// The reverse of TurnName in OutcomeObjects.cpp, so the four spellings must match there. An
// outcome without a turn carries null, which is no string and gives nothing here; so does an
// unknown name.
std::optional<TurnOutcome> TurnNamed(const val& name) {
    if (!name.isString()) return std::nullopt;
    const std::string turn = name.as<std::string>();
    if (turn == "Blocked") return TurnOutcome::Blocked;
    if (turn == "Moved") return TurnOutcome::Moved;
    if (turn == "Caught") return TurnOutcome::Caught;
    if (turn == "Escaped") return TurnOutcome::Escaped;
    return std::nullopt;
}

// One shape for the stars an escape won, those held and those of a file's progress.
val StarsObject(Stars stars) {
    val object = val::object();
    object.set("escaped", stars.escaped);
    object.set("shortest", stars.shortest);
    object.set("unhelped", stars.unhelped);
    return object;
}

// Null stands for no number, so that a 0 stays distinct from it.
val Optional(const std::optional<int>& number) { return number ? val(*number) : val::null(); }

val EscapeObject(const EscapeNote& escape) {
    val object = val::object();
    object.set("moves", escape.moves);
    object.set("recorded", escape.recorded);
    object.set("recordedLength", Optional(escape.recordedLength));
    object.set("shortest", Optional(escape.shortest));
    object.set("best", escape.best);
    object.set("won", StarsObject(escape.won));
    object.set("held", StarsObject(escape.held));
    return object;
}

}  // namespace

// Reads back an object as OutcomeObject builds it. Several outcomes may be heard before one After:
// `chain_` and `begun_` gather across them.
void PageJourney::Heard(const val& outcome) {
    const val effects = outcome["effects"];
    const int count = effects["length"].as<int>();
    for (int index = 0; index < count; ++index) {
        const val effect = effects[index];
        const std::string kind = effect["kind"].as<std::string>();
        if (kind == "LabyrinthBegun") {
            rules_.LabyrinthBegun();
            begun_ = true;
            const std::string fileName = effect["fileName"].as<std::string>();
            // A labyrinth without a file name leaves the last one noted as it was.
            if (!fileName.empty()) rules_.PlayerProgress().SetLastLabyrinth(fileName);
        } else if (kind == "HintShown") {
            rules_.NoteHint();
        } else if (kind == "SolutionRecorded") {
            // Only the number of moves is rebuilt; Heard puts no other kind of effect into the
            // chain.
            chain_.effects.emplace_back(SolutionRecorded{effect["moves"].as<int>()});
        }
    }
    // A later outcome without a turn keeps the earlier one: "Moved" and then null stays Moved,
    // while "Moved" and then "Escaped" becomes Escaped.
    if (const auto turn = TurnNamed(outcome["turn"])) chain_.turn = turn;
}

// Any input other than "Live" counts as a command.
val PageJourney::After(const std::string& input) {
    const auto kind = input == "Live" ? PlayerJourney::Input::Live : PlayerJourney::Input::Command;
    // The exchange leaves an empty chain behind; without it the next After would hand the same
    // turn and recorded solution to the rules again.
    const JourneyResult result = rules_.After(kind, std::exchange(chain_, Outcome{}));
    val object = val::object();
    object.set("caught", result.caught);
    object.set("escape", result.escape ? EscapeObject(*result.escape) : val::null());
    // Set first, so that the page finds the field even when no game is taken up below.
    object.set("resume", val::null());
    // A labyrinth to draw has no game to take up.
    if (std::exchange(begun_, false) && game_.Play().Mode() != ModeEdit) {
        if (const auto left = rules_.LeftGameHere()) {
            val resume = val::object();
            // The same letters that Game.resume takes.
            resume.set("moves", left->moves.Letters());
            resume.set("helped", left->helped);
            object.set("resume", resume);
        }
    }
    return object;
}

// Parses the bytes on their own, leaving the running game alone; null when they are no labyrinth.
val PageJourney::ProgressOfFile(const std::string& bytes) const {
    const auto parsed = ParseLabyrinth(std::string_view(bytes));
    const auto* file = std::get_if<LabyrinthFile>(&parsed);
    if (!file) return val::null();
    // Looked up by board and size, not by file name.
    const LabyrinthProgress progress = rules_.PlayerProgress().Of(LabyrinthKey(file->board, file->dims));
    val object = val::object();
    object.set("solved", progress.solved);
    object.set("solvedWithHelp", progress.solvedWithHelp);
    object.set("best", Optional(progress.bestEscape));
    object.set("hints", progress.hints);
    object.set("stars", StarsObject(progress.stars));
    return object;
}

}  // namespace vg::web

EMSCRIPTEN_BINDINGS(vantor_journey) {
    using vg::web::PageJourney;
    // No constructor is bound: the page gets its Journey from journeyOf (Bindings.cpp), owns it,
    // and frees it with delete().
    emscripten::class_<PageJourney>("Journey")
        .function("before", &PageJourney::Before)
        .function("noteHelp", &PageJourney::NoteHelp)
        .function("heard", &PageJourney::Heard)
        .function("after", &PageJourney::After)
        .function("resumed", &PageJourney::Resumed)
        .function("progressOfFile", &PageJourney::ProgressOfFile)
        .function("lastLabyrinth", &PageJourney::LastLabyrinth);
}
