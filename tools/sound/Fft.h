#pragma once
// An in-place radix-2 FFT, for the sound pictures and the repetition measure.
#include <complex>
#include <vector>

namespace koikoi::sound {

// a.size() must be a power of two.
void fft(std::vector<std::complex<double>>& a);

}  // namespace koikoi::sound
