// The floor the game's start-up, idle cost and memory are compared with: the
// least an SDL2 program of the same window size does to show a phone screen.
// It opens one CJK face, decodes one full-screen PNG, draws it with one line
// of text, presents, and then waits for events, drawing again only when the
// window is uncovered. Nothing of the game is linked in.
//
//   koikoi_floor PICTURE FONT [--size WxH] [--headless] [--screenshot FILE] [--redraw]
//
// With --redraw it draws and presents a frame at the display's rate for as
// long as it runs (the least a moving screen costs), and with
// KOIKOI_FRAME_TIMES=FILE it writes one line a frame as the game does:
// <monotonic seconds> <frame number> <milliseconds of drawing> 1.
//
// Prints "first frame N ms after launch" (from the start of main, as the
// game's debug log does) and runs until closed, Escape, SIGTERM or SIGINT;
// with --screenshot it saves the first frame and quits.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

struct Args {
    const char* picture = nullptr;
    const char* font = nullptr;
    int width = 1080, height = 1920;
    bool headless = false;
    const char* screenshot = nullptr;
    bool redraw = false;
};

bool parse(int argc, char** argv, Args& args) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            args.headless = true;
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &args.width, &args.height) != 2) return false;
        } else if (a == "--redraw") {
            args.redraw = true;
        } else if (a == "--screenshot" && i + 1 < argc) {
            args.screenshot = argv[++i];
        } else if (positional == 0) {
            args.picture = argv[i], ++positional;
        } else if (positional == 1) {
            args.font = argv[i], ++positional;
        } else {
            return false;
        }
    }
    return positional == 2 && args.width > 0 && args.height > 0;
}

void draw(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture* text, int textW, int textH,
          int width) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    const SDL_Rect at{(width - textW) / 2, textH * 4, textW, textH};
    SDL_RenderCopy(renderer, text, nullptr, &at);
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    Args args;
    if (!parse(argc, argv, args)) {
        std::fprintf(
            stderr,
            "usage: koikoi_floor PICTURE FONT [--size WxH] [--headless] [--screenshot FILE] [--redraw]\n");
        return 2;
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    if (SDL_Init(args.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "koikoi_floor: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (args.headless) {
        target = SDL_CreateRGBSurfaceWithFormat(0, args.width, args.height, 32,
                                                SDL_PIXELFORMAT_ARGB8888);
        renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    } else {
        window = SDL_CreateWindow("koikoi floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  args.width, args.height, 0);
        renderer = window ? SDL_CreateRenderer(window, -1,
                                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                          : nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(args.font, args.width * 48 / 1242, 0);
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, args.picture) : nullptr;
    SDL_Surface* line =
        font ? TTF_RenderUTF8_Blended(font, "花札 こいこい Koi-Koi", SDL_Color{255, 255, 255, 255})
             : nullptr;
    SDL_Texture* text = renderer && line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (!renderer || !font || !picture || !text) {
        std::fprintf(stderr, "koikoi_floor: cannot set up (%s)\n", SDL_GetError());
        return 1;
    }
    draw(renderer, picture, text, line->w, line->h, args.width);
    SDL_RenderPresent(renderer);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched)
            .count();
    std::printf("first frame %.1f ms after launch\n", ms);
    std::fflush(stdout);

    int status = 0;
    if (args.screenshot) {
        status = target && IMG_SavePNG(target, args.screenshot) == 0 ? 0 : 1;
    } else if (args.redraw) {
        std::FILE* times = nullptr;
        if (const char* file = std::getenv("KOIKOI_FRAME_TIMES")) times = std::fopen(file, "w");
        for (long frame = 0; !stopRequested; ++frame) {
            SDL_Event event;
            bool quit = false;
            while (SDL_PollEvent(&event))
                quit = quit || event.type == SDL_QUIT ||
                       (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
            if (quit) break;
            const auto start = std::chrono::steady_clock::now();
            draw(renderer, picture, text, line->w, line->h, args.width);
            SDL_RenderPresent(renderer);
            const auto end = std::chrono::steady_clock::now();
            if (times)
                std::fprintf(times, "%.6f %ld %.3f 1\n",
                             std::chrono::duration<double>(start.time_since_epoch()).count(), frame,
                             std::chrono::duration<double, std::milli>(end - start).count());
            // Without vsync (a virtual display), the frame waits out 1/60 s itself.
            const double left = 1000.0 / 60 - std::chrono::duration<double, std::milli>(end - start).count();
            if (left > 0.5) SDL_Delay(static_cast<Uint32>(left));
        }
        if (times) std::fclose(times);
    } else {
        while (!stopRequested) {
            SDL_Event event;
            if (!SDL_WaitEventTimeout(&event, 100)) continue;
            if (event.type == SDL_QUIT ||
                (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
                break;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                draw(renderer, picture, text, line->w, line->h, args.width);
                SDL_RenderPresent(renderer);
            }
        }
    }
    SDL_FreeSurface(line);
    SDL_DestroyTexture(text);
    SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (target) SDL_FreeSurface(target);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return status;
}
