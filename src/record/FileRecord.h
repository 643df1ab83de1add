// The game's file record: the recorded solution and what is known of the labyrinth's file.
#pragma once

#include <cstdint>
#include <string>

#include "model/MoveList.h"

namespace vg {

// Which dialog's file name is current: where a save without the dialog writes.
enum FileSource : std::int32_t { FileSourceNone = 0, FileSourceOpen = 1, FileSourceSave = 2 };

// What an escape in live play may offer to record.
enum class RecordingCase {
    LabyrinthAndSolution,  // never stored: save both through the save dialog
    FirstSolution,         // stored without a solution: save it to the current file
    BetterSolution,        // strictly shorter than the recorded one: save it to the current file
    Nothing,
};

class FileRecord {
public:
    const MoveList& Solution() const { return solution_; }
    bool HasSolution() const { return hasSolution_; }
    // As stated by the file it came from, or the moves counted when recorded; -1 without a solution.
    int SolutionLength() const { return solutionLength_; }
    bool LabyrinthStored() const { return labyrinthStored_; }
    FileSource Source() const { return fileSource_; }
    // The file last actually read or written: where a save without the dialog goes.
    const std::string& FileName() const { return fileName_; }
    // What a save writes as the solution: nothing while none counts.
    const MoveList* SolutionToSave() const { return hasSolution_ ? &solution_ : nullptr; }

    RecordingCase CaseFor(int escapeMoves) const;

    // The escaping moves become the solution; nothing is copied.
    void TakeOverSolution(MoveList&& moves);
    void SetHasSolution() { hasSolution_ = true; }

    // A read file's solution, stated length and letters; without one the old list stays in memory,
    // unread.
    void ReadSolution(int statedLength, MoveList moves);
    void ReadNoSolution();
    void Read(const std::string& fileName);
    void Written(const std::string& fileName, FileSource source);

    // Editing or a new labyrinth: neither stored nor solved any more.
    void Forget();

private:
    MoveList solution_;
    int solutionLength_ = -1;
    bool hasSolution_ = false;
    bool labyrinthStored_ = false;
    FileSource fileSource_ = FileSourceNone;
    std::string fileName_;
};

}  // namespace vg
