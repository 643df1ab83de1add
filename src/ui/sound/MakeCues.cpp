// vantor-make-cues FOLDER: writes the game's cues there as wave files, for the build to put in the game's resources.
#include <cstdio>
#include <fstream>
#include <string>

#include "sound/CueWave.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vantor-make-cues FOLDER\n", stderr);
        return 2;
    }
    for (const vg::ui::SoundCue cue : vg::ui::AllSoundCues) {
        const std::string path = std::string(argv[1]) + "/" + std::string(vg::ui::CueFileName(cue));
        const std::vector<std::uint8_t> bytes = vg::ui::WaveFile(vg::ui::CueSamples(cue));
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "vantor-make-cues: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
