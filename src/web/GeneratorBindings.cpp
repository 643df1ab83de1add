// The random labyrinth's search for the page's worker: the presets, the settings' refusal and the search itself,
// which reports its progress to a JavaScript function. A page stops it by ending the worker.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>

#include "OutcomeObjects.h"
#include "analysis/Rating.h"
#include "levels/Difficulty.h"
#include "levels/LabyrinthGenerator.h"
#include "model/Geometry.h"

namespace vg::web {

using emscripten::val;

namespace {

std::optional<int> OptionalInt(const val& object, const char* name) {
    const val value = object[name];
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return value.as<int>();
}

// {rows, cols, seed, minMoves, maxMoves, walls, rating: {low, high} in tenths}: interior sizes; maxMoves, walls and
// rating may be null, as the desktop's dialog leaves them to the search.
GeneratorSettings SettingsOf(const val& object) {
    GeneratorSettings settings;
    settings.interiorRows = object["rows"].as<int>();
    settings.interiorCols = object["cols"].as<int>();
    settings.seed = static_cast<std::uint64_t>(object["seed"].as<double>());
    settings.minMoves = OptionalInt(object, "minMoves").value_or(1);
    settings.maxMoves = OptionalInt(object, "maxMoves");
    settings.wallPercent = OptionalInt(object, "walls");
    const val rating = object["rating"];
    if (!rating.isUndefined() && !rating.isNull()) {
        settings.rating = RatingRange{rating["low"].as<int>(), rating["high"].as<int>()};
    }
    return settings;
}

val ProgressObject(const GeneratorProgress& progress) {
    val object = val::object();
    object.set("run", progress.run);
    object.set("step", progress.step);
    object.set("closestMoves", progress.closestMoves);
    object.set("closestTenths", progress.closestTenths);
    return object;
}

// The lattice row by row, (2 rows + 1) by (2 cols + 1) values, as Game.position() gives it.
val LatticeObject(const Lattice& board, Dimensions dims) {
    const int width = 2 * dims.colCount + 1;
    val lattice = val::global("Int32Array").new_(width * (2 * dims.rowCount + 1));
    for (int row = 0; row < 2 * dims.rowCount + 1; ++row) {
        for (int col = 0; col < width; ++col) lattice.set(row * width + col, board[row][col]);
    }
    return lattice;
}

}  // namespace

// [{name, low, high}]: the presets easiest first, each named by its band's message, its ratings in tenths.
val DifficultyPresetObjects() {
    val presets = val::array();
    for (const DifficultyPreset& preset : DifficultyPresets) {
        const RatingRange band = DifficultyBand(preset.difficulty);
        val object = val::object();
        object.set("name", MessageObject(Say(BandInfo(preset.difficulty).shown)));
        object.set("low", band.lowTenths);
        object.set("high", band.highTenths);
        presets.call<void>("push", object);
    }
    return presets;
}

// How far an escape lies outside the settings' bounds, to name the closest labyrinth a search has met.
int DistanceFromSettings(const val& settings, int moves, int tenths) {
    return DistanceFromBounds(SettingsOf(settings), moves, tenths);
}

// {refusal} for settings the generator refuses; null when none was found; else {rows, cols, lattice, solution,
// rating}: sizes with the ring, the rating as a message. `report` gets {run, step, closestMoves, closestTenths}.
val Generate(const val& settingsObject, const val& report) {
    const GeneratorSettings settings = SettingsOf(settingsObject);
    if (const auto refusal = RefuseSettings(settings)) {
        val refused = val::object();
        refused.set("refusal", MessageObject(*refusal));
        return refused;
    }
    GeneratorControl control;
    control.report = [&report](const GeneratorProgress& progress) { report(ProgressObject(progress)); };
    const std::optional<GeneratedLabyrinth> found = GenerateLabyrinth(settings, control);
    if (!found) return val::null();
    val result = val::object();
    result.set("rows", found->dims.rowCount);
    result.set("cols", found->dims.colCount);
    result.set("lattice", LatticeObject(found->board, found->dims));
    result.set("solution", found->solution.Letters());
    result.set("rating", found->analysis.rating ? MessageObject(RatingMessage(*found->analysis.rating)) : val::null());
    return result;
}

}  // namespace vg::web

EMSCRIPTEN_BINDINGS(vantor_generator) {
    using namespace vg::web;
    emscripten::function("difficultyPresets", &DifficultyPresetObjects);
    emscripten::function("distanceFromBounds", &DistanceFromSettings);
    emscripten::function("generate", &Generate);
    emscripten::constant("generatorRunCount", vg::GeneratorRunCount);
    emscripten::constant("generatorStepCount", vg::GeneratorStepCount);
    emscripten::constant("maxInteriorSize", vg::MaxInteriorSize);
}
