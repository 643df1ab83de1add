// A text split into lines as the original game's line buffer splits it: CR, LF or CR LF end a line.
#include "files/TextLines.h"

#include <charconv>
#include <limits>

namespace vg {

// The lines are views into the caller's text, not copies, so that text must outlive this object.
TextLines::TextLines(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines_.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF, which would otherwise add an empty line: in "a\r\nb" the
        // next line starts at 3.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines_.push_back(text.substr(start));
}

std::string_view TextLines::operator[](int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return {};
    return lines_[static_cast<std::size_t>(index)];
}

std::optional<int> ParseDecimal(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view digits = text.substr(pos);
    // from_chars takes a minus sign itself, so without this check "--5" would pass and come out as
    // 5.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Comparing the end refuses trailing characters, a blank included: "12 " gives nullopt.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    // The wider type lets -2147483648 through, as its magnitude is one more than a 32-bit int
    // holds.
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace vg
