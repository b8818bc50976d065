#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "base/Log.h"
#include "engine/sdl/MixerVolumes.h"
#include "engine/sdl/SdlInit.h"

namespace koikoi::engine {
namespace {

constexpr int kChannels = 16;

#if defined(__linux__)
// ALSA's library prints every failed probe of a device straight to stderr
// (eight lines on a machine without sound hardware) before SDL reports the
// one failure that matters. Its own error handler is set, in the copy of the
// library SDL loads, to one that passes the lines to the debug log.
extern "C" void alsaLinesToDebugLog(const char* file, int line, const char* function, int error,
                                    const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    base::logDebug("ALSA: ", text, " (", function ? function : "?", ", ", file ? file : "?", ":", line,
             error ? ", " + std::string(std::strerror(error < 0 ? -error : error)) : std::string(), ")");
}

void quietAlsa() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    // The library stays loaded for the process: SDL shares this copy.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(alsaLinesToDebugLog);
}
#else
void quietAlsa() {}
#endif

// Samples mixed at a time. A page mixes on its main thread, called once per
// chunk: twice the chunk halves the calls that run while the game's loop
// sleeps (46 ms of delay before an effect sounds, still under two frames
// at 30 fps).
#ifdef __EMSCRIPTEN__
constexpr int kChunkSamples = 2048;
#else
constexpr int kChunkSamples = 1024;
#endif

}  // namespace

SdlAudio::SdlAudio(bool open) {
    if (!open) return;
    quietAlsa();
    audio_ = std::make_unique<SdlSubsystems>(SDL_INIT_AUDIO);
    if (audio_->ok() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kChunkSamples) == 0) {
        Mix_AllocateChannels(kChannels);
        Mix_Volume(-1, kEffectVolume);
        Mix_VolumeMusic(kMusicVolume);  // the music is streamed, not played on a channel
        open_ = true;
    } else {
        base::logInfo("no sound device (", SDL_GetError(), "); the game plays silent");
        audio_.reset();
    }
}

// Everything is stopped before its data is freed, and the mixer closes before audio_, destroyed
// after this body, lets go of SDL's audio.
SdlAudio::~SdlAudio() {
    if (open_) Mix_HaltChannel(-1);
    stopMusicStream();
    for (Clip& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    if (open_) Mix_CloseAudio();
}

ClipId SdlAudio::loadClip(const std::string& file) {
    if (auto found = byPath_.find(file); found != byPath_.end()) return found->second;
    ClipId id = 0;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        base::logWarning("sound ", file, " not found; it plays as silence");
    } else {
        clips_.push_back(Clip{file});
        id = static_cast<ClipId>(clips_.size());
    }
    byPath_.emplace(file, id);
    return id;
}

// The pointer is good only until loadClip() adds another clip, which may move the vector.
SdlAudio::Clip* SdlAudio::clip(ClipId id) {
    return id >= 1 && id <= clips_.size() ? &clips_[id - 1] : nullptr;
}

void SdlAudio::stopMusicStream() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::playMusic(ClipId id) {
    currentMusic_ = id;
    musicPlaying_ = id != 0;
    if (!open_) return;
    stopMusicStream();
    Clip* c = clip(id);
    if (!c || c->broken) return;
    music_ = Mix_LoadMUS(c->file.c_str());
    if (!music_) {
        c->broken = true;
        base::logWarning("music ", c->file, " could not be opened (", Mix_GetError(),
                   "); it plays as silence");
        return;
    }
    Mix_PlayMusic(music_, -1);
    if (held_) Mix_PauseMusic();  // it starts from its beginning when let go
}

void SdlAudio::pauseMusic() {
    musicPlaying_ = false;
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (currentMusic_ == 0) return;
    musicPlaying_ = true;
    if (open_ && !held_) Mix_ResumeMusic();
}

void SdlAudio::hold(bool held) {
    if (held == held_) return;
    held_ = held;
    if (!open_) return;
    if (held) {
        Mix_Pause(-1);
        Mix_PauseMusic();
        return;
    }
    Mix_Resume(-1);
    if (musicPlaying_) Mix_ResumeMusic();
}

int SdlAudio::channelsSounding() const {
    if (!open_) return 0;
    // A paused channel still counts as playing to the mixer.
    return Mix_Playing(-1) - Mix_Paused(-1) + (Mix_PlayingMusic() && !Mix_PausedMusic() ? 1 : 0);
}

void SdlAudio::playEffect(ClipId id) {
    if (!open_ || held_) return;
    Clip* c = clip(id);
    if (!c || c->broken) return;
    if (!c->chunk) {
        c->chunk = Mix_LoadWAV(c->file.c_str());
        if (!c->chunk) {
            c->broken = true;
            base::logWarning("sound ", c->file, " could not be decoded (", Mix_GetError(),
                       "); it plays as silence");
            return;
        }
    }
    Mix_PlayChannel(-1, c->chunk, 0);  // -1: the first free channel
}

}  // namespace koikoi::engine
