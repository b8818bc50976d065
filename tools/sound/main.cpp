// koikoi_soundgen OUTDIR [--report] [--pictures DIR] [--quality Q]
// Synthesises every sound of the game into OUTDIR/sound/NAME.ogg (Ogg
// Vorbis, Ogg.h), the same bytes on every run. --report prints, for each sound
// as decoded from its file, its length, loudness (plain and through a
// phone-speaker model), true peak, and for the music loops their loudness
// range, how long they play before material repeats, and what the coding
// changed: its difference from the synthesised loop under the music, and the
// level of the band above 8 kHz against the synthesised one; --pictures
// writes a level-and-spectrogram picture of each as decoded (DIR/NAME.pgm).
// --quality codes the loops at another Vorbis quality (0 to 10), to weigh
// size against the report in a scratch folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Ogg.h"
#include "Report.h"
#include "SoundPicture.h"
#include "Sounds.h"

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
    float quality = kMusicQuality;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--report") report = true;
        if (option == "--pictures" && i + 1 < argc) pictures = argv[++i];
        if (option == "--quality" && i + 1 < argc) quality = std::strtof(argv[++i], nullptr) / 10;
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
        const bool loop = i >= effects;
        const fs::path file = folder / (std::string(recipe.name) + ".ogg");
        if (!writeOgg(file.string(), samples, loop ? quality : kEffectQuality)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        // The game looks for NAME.wav first: one an older build left would be
        // played (and installed) instead.
        fs::remove(folder / (std::string(recipe.name) + ".wav"), error);
        Buffer shipped = samples;
        if (report || !pictures.empty()) {
            std::string why;
            const auto decoded = readOgg(file.string(), why);
            if (!decoded) {
                std::fprintf(stderr, "soundgen: cannot read back %s: %s\n", file.c_str(), why.c_str());
                return 1;
            }
            shipped = *decoded;
        }
        if (!pictures.empty() &&
            !writeSoundPicture(pictures + "/" + std::string(recipe.name) + ".pgm", shipped))
            std::fprintf(stderr, "soundgen: cannot write a picture into %s\n", pictures.c_str());
        if (report) printReportLine(recipe.name, shipped, loop, loop ? &samples : nullptr);
    }
    return 0;
}
