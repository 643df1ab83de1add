// Labyrinths for the solver's tests, read from the test data folder as the game reads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "texts/EnglishText.h"

namespace vg::test {

inline std::string FixturePath(const std::string& name) { return std::string(VG_TEST_DATA) + "/" + name; }

inline LabyrinthFile ReadFixture(const std::string& name) {
    const auto text = ReadWholeFile(FixturePath(name));
    if (!text) ADD_FAILURE() << "cannot read " << name;
    auto parsed = ParseLabyrinth(text.value_or(""));
    if (auto* file = std::get_if<LabyrinthFile>(&parsed)) return *file;
    ADD_FAILURE() << name << ": " << EnglishText(std::get<ReadError>(parsed).message);
    return {};
}

// The labyrinths whose figures are known by hand: the worked example of the file format, a monster
// shut in so that only the hero moves, an exit right below the hero, and a hero boxed in.
struct KnownSolve {
    const char* file;
    int searchNodeCount;
    int searchDepth;
    bool escaped;
    const char* path;
};

inline constexpr KnownSolve KnownSolves[] = {
    {"worked-example.lbr", 10, 7, true, "UUURUU"},
    {"solver/shut-in-monster.lbr", 25, 5, true, "LUUU"},
    {"solver/exit-below-hero.lbr", 1, 2, true, "D"},
    {"solver/boxed-in-hero.lbr", 5, 5, false, ""},
};

// Names a known solve's case after its file: "solver/shut-in-monster.lbr" is "shutinmonster".
inline std::string KnownSolveName(const testing::TestParamInfo<KnownSolve>& info) {
    std::string name = info.param.file;
    name = name.substr(name.find('/') + 1);
    name = name.substr(0, name.find('.'));
    std::erase(name, '-');
    return name;
}

}  // namespace vg::test
