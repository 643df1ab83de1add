// Two required arguments read for a command and handed to it when it runs.
#include "Commands.h"

#include <memory>
#include <utility>

namespace vg::cli {

void TakeTwoArguments(CLI::App& command, int& exitCode, Argument first, Argument second,
                      std::function<int(const std::string&, const std::string&)> run) {
    // The values outlive this call: the command reads them when it runs.
    auto values = std::make_shared<std::pair<std::string, std::string>>();
    command.add_option(first.name, values->first, first.description)->required();
    command.add_option(second.name, values->second, second.description)->required();
    command.callback([&exitCode, values, run = std::move(run)] { exitCode = run(values->first, values->second); });
}

}  // namespace vg::cli
