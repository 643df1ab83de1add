// The layout families the generator starts from, by the names vantor-cli and the pack script use.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vg {

// Ties each layout family to its text name through one table, indexed to turn a style into its
// name and searched to turn a name back into a style.
enum class LayoutStyle { Any, Scatter, Maze, Rooms, Pillars, Hall, Spiral };

struct LayoutStyleInfo {
    LayoutStyle style;
    std::string_view name;
    std::string_view description;
};

// Rows keep the enum's order, because StyleName uses the enumerator's value as index: Maze is 2
// and reads row 2, "maze".
inline constexpr std::array<LayoutStyleInfo, 7> LayoutStyles{{
    {LayoutStyle::Any, "any", "each run its own family, drawn from its seed"},
    {LayoutStyle::Scatter, "scatter", "walls scattered at random"},
    {LayoutStyle::Maze, "maze", "a corridor maze with a few loops"},
    {LayoutStyle::Rooms, "rooms", "rooms divided by walls with doors"},
    {LayoutStyle::Pillars, "pillars", "a hall of short pillars in a regular grid"},
    {LayoutStyle::Hall, "hall", "an open hall with a few long walls"},
    {LayoutStyle::Spiral, "spiral", "walls wound round the middle, with gaps"},
}};

constexpr std::string_view StyleName(LayoutStyle style) { return LayoutStyles[static_cast<std::size_t>(style)].name; }

// The match is exact and case-sensitive: "maze" gives Maze, "Maze" gives nullopt.
inline std::optional<LayoutStyle> StyleNamed(std::string_view name) {
    for (const LayoutStyleInfo& info : LayoutStyles) {
        if (info.name == name) return info.style;
    }
    return std::nullopt;
}

}  // namespace vg
