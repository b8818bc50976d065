#pragma once
// The two audio players the game needs, over the platform's Audio.
//
// MusicPlayer holds the current clip and plays it looping; pause() and
// resume() continue where it stood, play() starts from the beginning. Its
// state (clip, playing) is kept here, so it reads the same with or without a
// sound device. A disabled player ignores play and resume.
//
// EffectPlayer plays one-shot effects that overlap each other.
#include <optional>

#include "engine/Backend.h"
#include "engine/Resources.h"

namespace koikoi::engine {

class MusicPlayer {
  public:
    explicit MusicPlayer(Audio& audio) : audio_(audio) {}

    // The current clip, or nullptr when none was given.
    const AudioClip* clip() const { return clip_ ? &*clip_ : nullptr; }
    // Makes a clip current without playing it (stops what was playing).
    void setClip(const AudioClip& clip);
    // Plays the current clip from its beginning.
    void play();
    void play(const AudioClip& clip) {
        setClip(clip);
        play();
    }
    void pause();
    void resume();
    bool isPlaying() const { return playing_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

  private:
    Audio& audio_;
    std::optional<AudioClip> clip_;
    bool playing_ = false;
    bool started_ = false;  // the current clip was played since it was set
    bool enabled_ = true;
};

class EffectPlayer {
  public:
    explicit EffectPlayer(Audio& audio) : audio_(audio) {}
    void playOneShot(const AudioClip& clip) {
        if (enabled_ && clip.id != 0) audio_.playEffect(clip.id);
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

  private:
    Audio& audio_;
    bool enabled_ = true;
};

}  // namespace koikoi::engine
