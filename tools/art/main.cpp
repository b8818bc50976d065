// koikoi_artgen OUTDIR [--sheets SHEETDIR]
// Draws every picture of the catalogue into OUTDIR/pictures/… as PNG. The
// output is the same, byte for byte, on every run. With --sheets it also
// composes contact sheets of all pictures into SHEETDIR for review.
#include "ContactSheet.h"
#include "Registry.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace koikoi;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--sheets SHEETDIR]\n", argv[0]);
        return 2;
    }
    fs::path out = argv[1];
    std::string sheets;
    if (argc >= 4 && std::string(argv[2]) == "--sheets") sheets = argv[3];

    auto t0 = std::chrono::steady_clock::now();
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "artgen: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    artgen::Registry registry;
    artgen::addCardPictures(registry);
    artgen::addTablePictures(registry);
    artgen::addAnnouncementPictures(registry);
    artgen::addResultPictures(registry);
    artgen::addWidgetPictures(registry);
    artgen::addTitlePictures(registry);

    auto pictures = art::catalogue();
    for (const auto& p : pictures) {
        if (!registry.find(p.name)) {
            std::fprintf(stderr, "artgen: nothing draws %.*s\n", int(p.name.size()), p.name.data());
            return 1;
        }
        fs::create_directories((out / art::file(p.name)).parent_path());
    }

    // The largest pictures go first so that no thread is left with a big one
    // at the end; each picture's bytes do not depend on the order.
    std::vector<const art::Picture*> order;
    for (const auto& p : pictures) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const art::Picture* a, const art::Picture* b) {
        return a->width * a->height > b->width * b->height;
    });

    artgen::Fonts fonts;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex logMutex;
    auto work = [&] {
        for (std::size_t i; (i = next++) < order.size();) {
            const auto& p = *order[i];
            try {
                const artgen::Drawer* draw = registry.find(p.name);
                if (!draw) throw std::runtime_error("no drawer");
                artgen::Image img = (*draw)(p, fonts);
                if (img.width() != p.width || img.height() != p.height)
                    throw std::runtime_error("drawn at the wrong size");
                if (!artgen::savePng(img, (out / art::file(p.name)).string())) failed = true;
            } catch (const std::exception& e) {
                std::lock_guard lock(logMutex);
                std::fprintf(stderr, "artgen: %.*s: %s\n", int(p.name.size()), p.name.data(),
                             e.what());
                failed = true;
            }
        }
    };
    unsigned n = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < n; ++i) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    if (failed) return 1;

    if (!sheets.empty() && !artgen::writeContactSheets(out.string(), sheets, fonts)) return 1;
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("artgen: %zu pictures in %.0f ms\n", pictures.size(), ms);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
