#include "engine/sdl/SdlInit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "base/Log.h"

namespace koikoi::engine {

SdlSubsystems::SdlSubsystems(std::uint32_t flags) : flags_(flags) {
    ok_ = SDL_InitSubSystem(flags) == 0;
    if (!ok_) flags_ = 0;  // the caller logs what it could not do, with SDL_GetError()
}

SdlSubsystems::~SdlSubsystems() {
    if (flags_ != 0) SDL_QuitSubSystem(flags_);
}

SdlTextAndImages::SdlTextAndImages() {
    ok_ = TTF_Init() == 0;
    if (!ok_) base::logError("SDL_ttf could not start (", TTF_GetError(), "); text is not drawn");
    // PNG is the only picture format the game ships; IMG_Load reads it even
    // without IMG_Init, which only preloads the decoder.
    IMG_Init(IMG_INIT_PNG);
}

SdlTextAndImages::~SdlTextAndImages() {
    if (ok_) TTF_Quit();
}

}  // namespace koikoi::engine
