// The subcommands of vantor-cli; each registers itself on the app and sets the exit code.
#pragma once

#include <CLI/CLI.hpp>

namespace vg::cli {

// Exit codes shared by every subcommand.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNegative = 1;  // the command ran; the answer is "no"
inline constexpr int ExitError = 2;     // bad arguments or an unreadable file

void AddPlayCommand(CLI::App& app, int& exitCode);
void AddResaveCommand(CLI::App& app, int& exitCode);
void AddSolveCommand(CLI::App& app, int& exitCode);
void AddCheckCommand(CLI::App& app, int& exitCode);
void AddGenerateCommand(CLI::App& app, int& exitCode);
void AddHintCommand(CLI::App& app, int& exitCode);

}  // namespace vg::cli
