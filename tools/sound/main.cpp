// koikoi_soundgen OUTDIR [--report] [--pictures DIR]
// Synthesises every sound of the game into OUTDIR/sound/NAME.wav, the same
// bytes on every run. --report prints each file's length, peak and RMS level;
// --pictures writes a level-and-spectrogram picture of each (DIR/NAME.pgm).
#include <cstdio>
#include <filesystem>
#include <string>

#include "Sounds.h"
#include "SoundPicture.h"
#include "Wav.h"

namespace fs = std::filesystem;
using namespace koikoi::sound;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--report]\n", argv[0]);
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / "sound";
    bool report = false;
    std::string pictures;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--report") report = true;
        if (option == "--pictures" && i + 1 < argc) pictures = argv[++i];
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    std::vector<Recipe> recipes = effectRecipes();
    for (Recipe& r : musicRecipes()) recipes.push_back(std::move(r));
    for (const Recipe& recipe : recipes) {
        const Buffer samples = recipe.make();
        const fs::path file = folder / (std::string(recipe.name) + ".wav");
        if (!writeWav(file.string(), samples)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        if (!pictures.empty() &&
            !writeSoundPicture(pictures + "/" + std::string(recipe.name) + ".pgm", samples))
            std::fprintf(stderr, "soundgen: cannot write a picture into %s\n", pictures.c_str());
        if (report) {
            const Level level = measure(samples);
            std::printf("%-10s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n",
                        std::string(recipe.name).c_str(), level.seconds, level.peakDb, level.rmsDb);
        }
    }
    return 0;
}
