// vantor-cli: the game's rules, files and solver from the command line.
#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Vantor and Grusvald - command-line tool for level makers and automated checks"};
    app.set_version_flag("--version", std::string(VG_VERSION));
    app.require_subcommand(1);

    int exitCode = vg::cli::ExitOk;
    vg::cli::AddPlayCommand(app, exitCode);
    vg::cli::AddResaveCommand(app, exitCode);
    vg::cli::AddSolveCommand(app, exitCode);
    vg::cli::AddCheckCommand(app, exitCode);
    vg::cli::AddGenerateCommand(app, exitCode);
    vg::cli::AddHintCommand(app, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version are "errors" with code 0 that print to stdout.
        const int code = app.exit(error);
        return code == 0 ? vg::cli::ExitOk : vg::cli::ExitError;
    }
    return exitCode;
}
