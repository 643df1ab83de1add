// Labyrinth file texts for the hardening suites, most of them the worked example bent out of shape.
#pragma once

#include <string>
#include <vector>

#include "ScratchDir.h"

namespace vg::test {

inline std::string WorkedExamplePath() { return std::string(VG_TEST_DATA) + "/worked-example.lbr"; }

inline std::string WorkedExample() { return ReadBytes(WorkedExamplePath()); }

// Every line ends with CR LF, as the game writes them.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\r\n");
    return text;
}

inline std::vector<std::string> WorkedExampleLines() {
    const std::string text = WorkedExample();
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The worked example with line `index` (counted from 0) replaced.
inline std::string WorkedExampleWith(std::size_t index, const std::string& line) {
    std::vector<std::string> lines = WorkedExampleLines();
    lines.at(index) = line;
    return Lines(lines);
}

// The worked example's labyrinth with "sol", then the given count and move lines.
inline std::string WithSolution(const std::string& count, const std::string& letters) {
    std::vector<std::string> lines = WorkedExampleLines();
    lines.resize(15);
    lines.push_back(count);
    lines.push_back(letters);
    return Lines(lines);
}

}  // namespace vg::test
