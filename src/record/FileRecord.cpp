#include "record/FileRecord.h"

#include <utility>

namespace vg {

RecordingCase FileRecord::CaseFor(int escapeMoves) const {
    if (!labyrinthStored_) return RecordingCase::LabyrinthAndSolution;
    if (!hasSolution_) return RecordingCase::FirstSolution;
    // The comparison is strict and against the stated length: an equal escape is not offered.
    return escapeMoves < solutionLength_ ? RecordingCase::BetterSolution : RecordingCase::Nothing;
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
