#pragma once
// Music and effects over SDL_mixer. Clips are decoded once into memory
// (the game's clips are short), so music and effects share one loader:
// music plays looping on a reserved channel, which makes pause and resume
// continue where the clip stood; effects take any free channel and overlap.
//
// Without a sound device the audio reports unavailable and plays nothing,
// but clip ids and the music state (current clip, playing or paused) are
// kept just the same, so the game behaves identically with or without sound.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"

struct Mix_Chunk;

namespace koikoi::engine {

class SdlSubsystems;

class SdlAudio final : public Audio {
public:
    // open: false never touches the sound device (silent runs and tests).
    explicit SdlAudio(bool open = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const override { return open_; }
    ClipId loadClip(const std::string& file) override;
    void playMusic(ClipId clip) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override { return musicPlaying_; }
    void playEffect(ClipId clip) override;

    ClipId currentMusic() const { return currentMusic_; }
    // Channels sounding now, the music's included (0 while silent).
    int channelsSounding() const;

private:
    Mix_Chunk* chunk(ClipId clip) const;

    std::unique_ptr<SdlSubsystems> audio_;
    bool open_ = false;
    std::unordered_map<std::string, ClipId> byPath_;
    std::vector<Mix_Chunk*> chunks_;  // index = id - 1; nullptr while silent
    ClipId currentMusic_ = 0;
    bool musicPlaying_ = false;
};

}  // namespace koikoi::engine
