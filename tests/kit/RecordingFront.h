// A front end without a screen for the core's tests: it writes every effect of an outcome as a line, answers the
// game's questions from a script and plays replays, asking the script between moves whether to stop.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/Game.h"
#include "texts/EnglishText.h"

namespace vg::test {

enum class SaveChangesAnswer { Save, Discard, Cancel };

class RecordingFront {
public:
    // One line per effect, in order, e.g. "RedrawCell 3 2", "Status 1 4", "Ask Find solution!|\t   Save solution?";
    // a step is the cell it leaves, its slide and the cell it reaches.
    std::vector<std::string> calls;
    std::string panels[4];
    const std::string& Panel(StatusPanel panel) const { return panels[static_cast<int>(panel)]; }
    bool saveEnabled = true;
    bool showSolutionEnabled = true;

    // Scripted answers, consumed in order; an empty queue answers Cancel / no file.
    std::deque<bool> okCancelAnswers;
    std::deque<std::optional<std::string>> openNames;
    std::deque<std::optional<std::string>> saveNames;
    // Apart from `calls`, so that the edits' exact call lists stay short: how often the verdict changed. The verdict
    // itself is worked out only when a test reads it.
    int feedbackCount = 0;
    // Apart from `calls` too: the file name of every labyrinth begun, empty for one without a file, and of every
    // file written.
    std::vector<std::string> begun;
    std::vector<std::string> written;
    // Answers to "Save changes?"; an empty queue answers Cancel.
    std::deque<SaveChangesAnswer> saveChangesAnswers;
    // Apart from `calls` too: how often a replay asked whether to stop, and the answers, consumed in order (an
    // empty queue answers no).
    int stopQuestions = 0;
    std::deque<bool> stopAnswers;
    // Apart from `calls` too: the length of every escape recorded as the solution.
    std::vector<int> recorded;
    // Apart from `calls` too: the replay's move counts, as shown.
    std::vector<int> replayProgress;

    // The outcome of a command of `game`, played to its end: every question answered and every replay played. The
    // outcomes of the answers and the replay's moves are joined to it.
    Outcome Play(Game& game, Outcome outcome) {
        game_ = &game;
        Outcome whole;
        // A replay's first move follows at once; after each further one the script says whether the player
        // stopped it there.
        bool replaying = false;
        for (;;) {
            Log(outcome);
            std::optional<Outcome> next;
            if (outcome.question) {
                next = Answer(game, *outcome.question);
            } else if (outcome.replay.CountMoves() > 0) {
                next = std::exchange(replaying, true) && StopAsked() ? game.StopReplay() : game.ReplayNextMove();
            }
            whole.Append(std::move(outcome));
            if (!next) return whole;
            outcome = std::move(*next);
        }
    }

    // The verdict as the window would show it now.
    std::string Feedback() const { return game_ && feedbackCount > 0 ? EnglishText(game_->EditVerdict()) : ""; }

    // The calls recorded since the last Take, and a fresh start.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    void Log(const Outcome& outcome) {
        for (const Effect& effect : outcome.effects) std::visit([this](const auto& shown) { Log(shown); }, effect);
    }
    void Log(const BoardShown&) { calls.push_back("RedrawBoard"); }
    void Log(const CellShown& shown) { calls.push_back("RedrawCell " + Pair(shown.cell.row, shown.cell.col)); }
    void Log(const SlotShown& shown) { calls.push_back("RedrawWallSlot " + Pair(shown.slot.row, shown.slot.col)); }
    void Log(const PieceStep& step) {
        calls.push_back("RedrawCell " + Pair(step.from.row, step.from.col));
        calls.push_back(std::string("Slide ") + (step.piece == Piece::Hero ? "hero " : "monster ") +
                        Pair(step.from.row, step.from.col) + " -> " + Pair(step.to.row, step.to.col));
        calls.push_back("RedrawCell " + Pair(step.to.row, step.to.col));
    }
    void Log(const PanelShown& shown) {
        const auto panel = static_cast<int>(shown.panel);
        panels[panel] = EnglishText(shown.text);
        calls.push_back("Status " + std::to_string(panel) + " " + panels[panel]);
    }
    void Log(const MenuItemShown& shown) {
        (shown.item == MenuItem::Save1 ? saveEnabled : showSolutionEnabled) = shown.enabled;
        calls.push_back(std::string(shown.enabled ? "Enable " : "Disable ") +
                        (shown.item == MenuItem::Save1 ? "Save1" : "ShowSolution1"));
    }
    void Log(const HintShown& shown) { calls.push_back("Hint " + Pair(shown.cell.row, shown.cell.col)); }
    void Log(const NoticeShown& shown) { calls.push_back("Notice " + EnglishText(shown.text)); }
    void Log(const MessageShown& shown) {
        calls.push_back((shown.box == MessageBox::Error ? "Error " : "Message ") + EnglishText(shown.text));
    }
    void Log(const VerdictChanged&) { ++feedbackCount; }
    void Log(const LabyrinthBegun& begin) { begun.push_back(begin.fileName); }
    void Log(const LabyrinthWritten& write) { written.push_back(write.fileName); }
    void Log(const SolutionRecorded& recording) { recorded.push_back(recording.moves); }
    void Log(const ReplayProgress& progress) { replayProgress.push_back(progress.movesMade); }
    void Log(const EscapeShown& shown) {
        std::string line(shown.heroPath.empty() ? "HideEscape" : "ShowEscape");
        for (const Cell cell : shown.heroPath) line.append(" ").append(Pair(cell.row, cell.col));
        calls.push_back(std::move(line));
    }

    Outcome Answer(Game& game, const Question& question) {
        switch (question.id) {
        case QuestionId::SaveChanges: {
            calls.push_back("AskSaveChanges");
            const SaveChangesAnswer answer = Next(saveChangesAnswers, SaveChangesAnswer::Cancel);
            return game.Answer(answer == SaveChangesAnswer::Save      ? Reply::Yes
                               : answer == SaveChangesAnswer::Discard ? Reply::No
                                                                      : Reply::Cancel);
        }
        case QuestionId::FileToOpen: {
            calls.push_back("AskOpen");
            const auto name = Next(openNames, std::optional<std::string>{});
            return name ? game.LoadLabyrinth(*name) : game.Answer(Reply::Cancel);
        }
        case QuestionId::FileToSaveAs: {
            calls.push_back("AskSave");
            const auto name = Next(saveNames, std::optional<std::string>{});
            return name ? game.SaveAs(*name) : game.Answer(Reply::Cancel);
        }
        case QuestionId::RecordLabyrinthAndSolution:
        case QuestionId::RecordSolution:
        case QuestionId::RecordBetterSolution:
        case QuestionId::PlayWithoutEscape:
            calls.push_back("Ask " + EnglishText(question.caption) + "|" + EnglishText(question.text));
            return game.Answer(Next(okCancelAnswers, false) ? Reply::Yes : Reply::Cancel);
        }
        return {};
    }

    bool StopAsked() {
        ++stopQuestions;
        return Next(stopAnswers, false);
    }

    static std::string Pair(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
    template <typename T>
    static T Next(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }

    Game* game_ = nullptr;
};

}  // namespace vg::test
