// What a command's help tells beyond its options: the lines it prints and what its exit codes mean.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vg::cli {

struct OutputHelp {
    std::vector<std::string> lines;                      // each line printed on stdout, with what it holds
    std::vector<std::pair<int, std::string>> exitCodes;  // each code with its meaning
};

// Puts the output lines and exit codes at the end of the command's --help.
void AttachOutputHelp(CLI::App& command, const OutputHelp& help);

// For the top-level --help: each command listed with its arguments ("check FILE...") and its
// one-line description.
std::shared_ptr<CLI::Formatter> CommandListFormatter();

}  // namespace vg::cli
