/*
 * A xoshiro256** generator whose four state words are filled by splitmix64 from one 64-bit seed.
 * setSeed marks every seed as fixed, so the clock constructor clears the flag afterwards, and
 * reseedFromClock does nothing once a caller has given a seed. below maps raw draws onto [0, n) by
 * rejection.
 */
#include "engine/util/random.h"

#include <chrono>

namespace quorvel {
namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t clockSeed() {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

Random::Random() {
    setSeed(clockSeed());
    fixed_ = false;
}

Random::Random(uint64_t seed) {
    setSeed(seed);
}

void Random::setSeed(uint64_t seed) {
    // Each state word takes the next splitmix64 output; seed is a copy, so advancing it leaves the
    // caller's value alone.
    for (auto& s : state_)
        s = splitmix64(seed);
    fixed_ = true;
}

void Random::reseedFromClock() {
    if (fixed_)
        return;
    setSeed(clockSeed());
    fixed_ = false;
}

// xoshiro256**
uint64_t Random::next() {
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::below(int n) {
    if (n <= 0)
        return 0;
    // Rejection sampling keeps every value equally likely.
    const uint64_t range = static_cast<uint64_t>(n);
    // limit is a multiple of range: for n = 10, UINT64_MAX % 10 is 5, so the 6 highest values are
    // rejected and the rest split evenly over 0 to 9.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int>(r % range);
}

} // namespace quorvel
