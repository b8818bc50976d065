#pragma once
// The mixer's volumes, on SDL_mixer's scale of 0 to 128. The sounds are
// levelled by loudness with their true peaks at most -3 dBFS (effects) and
// -8 dBFS (music); at these volumes an effect at its peak over the music at
// its peak still stays under full scale, so nothing clips. Music and effects
// are turned down alike to keep the balance the sounds were levelled for.
namespace koikoi::engine {

inline constexpr int kMixerFullVolume = 128;
inline constexpr int kMusicVolume = 112;
inline constexpr int kEffectVolume = 112;

}  // namespace koikoi::engine
