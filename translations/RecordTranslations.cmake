# Writes the C++ table of the .qm files the build made, each with its size and SHA-256 (language/BuiltTranslations.h).
# Usage: cmake -DQM_FILES=a.qm;b.qm -DOUTPUT=BuiltTranslations.cpp -P RecordTranslations.cmake
set(entries "")
foreach(qm_file IN LISTS QM_FILES)
  get_filename_component(file_name ${qm_file} NAME)
  file(SIZE ${qm_file} size)
  file(SHA256 ${qm_file} sha256)
  string(APPEND entries "    {\"${file_name}\", ${size}, \"${sha256}\"},\n")
endforeach()
set(text "// Written by translations/RecordTranslations.cmake from the .qm files of this build.
#include \"language/BuiltTranslations.h\"

namespace vg::ui {

namespace {

constexpr BuiltTranslation Built[] = {
${entries}};

}  // namespace

std::span<const BuiltTranslation> BuiltTranslations() { return Built; }

}  // namespace vg::ui
")
file(WRITE ${OUTPUT} "${text}")
