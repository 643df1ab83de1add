// The findings of a labyrinth check, each judged ok, doubtful or a problem.
#include "levels/LabyrinthCheck.h"

#include <optional>

#include "analysis/Passes.h"
#include "files/TextLines.h"
#include "levels/CountedMoves.h"
#include "model/PieceScans.h"
#include "rules/PlayOut.h"
#include "solver/Solver.h"
#include "texts/EnglishText.h"

namespace vg {

namespace {

// The values index the tags in Findings::Add, so the order here and there must stay the same.
enum class Severity { Ok, Doubt, Problem };

// Collects the lines in the order they are added, which is the order of the report, and counts the
// doubts for the verdict.
class Findings {
public:
    void Add(Severity severity, const std::string& text) {
        static constexpr const char* Tags[] = {"[ok] ", "[doubt] ", "[problem] "};
        lines_.push_back(Tags[static_cast<int>(severity)] + text);
        // Problems are not counted: they reach the verdict through the flags of the CheckReport.
        if (severity == Severity::Doubt) ++doubts_;
    }
    void AddCount(const std::string& name, int count) {
        if (count == 1) {
            Add(Severity::Ok, name + ": 1");
        } else {
            // Zero comes here as well as two or more.
            Add(Severity::Problem, name + ": " + std::to_string(count) + ", must be exactly one");
        }
    }
    int Doubts() const { return doubts_; }
    // Moves the lines out, so this is called once, after the last finding has been added.
    std::vector<std::string> TakeLines() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
    int doubts_ = 0;
};

// nullopt when the board cannot be searched.
std::optional<SolverOutcome> FindShortestEscape(const PlayState& play, Findings& findings) {
    // Asked before solving, so that a board that cannot be searched gives nullopt, while one
    // searched in vain gives an outcome with `escaped` false.
    if (const auto refusal = RefuseUnsolvable(play.StoredBoard(), play.Dims())) {
        findings.Add(Severity::Problem, "shortest escape: not searched: " + EnglishText(*refusal));
        return std::nullopt;
    }
    SolverOutcome outcome = SolveBoard(play.StoredBoard(), play.Dims());
    // The outcome is returned even without an escape, so a caller has to test `escaped` as well as
    // the optional before using the path.
    if (!outcome.escaped) {
        findings.Add(Severity::Problem, "shortest escape: none, the monster or the walls stop every way out");
        return outcome;
    }
    // Passes are part of the move count, not added to it: six moves with one pass read "6 moves, 1
    // of them a pass", and without passes nothing is appended.
    const int passes = CountPasses(outcome.path);
    const std::string passText = passes == 0   ? ""
                                 : passes == 1 ? ", 1 of them a pass"
                                               : ", " + std::to_string(passes) + " of them passes";
    findings.Add(Severity::Ok, "shortest escape: " + CountedMoves(outcome.path.CountMoves()) + passText);
    return outcome;
}

// The recorded solution played through the game's own rules from the starting position.
PlayedMoves ReplaySolution(const PlayState& play, const MoveList& solution) {
    // The moves are played on a copy, because PlayMoves is handed a board to play on and the check
    // still needs the starting position.
    Lattice board = play.StoredBoard();
    return PlayMoves(board, play.Dims(), solution);
}

// The order of the cases matters: the two ends that are no escape are dealt with first, so the
// comparison of move counts below speaks of escapes alone.
void ReportReplay(const PlayedMoves& replay, int moveCount, Findings& findings) {
    const std::string subject = "recorded solution: ";
    if (replay.end == ModeDeadEnd) {
        findings.Add(Severity::Problem, subject + "does not escape, the monster catches the hero at move " +
                                            std::to_string(replay.movesPlayed));
    } else if (replay.end != ModeExit) {
        findings.Add(Severity::Problem, subject + "does not escape, the hero is still in the labyrinth after all " +
                                            CountedMoves(moveCount));
    } else if (replay.movesPlayed < moveCount) {
        // Ten recorded moves with the exit reached at the eighth read "escapes at move 8 of 10".
        // This is a doubt, not a problem, since the solution does escape.
        findings.Add(Severity::Doubt, subject + "escapes at move " + std::to_string(replay.movesPlayed) + " of " +
                                          std::to_string(moveCount) + ", the moves after it are never played");
    } else {
        findings.Add(Severity::Ok, subject + "escapes in " + CountedMoves(moveCount));
    }
}

// The reader takes the stated number of letters and skips those that are no move.
void ReportStatedCount(const FileRecord& record, std::string_view moveLine, Findings& findings) {
    const int stated = record.SolutionLength();
    const int read = record.Solution().CountMoves();
    const auto letters = static_cast<int>(moveLine.size());
    // Both counts must agree with the stated one. A stated 6 over a line of 8 letters reads 6
    // moves, yet is doubtful for the two letters left over; a stated 5 over 5 letters, one of them
    // no move, reads 4 and is doubtful too.
    if (letters == stated && read == stated) {
        findings.Add(Severity::Ok,
                     "recorded solution: stated count " + std::to_string(stated) + " matches its letters");
        return;
    }
    findings.Add(Severity::Doubt, "recorded solution: stated count " + std::to_string(stated) +
                                      ", but the move line has " + std::to_string(letters) + " letters and " +
                                      std::to_string(read) + " moves are read from it");
}

// Compares the moves played, not those recorded: ten recorded moves that escape at the eighth are
// as short as a shortest escape of 8. Both sides must have escaped, or the lengths say nothing
// about each other.
void ReportLength(const PlayedMoves& replay, const SolverOutcome& shortest, Findings& findings) {
    const int shortestMoves = shortest.path.CountMoves();
    if (replay.movesPlayed == shortestMoves) {
        findings.Add(Severity::Ok, "recorded solution: as short as the shortest escape");
    } else {
        findings.Add(Severity::Doubt, "recorded solution: escapes in " + CountedMoves(replay.movesPlayed) +
                                          ", the shortest escape takes " + CountedMoves(shortestMoves));
    }
}

std::string Verdict(const CheckReport& report, bool hasSolution, int doubts) {
    std::string verdict = "verdict: ";
    // Tested first, so a labyrinth that is not playable is called that whatever its recorded
    // solution does.
    if (!report.playable) {
        verdict += "not playable";
    } else if (!report.solutionEscapes) {
        // The flag is set from a replay only when a solution is recorded; without one, the value
        // CheckReport starts with decides whether this branch is taken.
        verdict += "playable, but the recorded solution does not escape";
    } else {
        verdict += hasSolution ? "playable, the recorded solution escapes" : "playable, no solution recorded";
    }
    if (doubts > 0) verdict += " (" + std::to_string(doubts) + (doubts == 1 ? " doubt)" : " doubts)");
    return verdict;
}

}  // namespace

CheckReport CheckLabyrinth(const PlayState& play, const FileRecord& record, std::string_view fileText) {
    Findings findings;
    const Lattice& board = play.StoredBoard();
    const Dimensions dims = play.Dims();
    const int heroes = CountPieces(board, dims, CellHero);
    const int monsters = CountPieces(board, dims, CellMonster);
    const int exits = CountPieces(board, dims, CellExit);
    findings.AddCount("heroes", heroes);
    findings.AddCount("monsters", monsters);
    findings.AddCount("exits", exits);
    // Every gap in the boundary walls became an exit when the file was read.
    if (exits != 1) {
        // A wrong number of exits thus gets two problem lines, the count above and this one.
        findings.Add(Severity::Problem,
                     "exit gaps: " + std::to_string(exits) + " in the boundary walls, Open shows \"Error File!!!\"");
    }

    // Runs whatever the piece counts came to, so one check reports as many findings as it can.
    const std::optional<SolverOutcome> shortest = FindShortestEscape(play, findings);
    CheckReport report;
    // The optional is tested before it is read, as it is empty for a board that was not searched.
    report.playable = heroes == 1 && monsters == 1 && exits == 1 && shortest && shortest->escaped;

    if (!record.HasSolution()) {
        findings.Add(Severity::Ok, "recorded solution: none");
    } else {
        const int moveCount = record.Solution().CountMoves();
        const PlayedMoves replay = ReplaySolution(play, record.Solution());
        // Decided by the replay alone: a stated count that does not fit its letters adds a doubt
        // but leaves this flag as it is.
        report.solutionEscapes = replay.end == ModeExit;
        ReportReplay(replay, moveCount, findings);
        // The move line's index, counted from 0, follows from the number of rows: with 10 rows it
        // is 22. `fileText` therefore has to be the text that `play` and `record` were read from.
        ReportStatedCount(record, TextLines(fileText)[2 * dims.rowCount + 2], findings);
        if (report.solutionEscapes && shortest && shortest->escaped) ReportLength(replay, *shortest, findings);
    }

    // Taken once the findings are complete; the verdict is then appended directly to the report,
    // so it comes last and carries no severity tag.
    const int doubts = findings.Doubts();
    report.findings = findings.TakeLines();
    report.findings.push_back(Verdict(report, record.HasSolution(), doubts));
    return report;
}

}  // namespace vg
