// Help texts built from a command's own definition, so that a new command needs no help code of its own.
#include "CommandHelp.h"

#include <sstream>

namespace vg::cli {

namespace {

// "solve [OPTIONS] FILE": the options other than --help, then the positionals, a list marked "...".
std::string Synopsis(const CLI::App& command) {
    std::string synopsis = command.get_name();
    const CLI::Option* const help = command.get_help_ptr();
    const auto options =
        command.get_options([help](const CLI::Option* option) { return option->nonpositional() && option != help; });
    if (!options.empty()) synopsis += " [OPTIONS]";
    for (const CLI::Option* option : command.get_options()) {
        if (option->nonpositional()) continue;
        synopsis += " " + option->get_name();
        if (option->get_items_expected_max() > 1) synopsis += "...";
    }
    return synopsis;
}

class ListFormatter : public CLI::Formatter {
public:
    std::string make_subcommand(const CLI::App* command) const override {
        std::stringstream out;
        CLI::detail::format_help(out, Synopsis(*command), command->get_description(), get_column_width());
        return out.str();
    }
};

}  // namespace

void AttachOutputHelp(CLI::App& command, const OutputHelp& help) {
    std::string footer = "Output, one line each:\n";
    for (const std::string& line : help.lines) footer += "  " + line + "\n";
    footer += "Exit codes:\n";
    for (const auto& [code, meaning] : help.exitCodes) footer += "  " + std::to_string(code) + "  " + meaning + "\n";
    command.footer(footer);
}

std::shared_ptr<CLI::Formatter> CommandListFormatter() { return std::make_shared<ListFormatter>(); }

}  // namespace vg::cli
