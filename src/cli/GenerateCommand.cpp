// vantor-cli generate: writes a random playable labyrinth with its shortest escape recorded.
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "levels/CountedMoves.h"
#include "levels/LabyrinthGenerator.h"

namespace vg::cli {

namespace {

struct GenerateRequest {
    GeneratorSettings settings;
    std::string output;
};

void ShowProgress(const GeneratorProgress& progress) {
    std::cerr << "\rrun " << progress.run << " of " << GeneratorRunCount << ", step " << progress.step << " of "
              << GeneratorStepCount << ", longest escape so far: " << progress.bestMoves << " moves   " << std::flush;
}

std::string GiveUpMessage(const GeneratorSettings& settings) {
    std::string bounds = "at least " + std::to_string(settings.minMoves);
    if (settings.maxMoves) bounds += " and at most " + std::to_string(*settings.maxMoves);
    return "No labyrinth whose shortest escape takes " + bounds + " moves was found in " +
           std::to_string(GeneratorRunCount) + " runs of " + std::to_string(GeneratorStepCount) +
           " steps; try other bounds, another share of walls or another seed";
}

int Generate(const GenerateRequest& request) {
    const GeneratorSettings& settings = request.settings;
    if (const auto refusal = RefuseSettings(settings)) {
        std::cerr << *refusal << '\n';
        return ExitError;
    }
    // Progress is for a person watching; a pipe or a log gets only the result.
    const bool onTerminal = isatty(STDERR_FILENO) == 1;
    const auto found = GenerateLabyrinth(settings, onTerminal ? ShowProgress : GeneratorProgressReport{});
    if (onTerminal) std::cerr << '\n';
    if (!found) {
        std::cerr << GiveUpMessage(settings) << '\n';
        return ExitNegative;
    }
    if (!ReplaceFile(request.output, FormatLabyrinth(found->board, found->dims, &found->solution))) {
        std::cerr << "Cannot create file " << request.output << '\n';
        return ExitError;
    }
    std::cout << "shortest escape: " << CountedMoves(found->solution.CountMoves()) << " (" << found->solution.Letters()
              << ")\n";
    return ExitOk;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& exitCode) {
    auto* command =
        app.add_subcommand("generate",
                           "Write a random playable labyrinth with a long shortest escape, recorded as its solution; "
                           "the same arguments give the same file");
    auto request = std::make_shared<GenerateRequest>();
    GeneratorSettings& settings = request->settings;
    command->add_option("--rows", settings.interiorRows, "Interior rows, 1 to 30")->required();
    command->add_option("--cols", settings.interiorCols, "Interior columns, 1 to 30")->required();
    command->add_option("--seed", settings.seed, "Seed of the random search")->capture_default_str();
    command->add_option("--min-moves", settings.minMoves, "Least length of the shortest escape")->capture_default_str();
    command->add_option("--max-moves", settings.maxMoves, "Greatest length of the shortest escape");
    command->add_option("--walls", settings.wallPercent, "Percent of the slots between interior cells that hold a wall")
        ->capture_default_str();
    command->add_option("-o,--output", request->output, "File to write")->required();
    command->callback([&exitCode, request] { exitCode = Generate(*request); });
}

}  // namespace vg::cli
