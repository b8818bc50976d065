/*
 * Puts the array in bit-reversed order, then merges transforms of doubling length up to n, leaving
 * the result unscaled.
 */
#include "Fft.h"

#include <cmath>
#include <numbers>

namespace koikoi::sound {

void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        // Adds one to j from its top bit down: with n = 8, j goes from 6 to 1 as i reaches 4.
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Without the test, the pair's second visit would undo the swap.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> w(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wn(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}

}  // namespace koikoi::sound
