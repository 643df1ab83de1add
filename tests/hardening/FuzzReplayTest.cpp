// The fuzz target's checks over every seed, every kept regression input and every refused file of
// these suites: the same inputs in every run, so that a failure here fails the same way twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "LabyrinthFuzzTarget.h"
#include "RefusedFiles.h"
#include "ScratchDir.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

struct ReplayInput {
    std::string name;
    std::string bytes;
    friend void PrintTo(const ReplayInput& input, std::ostream* out) { *out << input.name; }
};

std::vector<ReplayInput> FilesIn(const std::string& folder, const std::string& prefix) {
    std::vector<ReplayInput> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            inputs.push_back({prefix + entry.path().filename().string(), test::ReadBytes(entry.path().string())});
        }
    }
    std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return inputs;
}

std::vector<ReplayInput> ReplayInputs() {
    std::vector<ReplayInput> inputs = FilesIn(VG_FUZZ_CORPUS, "corpus_");
    const std::vector<ReplayInput> kept = FilesIn(VG_FUZZ_REGRESSIONS, "regression_");
    inputs.insert(inputs.end(), kept.begin(), kept.end());
    for (const test::RefusedFile& file : test::RefusedFiles())
        inputs.push_back({"refused_" + std::string(file.name), file.text});
    return inputs;
}

std::string TestName(const ::testing::TestParamInfo<ReplayInput>& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char ch) { return !std::isalnum(ch); }, '_');
    return name;
}

class FuzzReplay : public ::testing::TestWithParam<ReplayInput> {};

// A failed check aborts with its message, which fails this input alone.
TEST_P(FuzzReplay, PassesEveryCheckOfTheFuzzTarget) { FuzzOneInput(GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzReplay, ::testing::ValuesIn(ReplayInputs()), TestName);

}  // namespace
}  // namespace vg
