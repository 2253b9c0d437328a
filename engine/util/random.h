#pragma once

#include <cstdint>

namespace quorvel {

// The engine's one source of randomness. Seeded from the clock unless a fixed
// seed is given; with a fixed seed the stream is reproducible and the
// "re-seed from the clock" points of the algorithms leave it alone.
class Random {
  public:
    Random();                       // seeded from the clock
    explicit Random(uint64_t seed); // fixed, reproducible stream

    void setSeed(uint64_t seed);
    bool isFixed() const { return fixed_; }

    // Re-seeds from the clock, unless the generator has a fixed seed.
    void reseedFromClock();

    // A uniform integer in [0, n); 0 when n <= 0.
    int below(int n);
    // A uniform integer in [lo, hi].
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // 64 uniform random bits.
    uint64_t bits64() { return next(); }

  private:
    uint64_t next();

    uint64_t state_[4];
    bool fixed_ = false;
};

} // namespace quorvel
