// koikoi_soundgen OUTDIR [--report] [--pictures DIR]
// Synthesises every sound of the game into OUTDIR/sound/NAME.wav, the same
// bytes on every run. --report prints each sound's length, loudness (plain
// and through a phone-speaker model), true peak, and for the music loops their
// loudness range and how long they play before material repeats;
// --pictures writes a level-and-spectrogram picture of each (DIR/NAME.pgm).
#include <cstdio>
#include <filesystem>
#include <string>

#include "Report.h"
#include "SoundPicture.h"
#include "Sounds.h"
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
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    std::vector<Recipe> recipes = effectRecipes();
    const std::size_t effects = recipes.size();
    for (Recipe& r : musicRecipes()) recipes.push_back(std::move(r));
    if (report) printReportHeader();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& recipe = recipes[i];
        const Buffer samples = recipe.make();
        const fs::path file = folder / (std::string(recipe.name) + ".wav");
        if (!writeWav(file.string(), samples)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        if (!pictures.empty() &&
            !writeSoundPicture(pictures + "/" + std::string(recipe.name) + ".pgm", samples))
            std::fprintf(stderr, "soundgen: cannot write a picture into %s\n", pictures.c_str());
        if (report) printReportLine(recipe.name, samples, i >= effects);
    }
    return 0;
}
