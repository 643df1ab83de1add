// The worked example's file, line by line, for building the variants the command-line tests read.
#pragma once

#include <string>
#include <vector>

namespace vg::test {

inline std::vector<std::string> WorkedExampleLines() {
    return {"Ver 1.0",     "5",           "5",           "+-+ +-+-+-+", "| | |     |", "+ + +     +",
            "|         |", "+ +-+     +", "|         |", "+     +-+ +", "|         |", "+         +",
            "|T       M|", "+-+-+-+-+-+", "sol",         "6",           "UUURUU"};
}

// Lines joined with the line end given, the last line included.
inline std::string JoinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

}  // namespace vg::test
