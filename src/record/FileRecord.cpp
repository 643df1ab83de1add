// What a read, a write, an edit or a recorded escape does to what is known of the labyrinth's file.
#include "record/FileRecord.h"

#include <utility>

namespace vg {

RecordingCase FileRecord::CaseFor(int escapeMoves) const {
    // While a solution is held only a strictly shorter escape is offered, stored or not, so that a
    // cancelled or failed save never lets a longer escape replace the one held. The comparison is
    // against the stated length.
    if (facts_.hasSolution && escapeMoves >= facts_.solutionLength) return RecordingCase::Nothing;
    if (!facts_.labyrinthStored) return RecordingCase::LabyrinthAndSolution;
    return facts_.hasSolution ? RecordingCase::BetterSolution : RecordingCase::FirstSolution;
}

void FileRecord::TakeOverSolution(MoveList&& moves) {
    facts_.solution = std::move(moves);
    facts_.solutionLength = facts_.solution.CountMoves();
}

void FileRecord::ReadSolution(int statedLength, MoveList moves) {
    facts_.hasSolution = true;
    facts_.solutionLength = statedLength;
    facts_.solution = std::move(moves);
}

void FileRecord::ReadNoSolution() {
    facts_.hasSolution = false;
    facts_.solutionLength = -1;
}

void FileRecord::Read(const std::string& fileName) {
    facts_.labyrinthStored = true;
    facts_.fileSource = FileSourceOpen;
    facts_.fileName = fileName;
}

void FileRecord::Written(const std::string& fileName, FileSource source) {
    facts_.labyrinthStored = true;
    facts_.fileSource = source;
    facts_.fileName = fileName;
    unsavedEdits_ = false;
    ownFile_ = true;
}

void FileRecord::Begin(const std::string& fileName) {
    setAside_.reset();
    unsavedEdits_ = false;
    ownFile_ = !fileName.empty();
}

void FileRecord::KeepSolution(MoveList moves) {
    facts_.hasSolution = true;
    TakeOverSolution(std::move(moves));
}

void FileRecord::Forget() {
    facts_.labyrinthStored = false;
    facts_.hasSolution = false;
}

bool FileRecord::FinishEditing(bool boardChanged) {
    unsavedEdits_ = unsavedEdits_ || boardChanged;
    const bool restored = setAside_ && !boardChanged;
    if (restored) facts_ = *setAside_;
    setAside_.reset();
    return restored;
}

}  // namespace vg
