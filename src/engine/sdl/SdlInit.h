#pragma once
// Keeps SDL subsystems initialised for the lifetime of the object. SDL counts
// subsystem initialisations, so several engines (tests run many) can each
// hold their own without shutting the library down under one another.
#include <cstdint>

namespace koikoi::engine {

class SdlSubsystems {
public:
    // flags: SDL_INIT_* bits (0 for none). ok() is false when SDL refused.
    explicit SdlSubsystems(std::uint32_t flags);
    ~SdlSubsystems();
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;
    bool ok() const { return ok_; }

private:
    std::uint32_t flags_ = 0;
    bool ok_ = false;
};

// SDL_ttf and SDL_image, counted the same way.
class SdlTextAndImages {
public:
    SdlTextAndImages();
    ~SdlTextAndImages();
    SdlTextAndImages(const SdlTextAndImages&) = delete;
    SdlTextAndImages& operator=(const SdlTextAndImages&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace koikoi::engine
