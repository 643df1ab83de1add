// A pack's levels against its chapters: every level in one chapter, every level a chapter names in the folder.
#pragma once

#include <string>
#include <vector>

#include "files/Chapters.h"
#include "texts/Message.h"

namespace vg {

// `levelFiles` are the names of the folder's labyrinth files; each problem found is one message, in the order of the
// files, then of the chapters. None when the two agree.
std::vector<Message> CheckChapterLevels(const std::vector<Chapter>& chapters,
                                        const std::vector<std::string>& levelFiles);

}  // namespace vg
