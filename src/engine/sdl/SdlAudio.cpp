#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "base/Log.h"
#include "engine/sdl/MixerVolumes.h"
#include "engine/sdl/SdlInit.h"

namespace koikoi::engine {
namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

}  // namespace

SdlAudio::SdlAudio(bool open) {
    if (!open) return;
    audio_ = std::make_unique<SdlSubsystems>(SDL_INIT_AUDIO);
    if (audio_->ok() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(1);  // channel 0 is the music's; effects never take it
        Mix_Volume(-1, kEffectVolume);
        Mix_Volume(kMusicChannel, kMusicVolume);
        Mix_VolumeMusic(kMusicVolume);  // for music streamed rather than played on a channel
        open_ = true;
    } else {
        logInfo("no sound device (", SDL_GetError(), "); the game plays silent");
        audio_.reset();
    }
}

SdlAudio::~SdlAudio() {
    if (open_) Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    if (open_) Mix_CloseAudio();
}

ClipId SdlAudio::loadClip(const std::string& file) {
    if (auto found = byPath_.find(file); found != byPath_.end()) return found->second;
    ClipId id = 0;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        logWarning("sound ", file, " not found; it plays as silence");
    } else {
        Mix_Chunk* loaded = nullptr;
        if (open_) {
            loaded = Mix_LoadWAV(file.c_str());
            if (!loaded)
                logWarning("sound ", file, " could not be decoded (", Mix_GetError(),
                           "); it plays as silence");
        }
        if (loaded || !open_) {
            chunks_.push_back(loaded);
            id = static_cast<ClipId>(chunks_.size());
        }
    }
    byPath_.emplace(file, id);
    return id;
}

Mix_Chunk* SdlAudio::chunk(ClipId clip) const {
    return clip >= 1 && clip <= chunks_.size() ? chunks_[clip - 1] : nullptr;
}

void SdlAudio::playMusic(ClipId clip) {
    currentMusic_ = clip;
    musicPlaying_ = clip != 0;
    if (!open_) return;
    Mix_HaltChannel(kMusicChannel);
    if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(kMusicChannel, c, -1);
}

void SdlAudio::pauseMusic() {
    musicPlaying_ = false;
    if (open_) Mix_Pause(kMusicChannel);
}

void SdlAudio::resumeMusic() {
    if (currentMusic_ == 0) return;
    musicPlaying_ = true;
    if (open_) Mix_Resume(kMusicChannel);
}

int SdlAudio::channelsSounding() const {
    if (!open_) return 0;
    return Mix_Playing(-1) - (Mix_Paused(kMusicChannel) && Mix_Playing(kMusicChannel) ? 1 : 0);
}

void SdlAudio::playEffect(ClipId clip) {
    if (!open_) return;
    if (Mix_Chunk* c = chunk(clip)) Mix_PlayChannel(-1, c, 0);  // -1: first free unreserved channel
}

}  // namespace koikoi::engine
