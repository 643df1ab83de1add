#include "record/FileRecord.h"

#include <utility>

namespace vg {

RecordingCase FileRecord::CaseFor(int escapeMoves) const {
    // While a solution is held only a strictly shorter escape is offered, stored or not, so that a
    // cancelled or failed save never lets a longer escape replace the one held. The comparison is
    // against the stated length.
    if (hasSolution_ && escapeMoves >= solutionLength_) return RecordingCase::Nothing;
    if (!labyrinthStored_) return RecordingCase::LabyrinthAndSolution;
    return hasSolution_ ? RecordingCase::BetterSolution : RecordingCase::FirstSolution;
}

void FileRecord::TakeOverSolution(MoveList&& moves) {
    solution_ = std::move(moves);
    solutionLength_ = solution_.CountMoves();
}

void FileRecord::ReadSolution(int statedLength, MoveList moves) {
    hasSolution_ = true;
    solutionLength_ = statedLength;
    solution_ = std::move(moves);
}

void FileRecord::ReadNoSolution() {
    hasSolution_ = false;
    solutionLength_ = -1;
}

void FileRecord::Read(const std::string& fileName) {
    labyrinthStored_ = true;
    fileSource_ = FileSourceOpen;
    fileName_ = fileName;
}

void FileRecord::Written(const std::string& fileName, FileSource source) {
    labyrinthStored_ = true;
    fileSource_ = source;
    fileName_ = fileName;
}

void FileRecord::Forget() {
    labyrinthStored_ = false;
    hasSolution_ = false;
}

}  // namespace vg
