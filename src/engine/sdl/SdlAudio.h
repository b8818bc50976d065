#pragma once
// Music and effects over SDL_mixer. A clip is only named when it is loaded;
// what it becomes depends on how it is played. Music is streamed from its
// file (a decoded loop would hold tens of megabytes) and loops, and pause
// and resume continue where it stood. An effect is decoded into memory the
// first time it plays and kept; effects take any free channel and overlap.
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
typedef struct _Mix_Music Mix_Music;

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
    void hold(bool held) override;

    ClipId currentMusic() const { return currentMusic_; }
    // Channels sounding now, the music's included (0 while silent).
    int channelsSounding() const;

private:
    struct Clip {
        std::string file;
        Mix_Chunk* chunk = nullptr;  // decoded on its first play as an effect
        bool broken = false;         // could not be decoded (logged once)
    };
    Clip* clip(ClipId id);
    void stopMusicStream();

    std::unique_ptr<SdlSubsystems> audio_;
    bool open_ = false;
    std::unordered_map<std::string, ClipId> byPath_;
    std::vector<Clip> clips_;  // index = id - 1
    Mix_Music* music_ = nullptr;  // the stream of currentMusic_, while the device is open
    ClipId currentMusic_ = 0;
    bool musicPlaying_ = false;
    bool held_ = false;
};

}  // namespace koikoi::engine
