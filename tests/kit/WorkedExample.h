// The worked example of the file format, and the variants of it that the suites read.
//
// A 5 by 5 interior; the hero starts in cell (5, 1), the monster in (5, 5), the exit is ring cell
// (0, 2); the recorded solution is up, up, up, right, up, up.
#pragma once

#include <string>
#include <vector>

#include "Lines.h"

namespace vg::test {

inline std::vector<std::string> WorkedExampleLines() {
    return {"Ver 1.0",     "5",           "5",           "+-+ +-+-+-+", "| | |     |", "+ + +     +",
            "|         |", "+ +-+     +", "|         |", "+     +-+ +", "|         |", "+         +",
            "|T       M|", "+-+-+-+-+-+", "sol",         "6",           "UUURUU"};
}

inline std::string WorkedExample() { return JoinLines(WorkedExampleLines()); }

// The same file as kept in the test data folder.
inline std::string WorkedExamplePath() { return std::string(VG_TEST_DATA) + "/worked-example.lbr"; }

// The worked example with line `index` (counted from 0) replaced.
inline std::string WorkedExampleWith(std::size_t index, const std::string& line) {
    std::vector<std::string> lines = WorkedExampleLines();
    lines.at(index) = line;
    return JoinLines(lines);
}

// The worked example's labyrinth with "sol", then the given count and move lines.
inline std::string WithSolution(const std::string& count, const std::string& letters) {
    std::vector<std::string> lines = WorkedExampleLines();
    lines.resize(15);
    lines.push_back(count);
    lines.push_back(letters);
    return JoinLines(lines);
}

}  // namespace vg::test
