// vantor-cli: the game's rules, files and solver from the command line.
#include <iostream>
#include <string>
#include <string_view>

#include "CommandHelp.h"
#include "Commands.h"
#include "files/FileIO.h"

namespace {

std::string CommandNames(CLI::App& app) {
    std::string names;
    for (const CLI::App* command : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + command->get_name();
    return names;
}

// CLI11 would only say that an argument was not expected; the first word names the command.
bool IsUnknownCommand(CLI::App& app, int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]).starts_with('-')) return false;
    return app.get_subcommands([&](CLI::App* command) { return command->get_name() == argv[1]; }).empty();
}

}  // namespace

int main(int argc, char** argv) {
    vg::IgnoreFileSizeSignal();
    CLI::App app{"Vantor and Grusvald - command-line tool for level makers and automated checks"};
    app.set_version_flag("--version", std::string(VG_VERSION));
    app.require_subcommand(1);
    app.formatter(vg::cli::CommandListFormatter());

    int exitCode = vg::cli::ExitOk;
    vg::cli::AddPlayCommand(app, exitCode);
    vg::cli::AddResaveCommand(app, exitCode);
    vg::cli::AddSolveCommand(app, exitCode);
    vg::cli::AddCheckCommand(app, exitCode);
    vg::cli::AddGenerateCommand(app, exitCode);
    vg::cli::AddHintCommand(app, exitCode);
    vg::cli::AddRateCommand(app, exitCode);
    vg::cli::AddCodeCommand(app, exitCode);
    // Set after the commands, which would otherwise inherit it.
    app.footer("Run 'vantor-cli COMMAND --help' for a command's options, output lines and exit codes.");

    if (IsUnknownCommand(app, argc, argv)) {
        std::cerr << "Unknown command '" << argv[1] << "'; the commands are " << CommandNames(app) << '\n';
        return vg::cli::ExitError;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version are "errors" with code 0 that print to stdout.
        const int code = app.exit(error);
        return code == 0 ? vg::cli::ExitOk : vg::cli::ExitError;
    }
    return exitCode;
}
