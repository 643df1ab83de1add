// The game's translation files as the build made them, to tell them from damaged or foreign ones.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vg::ui {

struct BuiltTranslation {
    std::string_view fileName;  // "vantor_de.qm"
    std::int64_t size;          // bytes
    std::string_view sha256;    // 64 lower-case hex digits
};

// Written into the program by the build (translations/RecordTranslations.cmake), so that every installation of
// it, the Debian package's among them, knows its translations with no file of their own to lose or mismatch.
std::span<const BuiltTranslation> BuiltTranslations();

}  // namespace vg::ui
