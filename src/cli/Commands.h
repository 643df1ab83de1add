// The subcommands of vantor-cli; each registers itself on the app and sets the exit code.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace vg::cli {

// Exit codes shared by every subcommand.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNegative = 1;  // the command ran; the answer is "no"
inline constexpr int ExitError = 2;     // bad arguments or an unreadable file

// A required positional argument: its name in the help and what it is.
struct Argument {
    const char* name;
    const char* description;
};

// Gives the command its two required arguments; it runs as `run(first, second)`, whose result is the exit code.
void TakeTwoArguments(CLI::App& command, int& exitCode, Argument first, Argument second,
                      std::function<int(const std::string&, const std::string&)> run);

void AddPlayCommand(CLI::App& app, int& exitCode);
void AddResaveCommand(CLI::App& app, int& exitCode);
void AddSolveCommand(CLI::App& app, int& exitCode);
void AddCheckCommand(CLI::App& app, int& exitCode);
void AddGenerateCommand(CLI::App& app, int& exitCode);
void AddHintCommand(CLI::App& app, int& exitCode);
void AddRateCommand(CLI::App& app, int& exitCode);
void AddCodeCommand(CLI::App& app, int& exitCode);

}  // namespace vg::cli
