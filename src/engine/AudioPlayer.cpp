/*
 * Keeps the music's state beside the device calls: playing_ decides whether there is something to
 * pause, and started_ whether resume() continues or has to start the clip.
 */
#include "engine/AudioPlayer.h"

namespace koikoi::engine {

void MusicPlayer::setClip(const AudioClip& clip) {
    if (playing_) audio_.pauseMusic();
    clip_ = clip;
    playing_ = false;
    started_ = false;
}

void MusicPlayer::play() {
    if (!enabled_ || !clip_) return;
    audio_.playMusic(clip_->id);
    playing_ = true;
    started_ = true;
}

void MusicPlayer::pause() {
    if (!playing_) return;
    audio_.pauseMusic();
    playing_ = false;
}

void MusicPlayer::resume() {
    if (!enabled_ || !clip_ || playing_) return;
    if (!started_) {
        play();
        return;
    }
    audio_.resumeMusic();
    playing_ = true;
}

void MusicPlayer::setEnabled(bool enabled) {
    // Enabling again does not restart the music; that takes a call to resume() or play().
    if (!enabled) pause();
    enabled_ = enabled;
}

}  // namespace koikoi::engine
