#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class Random;

// An unsigned integer of any size, for the variant counts of spinning
// templates (real articles reach 10^1500 and more). Holds what counting and
// choosing by index need: sums, products, division, comparison and decimal
// text; nothing is ever negative.
class BigCount {
  public:
    BigCount() = default;
    BigCount(uint64_t value); // NOLINT: counts mix freely with small numbers

    // The number written in decimal digits; nullopt for anything else.
    static std::optional<BigCount> fromDecimal(std::string_view digits);
    // A uniform random number in [0, bound); bound must not be zero.
    static BigCount randomBelow(const BigCount& bound, Random& random);

    bool isZero() const { return limbs_.empty(); }
    // The value when it fits in 64 bits.
    std::optional<uint64_t> toU64() const;
    std::string toDecimal() const;
    // The decimal logarithm; minus infinity for zero.
    double log10() const;
    size_t bitLength() const;

    BigCount& operator+=(const BigCount& other);
    BigCount& operator-=(const BigCount& other); // other must not be larger
    BigCount& operator*=(uint32_t factor);
    friend BigCount operator*(const BigCount& a, const BigCount& b);
    // Divides in place and returns the remainder.
    uint32_t divideBy(uint32_t divisor);
    // Quotient and remainder; the divisor must not be zero.
    static void divide(const BigCount& dividend, const BigCount& divisor, BigCount& quotient,
                       BigCount& remainder);

    friend int compare(const BigCount& a, const BigCount& b);
    friend bool operator==(const BigCount& a, const BigCount& b) { return a.limbs_ == b.limbs_; }
    friend bool operator<(const BigCount& a, const BigCount& b) { return compare(a, b) < 0; }
    friend bool operator<=(const BigCount& a, const BigCount& b) { return compare(a, b) <= 0; }
    friend bool operator>(const BigCount& a, const BigCount& b) { return compare(a, b) > 0; }

  private:
    void trim();
    void shiftLeftOne();
    bool bit(size_t k) const { return (limbs_[k / 32] >> (k % 32)) & 1u; }

    std::vector<uint32_t> limbs_; // least significant first, no leading zeros
};

} // namespace quorvel
