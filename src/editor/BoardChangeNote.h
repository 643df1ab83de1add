// What a whole-board edit did to the puzzle, as the verdict names it: the escape and the rating before and after,
// and the pieces a resize dropped.
#pragma once

#include <vector>

#include "analysis/PuzzleAnalysis.h"
#include "editor/BoardTransforms.h"
#include "texts/Message.h"

namespace vg {

// `edit` names the edit (EditCleared, EditMirrored, EditRotated, EditResized). Nothing when the escape and the
// rating stayed as they were and no piece was dropped; a board that lacks a piece after the edit is named by the
// pieces dropped alone.
std::vector<Message> BoardChangeNote(MessageId edit, const ShapedBoard& before, const ShapedBoard& after,
                                     AnalysisWorkspace& workspace);

}  // namespace vg
