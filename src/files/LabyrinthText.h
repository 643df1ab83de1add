// The labyrinth file's text: walls drawn with "+", "-" and "|", then the recorded solution.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/Geometry.h"
#include "model/Lattice.h"
#include "model/MoveList.h"
#include "texts/Message.h"

namespace vg {

struct RecordedSolution {
    int length = 0;  // as stated in the file; letters other than U, D, L, R, P are skipped
    MoveList moves;
};

// A whole file, parsed: the play board over the used extent with an exit outside every gap.
struct LabyrinthFile {
    Dimensions dims;
    Lattice board{};
    int exitCount = 0;
    std::optional<RecordedSolution> solution;
};

struct ReadError {
    Message message;  // as the game shows it, with the failing line as its last argument
    int line = 0;     // the failing line, counted from 1; a line beyond the end of the text counts too
};

// The failing line a read error's message carries, so that a front end given only the message can name it.
int FailingLine(const Message& readError);

std::variant<LabyrinthFile, ReadError> ParseLabyrinth(std::string_view text);

// The file for a stored board; `solution` is null when none is recorded.
std::string FormatLabyrinth(const Lattice& stored, Dimensions dims, const MoveList* solution);

}  // namespace vg
