// A window that records every call the game makes, and answers prompts from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/GameWindow.h"
#include "texts/EnglishText.h"

namespace vg::test {

class RecordingWindow : public GameWindow {
public:
    // One line per call, e.g. "RedrawCell 3 2", "Status 1 4", "Ask Find solution!|\t   Save solution?".
    std::vector<std::string> calls;
    std::string panels[4];
    bool saveEnabled = true;
    bool showSolutionEnabled = true;

    // Scripted answers, consumed in order; an empty queue answers Cancel / no file.
    std::deque<bool> okCancelAnswers;
    std::deque<std::optional<std::string>> openNames;
    std::deque<std::optional<std::string>> saveNames;
    // Apart from `calls`, so that the edits' exact call lists stay as they were: how often the verdict
    // changed, and the last one, worked out only when a test reads it.
    int feedbackCount = 0;
    EditVerdict lastVerdict;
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
    // Apart from `calls` too: the replay's move counts, as shown.
    std::vector<int> replayProgress;

    void RedrawBoard() override { calls.push_back("RedrawBoard"); }
    void RedrawCell(Cell cell) override { calls.push_back("RedrawCell " + Pair(cell.row, cell.col)); }
    void RedrawWallSlot(LatticePos slot) override { calls.push_back("RedrawWallSlot " + Pair(slot.row, slot.col)); }
    void SlideSprite(Cell from, Cell to, Sprite sprite) override {
        calls.push_back(std::string("Slide ") + (sprite == Sprite::Hero ? "hero " : "monster ") +
                        Pair(from.row, from.col) + " -> " + Pair(to.row, to.col));
    }
    void SetStatusPanel(StatusPanel panel, const std::string& text) override {
        panels[panel] = text;
        calls.push_back("Status " + std::to_string(panel) + " " + text);
    }
    void ShowHint(Cell cell) override { calls.push_back("Hint " + Pair(cell.row, cell.col)); }
    void ShowNotice(const std::string& text) override { calls.push_back("Notice " + text); }
    void ShowMessage(const std::string& text) override { calls.push_back("Message " + text); }
    void ShowError(const std::string& text) override { calls.push_back("Error " + text); }
    bool AskOkCancel(const std::string& text, const std::string& caption) override {
        calls.push_back("Ask " + caption + "|" + text);
        return Next(okCancelAnswers, false);
    }
    std::optional<std::string> AskOpenFileName() override {
        calls.push_back("AskOpen");
        return Next(openNames, std::optional<std::string>{});
    }
    std::optional<std::string> AskSaveFileName() override {
        calls.push_back("AskSave");
        return Next(saveNames, std::optional<std::string>{});
    }
    void EnableMenuItem(MenuItem item, bool enabled) override {
        (item == MenuItem::Save1 ? saveEnabled : showSolutionEnabled) = enabled;
        calls.push_back(std::string(enabled ? "Enable " : "Disable ") +
                        (item == MenuItem::Save1 ? "Save1" : "ShowSolution1"));
    }

    void ShowEditFeedback(const EditVerdict& verdict) override {
        ++feedbackCount;
        lastVerdict = verdict;
    }
    std::string Feedback() const { return lastVerdict ? EnglishText(lastVerdict()) : ""; }
    SaveChangesAnswer AskSaveChanges() override {
        calls.push_back("AskSaveChanges");
        return Next(saveChangesAnswers, SaveChangesAnswer::Cancel);
    }

    void LabyrinthBegun(const std::string& fileName) override { begun.push_back(fileName); }
    void LabyrinthWritten(const std::string& fileName) override { written.push_back(fileName); }
    bool ReplayStopRequested() override {
        ++stopQuestions;
        return Next(stopAnswers, false);
    }
    void ShowReplayProgress(int movesMade) override { replayProgress.push_back(movesMade); }

    // The calls recorded since the last Take, and a fresh start.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    static std::string Pair(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
    template <typename T>
    static T Next(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace vg::test
