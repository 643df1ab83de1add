// Text lines joined into a file's bytes, and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vg::test {

// Lines joined with the line end given, the last line included; CR LF as the game writes them.
inline std::string JoinLines(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text.append(line).append(end);
    return text;
}

}  // namespace vg::test
