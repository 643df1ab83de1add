// The analysis suite's labyrinths, read as the game reads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "files/FileIO.h"
#include "files/LabyrinthText.h"

namespace vg::test {

inline std::string AnalysisFile(const std::string& name) { return std::string(VG_ANALYSIS_DATA) + "/" + name; }

// ADD_FAILURE marks the test as failed but does not stop it: the caller goes on with a
// default-made LabyrinthFile, so further failures may follow the one that names the file.
inline LabyrinthFile ReadAnalysisLabyrinth(const std::string& name) {
    const auto text = ReadWholeFile(AnalysisFile(name));
    auto parsed = ParseLabyrinth(text.value_or(""));
    if (auto* file = std::get_if<LabyrinthFile>(&parsed)) return std::move(*file);
    ADD_FAILURE() << name << " cannot be read";
    return {};
}

}  // namespace vg::test
