// vantor-cli generate: writes a random playable labyrinth with its shortest escape recorded.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CommandHelp.h"
#include "Commands.h"
#include "files/FileIO.h"
#include "files/LabyrinthText.h"
#include "levels/CountedMoves.h"
#include "levels/Difficulty.h"
#include "levels/LabyrinthGenerator.h"
#include "texts/EnglishText.h"

namespace vg::cli {

namespace {

// Turns the words of a generate command line into generator settings, runs the search and writes
// the labyrinth it finds. CLI11 fills one GenerateRequest, partly straight into its settings and
// partly as text that is parsed here. When the command runs, Generate reads the seed, ReadAim
// reads the other words, and RefuseSettings judges the finished settings before any search begins.
// Refusals, progress and the message for a fruitless search go to stderr; stdout gets the result
// lines, and only once the file is written.
struct GenerateRequest {
    GeneratorSettings settings;
    std::string seed = "1";  // read here, not by CLI11, which would take "-1" as the largest seed
    std::string rating;      // "LOW-HIGH"; empty when not given
    std::string difficulty;  // a band's name; empty when not given
    // Starts as a real name rather than empty, because ReadAim looks the style up even when the
    // option is not given.
    std::string style = std::string(StyleName(LayoutStyle::Any));
    std::string technique;    // a technique's name; empty when not given
    std::string techniques;   // names parted by commas; empty when not given
    std::string maxPlainRun;  // a count or "any"; empty when not given
    // hardware_concurrency may return 0 when the number of cores is unknown; the maximum keeps at
    // least one worker.
    int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::string output;
};

// Plain decimal digits within 64 bits; no sign, no blanks.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so "12x" fails on the end, while
    // "-1" and a number beyond 64 bits fail on the error code.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// "4.5" or "4" as tenths of a rating: digits, then at most one decimal.
std::optional<int> ParseTenths(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Without a point the position is npos, so the whole part is the full text and the decimal
    // counts as 0: "4" reads as "4.0".
    const std::string_view tenth = point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        // Two digits at most keep stoi from overflowing. The scale itself is not checked here:
        // "99.9" comes back as 999.
        return !part.empty() && part.size() <= 2 &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The decimal must be exactly one digit, so "4." and "4.55" are refused rather than rounded.
    if (!digits(whole) || !digits(tenth) || tenth.size() != 1) return std::nullopt;
    // "4.5" gives 4 * 10 + 5 = 45, and "10" gives 100. Whole tenths avoid the rounding of a
    // floating-point parse.
    return std::stoi(std::string(whole)) * 10 + (tenth[0] - '0');
}

// "LOW-HIGH", each end a rating with at most one decimal.
std::optional<RatingRange> ParseRating(const std::string& text) {
    // The first dash parts the ends. A second one lands in the high end, where it is no digit, so
    // "4-5-6" is refused, as is "-6" with its empty low end. The ends are not compared with each
    // other here.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto low = ParseTenths(std::string_view(text).substr(0, dash));
    const auto high = ParseTenths(std::string_view(text).substr(dash + 1));
    if (!low || !high) return std::nullopt;
    return RatingRange{*low, *high};
}

// "any, scatter, maze, ...".
std::string StyleList() {
    std::string list;
    // Built from the table of styles, so the help and the refusal in ReadAim name a new style
    // without a change here.
    for (const LayoutStyleInfo& info : LayoutStyles) list += (list.empty() ? "" : ", ") + std::string(info.name);
    return list;
}

// "freeze, wait, ...".
std::string TechniqueList() {
    std::string list;
    for (const Technique technique : AllTechniques)
        list += (list.empty() ? "" : ", ") + std::string(TechniqueName(technique));
    return list;
}

void ShowProgress(const GeneratorProgress& progress) {
    // The carriage return writes each report over the one before, on a single line; the blanks at
    // the end cover what a slightly longer report left behind. Generate ends the line after the
    // search.
    std::cerr << "\rrun " << progress.run << " of " << GeneratorRunCount << ", step " << progress.step << " of "
              << GeneratorStepCount << ", longest escape so far: " << progress.bestMoves << " moves";
    // The lowest rating is 10 tenths, so 0 cannot be a rating and leaves this part out.
    if (progress.bestTenths > 0) std::cerr << ", best rated " << TenthsText(progress.bestTenths);
    std::cerr << "   " << std::flush;
}

// "1 move", "12 moves".
std::string Moves(int count) { return std::to_string(count) + (count == 1 ? " move" : " moves"); }

// The escape's length asked for, in words; empty when any length will do.
std::string EscapeWords(const GeneratorSettings& settings) {
    // An escape has at least one move, so a least length of 1 asks for nothing and is not
    // mentioned.
    const bool least = settings.minMoves > 1;
    // Equal bounds are tested first, or 12 and 12 would read "12 to 12 moves". Bounds of 5 and 12
    // give "5 to 12 moves", and 1 and 12 give "at most 12 moves".
    if (settings.maxMoves && *settings.maxMoves == settings.minMoves)
        return "a shortest escape of exactly " + Moves(settings.minMoves);
    if (settings.maxMoves && least)
        return "a shortest escape of " + std::to_string(settings.minMoves) + " to " + Moves(*settings.maxMoves);
    if (settings.maxMoves) return "a shortest escape of at most " + Moves(*settings.maxMoves);
    if (least) return "a shortest escape of at least " + Moves(settings.minMoves);
    return "";
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Only the last item is joined by "and": of three, the second gets a comma and the third
        // "and"; of two, the second gets "and" at once.
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// Says the request back: "No 2 by 2 labyrinth rated 8.5 to 10.0, with a shortest escape of at least 50 moves,
// was found ...".
std::string GiveUpMessage(const GeneratorSettings& settings) {
    // Each bound that was set adds one phrase, in the order they are read out; bounds left open
    // add none, so the sentence holds just what the search had to meet.
    std::vector<std::string> asked;
    if (settings.rating) {
        asked.push_back("rated " + TenthsText(settings.rating->lowTenths) + " to " +
                        TenthsText(settings.rating->highTenths));
    }
    if (const std::string escape = EscapeWords(settings); !escape.empty()) asked.push_back("with " + escape);
    if (!settings.techniques.empty()) {
        std::vector<std::string> names;
        for (const Technique technique : settings.techniques)
            names.push_back("a " + std::string(TechniqueName(technique)));
        asked.push_back("needing " + Listed(names));
    }
    if (settings.maxPlainRun) {
        asked.push_back("with at most " + Moves(*settings.maxPlainRun) + " in a row without a decision");
    }
    std::string text =
        "No " + std::to_string(settings.interiorRows) + " by " + std::to_string(settings.interiorCols) + " labyrinth";
    // The first phrase follows the noun after a blank, the later ones after a comma. With a rating
    // alone it reads "No 2 by 2 labyrinth rated 8.5 to 10.0 was found", without commas.
    for (std::size_t i = 0; i < asked.size(); ++i) text += (i == 0 ? " " : ", ") + asked[i];
    // More than one part is set off by commas on both sides.
    if (asked.size() > 1) text += ",";
    return text + " was found in " + std::to_string(GeneratorRunCount) + " runs of " +
           std::to_string(GeneratorRunSteps(settings)) +
           " steps; try other bounds, another share of walls or another seed";
}

// A technique by its name; false, said on stderr, when it is none.
bool AddTechnique(std::string_view name, std::vector<Technique>& techniques) {
    // An empty name matches no technique, so "freeze,,lure" is refused at its second name.
    const auto technique = TechniqueNamed(name);
    if (!technique) {
        std::cerr << "Technique '" << name << "' is none of " << TechniqueList() << '\n';
        return false;
    }
    // A technique named twice is no error but is kept once, so the settings and GiveUpMessage hold
    // no duplicates.
    if (std::find(techniques.begin(), techniques.end(), *technique) == techniques.end())
        techniques.push_back(*technique);
    return true;
}

// The plain run's bound: a count, or "any" for none.
bool ReadPlainRun(const std::string& text, GeneratorSettings& settings) {
    // An option not given leaves the bound the settings already have, which differs from "any",
    // which removes it.
    if (text.empty()) return true;
    if (text == "any") {
        settings.maxPlainRun.reset();
        return true;
    }
    int count = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // The whole text must be a number that fits an int. Only the form is checked: "-3" passes as a
    // count and goes on to RefuseSettings.
    if (error != std::errc{} || stop != end) {
        std::cerr << "Plain run '" << text << "' is neither a count of moves nor any\n";
        return false;
    }
    settings.maxPlainRun = count;
    return true;
}

// The aim and the family from their words; false when one of them is no such thing, said on stderr.
bool ReadAim(GenerateRequest& request) {
    GeneratorSettings& settings = request.settings;
    if (!request.difficulty.empty()) {
        const auto difficulty = DifficultyNamed(request.difficulty);
        if (!difficulty) {
            std::cerr << "Difficulty '" << request.difficulty
                      << "' is none of easy, medium, hard, fiendish and nightmare\n";
            return false;
        }
        // The command line allows only one of --difficulty and --rating, so this range is not
        // overwritten by the block below.
        settings.rating = DifficultyBand(*difficulty);
    }
    if (!request.rating.empty()) {
        // A failed parse empties the rating, which would mean no aim at all; returning false keeps
        // the search from running with it.
        settings.rating = ParseRating(request.rating);
        if (!settings.rating) {
            std::cerr << "Rating '" << request.rating << "' is not LOW-HIGH, such as 4.5-6\n";
            return false;
        }
    }
    const auto style = StyleNamed(request.style);
    if (!style) {
        std::cerr << "Style '" << request.style << "' is none of " << StyleList() << '\n';
        return false;
    }
    settings.style = *style;
    if (!request.technique.empty() && !AddTechnique(request.technique, settings.techniques)) return false;
    // For "freeze,lure" the first comma is at 6 and the next name starts at 7; then find gives
    // npos, which the minimum turns into the length 11, and a start of 12 ends the loop. A comma
    // at the very end adds no name.
    for (std::size_t start = 0; start < request.techniques.size();) {
        const std::size_t comma = std::min(request.techniques.find(',', start), request.techniques.size());
        if (!AddTechnique(std::string_view(request.techniques).substr(start, comma - start), settings.techniques))
            return false;
        start = comma + 1;
    }
    return ReadPlainRun(request.maxPlainRun, settings);
}

int Generate(GenerateRequest& request) {
    GeneratorSettings& settings = request.settings;
    const auto seed = ParseSeed(request.seed);
    if (!seed) {
        std::cerr << "Seed '" << request.seed << "' is not a whole number from 0 to "
                  << std::numeric_limits<std::uint64_t>::max() << '\n';
        return ExitError;
    }
    settings.seed = *seed;
    // Must come before RefuseSettings, which can only judge the rating, style, techniques and
    // plain run once their words are in the settings.
    if (!ReadAim(request)) return ExitError;
    if (const auto refusal = RefuseSettings(settings)) {
        std::cerr << EnglishText(*refusal) << '\n';
        return ExitError;
    }
    // A search can take seconds; its result must not then be lost to a file that cannot be written.
    if (const FileWrite probe = CanReplaceFile(request.output); !probe.ok) {
        std::cerr << EnglishText(CannotCreateMessage(request.output, *probe.why)) << '\n';
        return ExitError;
    }
    // Progress is for a person watching; a pipe or a log gets only the result.
    const bool onTerminal = isatty(STDERR_FILENO) == 1;
    // Off a terminal the report function is empty, so the generator has nothing to call.
    const GeneratorControl control{request.jobs, onTerminal ? ShowProgress : GeneratorProgressReport{}, {}};
    const auto found = GenerateLabyrinth(settings, control);
    // The progress line has no line break of its own; without this one the next message would run
    // on behind it.
    if (onTerminal) std::cerr << '\n';
    // A search without a result is an answer, not an error, hence ExitNegative. The output has not
    // been replaced at this point.
    if (!found) {
        std::cerr << GiveUpMessage(settings) << '\n';
        return ExitNegative;
    }
    const std::string text = FormatLabyrinth(found->board, found->dims, &found->solution);
    // The check before the search is no promise: a disk can fill up meanwhile, so the write has
    // its own refusal, and the result is printed only after it succeeds.
    if (const FileWrite write = ReplaceFile(request.output, text); !write.ok) {
        std::cerr << EnglishText(CannotCreateMessage(request.output, *write.why)) << '\n';
        return ExitError;
    }
    // The rating is read without a test, so this relies on a labyrinth that was found carrying
    // one.
    std::cout << "shortest escape: " << CountedMoves(found->solution.CountMoves()) << " (" << found->solution.Letters()
              << ")\n"
              << "rating: " << RatingText(*found->analysis.rating) << '\n';
    return ExitOk;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& exitCode) {
    auto* command =
        app.add_subcommand("generate",
                           "Write a random labyrinth that makes a puzzle: an escape within the bounds and rating "
                           "asked for (or as hard as the search finds), that needs the techniques asked for and "
                           "never walks more than " +
                               std::to_string(DefaultMaxPlainRun) +
                               " moves in a row without a decision unless told otherwise, recorded as its solution; "
                               "the same arguments give the same file");
    // Shared because the options keep references into the request and its settings, and CLI11
    // fills them after this function has returned; the copy in the callback keeps the request
    // alive until then.
    auto request = std::make_shared<GenerateRequest>();
    GeneratorSettings& settings = request->settings;
    command->add_option("--rows", settings.interiorRows, "Interior rows, 1 to 30")->required();
    command->add_option("--cols", settings.interiorCols, "Interior columns, 1 to 30")->required();
    // The field is text, which CLI11 would show as such in the help; the type name tells the user
    // that a number is wanted.
    command->add_option("--seed", request->seed, "Seed of the random search, 0 to 18446744073709551615")
        ->type_name("INT")
        ->capture_default_str();
    command->add_option("--min-moves", settings.minMoves, "Least length of the shortest escape")->capture_default_str();
    command->add_option("--max-moves", settings.maxMoves, "Greatest length of the shortest escape");
    command->add_option("--walls", settings.wallPercent,
                        "Percent of the slots between interior cells that hold a wall (default: the style's own, 40 "
                        "for scatter)");
    // Kept so that --difficulty can exclude it: both set the same range, and CLI11 refuses a
    // command line that has both.
    auto* rating = command
                       ->add_option("--rating", request->rating,
                                    "Aim at ratings from LOW to HIGH, 1.0 to 10.0 (default: as hard as it gets)")
                       ->type_name("LOW-HIGH");
    command->add_option("--difficulty", request->difficulty, "Aim at a band: easy, medium, hard, fiendish, nightmare")
        ->type_name("BAND")
        ->excludes(rating);
    command->add_option("--style", request->style, "Layout family: " + StyleList())
        ->type_name("STYLE")
        ->capture_default_str();
    auto* technique =
        command
            ->add_option("--technique", request->technique,
                         "A technique the shortest escape must use: " + TechniqueList() + " (see vantor-cli rate)")
            ->type_name("NAME");
    command
        ->add_option("--techniques", request->techniques,
                     "Techniques the shortest escape must each use, parted by commas, such as freeze,lure")
        ->type_name("LIST")
        ->excludes(technique);
    // Taken as text because "any" is allowed beside a number; ReadPlainRun tells them apart.
    command
        ->add_option("--max-plain-run", request->maxPlainRun,
                     "The most moves of the shortest escape in a row without a decision, or any (default: " +
                         std::to_string(DefaultMaxPlainRun) + ")")
        ->type_name("N|any");
    command->add_option("-o,--output", request->output, "File to write")->required();
    // Checked by CLI11 here, since the number of jobs is not among the settings that
    // RefuseSettings sees; it goes straight into the GeneratorControl.
    command
        ->add_option("--jobs", request->jobs,
                     "Worker threads; the file does not depend on their number (default: one per core)")
        ->check(CLI::Range(1, 1024));
    // The exit code is held by reference, so the caller's variable must still exist when the
    // command line is parsed.
    command->callback([&exitCode, request] { exitCode = Generate(*request); });
    AttachOutputHelp(*command, {{"shortest escape: N moves (LETTERS), the solution recorded in the file",
                                 "rating: R BAND, the labyrinth's rating as vantor-cli rate gives it"},
                                {{ExitOk, "the file was written"},
                                 {ExitNegative, "no run found a labyrinth within the bounds; nothing is written"},
                                 {ExitError, "settings out of range, or an output that cannot be written"}}});
}

}  // namespace vg::cli
