// Text split into lines as the labyrinth reader sees it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class TextLines {
public:
    // CR LF, a lone LF and a lone CR each end a line.
    explicit TextLines(std::string_view text);

    // A line beyond the end of the text reads as an empty line.
    std::string_view operator[](int index) const;

private:
    std::vector<std::string_view> lines_;
};

// Whole-line decimal integer: blanks and a sign may lead, nothing may trail; 32-bit range.
std::optional<int> ParseDecimal(std::string_view text);

}  // namespace vg
