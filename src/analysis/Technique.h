// The techniques an escape can need, by name: what docs/RATING.md defines on the position graph.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vg {

// In the order they are listed and counted.
enum class Technique { Freeze, Wait, StepBack, Lure, Race };

inline constexpr std::array<Technique, 5> AllTechniques = {Technique::Freeze, Technique::Wait, Technique::StepBack,
                                                           Technique::Lure, Technique::Race};

constexpr std::string_view TechniqueName(Technique technique) {
    constexpr std::array<std::string_view, AllTechniques.size()> names = {"freeze", "wait", "step-back", "lure",
                                                                          "race"};
    return names[static_cast<std::size_t>(technique)];
}

constexpr std::optional<Technique> TechniqueNamed(std::string_view name) {
    for (const Technique technique : AllTechniques) {
        if (TechniqueName(technique) == name) return technique;
    }
    return std::nullopt;
}

// One use of a technique on the first shortest escape.
struct TechniqueUse {
    Technique technique = Technique::Freeze;
    int step = 0;  // the number of moves of the escape made before the move that uses it
    friend bool operator==(const TechniqueUse&, const TechniqueUse&) = default;
};

}  // namespace vg
