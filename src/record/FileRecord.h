// The game's file record: the recorded solution and what is known of the labyrinth's file.
#pragma once

#include <cstdint>
#include <optional>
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

// What is known of the labyrinth's file and its solution: a value, so that Edit can set it aside.
struct FileFacts {
    MoveList solution;
    int solutionLength = -1;
    bool hasSolution = false;
    bool labyrinthStored = false;
    FileSource fileSource = FileSourceNone;
    std::string fileName;
};

class FileRecord {
public:
    const MoveList& Solution() const { return facts_.solution; }
    bool HasSolution() const { return facts_.hasSolution; }
    // As stated by the file it came from, or the moves counted when recorded; -1 without a solution.
    int SolutionLength() const { return facts_.solutionLength; }
    bool LabyrinthStored() const { return facts_.labyrinthStored; }
    FileSource Source() const { return facts_.fileSource; }
    // The file last actually read or written: where a save without the dialog goes.
    const std::string& FileName() const { return facts_.fileName; }
    // What a save writes as the solution: nothing while none counts.
    const MoveList* SolutionToSave() const { return facts_.hasSolution ? &facts_.solution : nullptr; }

    RecordingCase CaseFor(int escapeMoves) const;

    // Whether the labyrinth in place was read from its file or has been written to one since it began: where a save
    // from Edit mode goes without the dialog.
    bool HasOwnFile() const { return ownFile_; }

    // The escaping moves become the solution; nothing is copied.
    void TakeOverSolution(MoveList&& moves);
    void SetHasSolution() { facts_.hasSolution = true; }

    // A read file's solution, stated length and letters; without one the old list stays in memory,
    // unread.
    void ReadSolution(int statedLength, MoveList moves);
    void ReadNoSolution();
    void Read(const std::string& fileName);
    // The stored board is in the file now, edits included.
    void Written(const std::string& fileName, FileSource source);

    // A labyrinth read from `fileName`, or generated or begun afresh (an empty name): nothing set aside, nothing
    // unsaved.
    void Begin(const std::string& fileName);
    // Editing or a new labyrinth: neither stored nor solved any more.
    void Forget();
    // Edit sets the record aside before it forgets; OK brings it back when the board came out unchanged,
    // and otherwise counts the edits as unsaved. True when the record came back.
    void SetAsideForEditing() { setAside_ = facts_; }
    bool FinishEditing(bool boardChanged);
    // The solution set aside by Edit, if it had one.
    const MoveList* SetAsideSolution() const {
        return setAside_ && setAside_->hasSolution ? &setAside_->solution : nullptr;
    }
    // Moves that escape from the board as committed become its solution, of their own length.
    void KeepSolution(MoveList moves);
    // A generated labyrinth is in no file: unsaved until written.
    void MarkUnsaved() { unsavedEdits_ = true; }
    // Committed edits, or a generated labyrinth, not yet written to a file.
    bool HasUnsavedEdits() const { return unsavedEdits_; }

private:
    FileFacts facts_;
    std::optional<FileFacts> setAside_;
    bool unsavedEdits_ = false;
    bool ownFile_ = false;
};

}  // namespace vg
