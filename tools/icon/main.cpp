// koikoi_iconsizes ICON OUTDIR NAME SIZE...
// Scales the app icon (a square PNG) down to each SIZE and writes it where the
// desktop's icon theme looks for it: OUTDIR/SIZExSIZE/apps/NAME.png. Each
// pixel is the average of the source pixels under it, weighted by their alpha,
// so the small icons keep their colours and edges without dark fringes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../art/Image.h"

namespace fs = std::filesystem;
using koikoi::artgen::Image;

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "iconsizes: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    const Image icon = koikoi::artgen::loadPng(argv[1]);
    if (icon.width() == 0 || icon.width() != icon.height()) {
        std::fprintf(stderr, "iconsizes: %s is not a square PNG\n", argv[1]);
        return 1;
    }
    int status = 0;
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > icon.width()) {
            std::fprintf(stderr, "iconsizes: size %s is not between 1 and %d\n", argv[i],
                         icon.width());
            status = 1;
            continue;
        }
        const std::string side = std::to_string(size);
        const fs::path folder = fs::path(argv[2]) / (side + "x" + side) / "apps";
        std::error_code ec;
        fs::create_directories(folder, ec);
        Image scaled(size, size);
        scaled.overScaled(icon, 0, 0, size, size);
        if (!koikoi::artgen::savePng(scaled, (folder / (std::string(argv[3]) + ".png")).string()))
            status = 1;
    }
    IMG_Quit();
    SDL_Quit();
    return status;
}
