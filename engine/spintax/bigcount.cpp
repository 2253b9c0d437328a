/*
 * Stores a non-negative integer as 32-bit limbs, least significant first, with no zero limb on
 * top, so zero is the empty vector and equal values have equal limbs. Every operation either keeps
 * that form directly or ends with trim(). Counts come in through the 64-bit constructor or decimal
 * text, grow through += and *, are split by divideBy and divide, and are read out by toU64,
 * toDecimal, log10 and randomBelow.
 */
#include "engine/spintax/bigcount.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/util/random.h"

namespace quorvel {

// Zero pushes no limb, so it stays empty; 2^32 + 5 gives limbs {5, 1}.
BigCount::BigCount(uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<uint32_t>(value));
        value >>= 32;
    }
}

// One multiply by 10 and one add per digit, so "042" reads as 42; any single non-digit rejects the
// whole text.
std::optional<BigCount> BigCount::fromDecimal(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    BigCount n;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n *= 10;
        n += BigCount(static_cast<uint64_t>(c - '0'));
    }
    return n;
}

BigCount BigCount::randomBelow(const BigCount& bound, Random& random) {
    // Rejection sampling over the bound's bit length: every value below the
    // bound is equally likely, and more than half the draws are kept.
    const size_t bits = bound.bitLength();
    for (;;) {
        BigCount n;
        n.limbs_.resize((bits + 31) / 32);
        for (uint32_t& limb : n.limbs_)
            limb = static_cast<uint32_t>(random.bits64());
        // Masks the top limb down to the bound's bit length; with bound 5 (three bits) each draw
        // lies in 0 to 7, and draws of 5 to 7 are thrown away.
        if (bits % 32 != 0)
            n.limbs_.back() &= (1u << (bits % 32)) - 1;
        n.trim();
        if (n < bound)
            return n;
    }
}

std::optional<uint64_t> BigCount::toU64() const {
    if (limbs_.size() > 2)
        return std::nullopt;
    uint64_t v = 0;
    // At most two limbs fit in 64 bits; the top limb is shifted in first.
    for (size_t i = limbs_.size(); i-- > 0;)
        v = (v << 32) | limbs_[i];
    return v;
}

std::string BigCount::toDecimal() const {
    if (isZero())
        return "0";
    // Nine digits at a time.
    BigCount rest = *this;
    std::vector<uint32_t> chunks;
    // Each division by 10^9 yields the next lower nine digits.
    while (!rest.isZero())
        chunks.push_back(rest.divideBy(1000000000u));
    std::string out = std::to_string(chunks.back());
    for (size_t i = chunks.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(chunks[i]);
        // Inner chunks keep their leading zeros: 1000000001 splits into chunks 1 and 1 and prints
        // as "1" then "000000001".
        out.append(9 - part.size(), '0');
        out += part;
    }
    return out;
}

double BigCount::log10() const {
    if (isZero())
        return -std::numeric_limits<double>::infinity();
    // The top 64 bits carry all the precision a double can hold.
    const size_t top = limbs_.size();
    double mantissa = 0;
    // Reads up to three top limbs; each lower limb left out adds 32 times log10(2) to the result.
    const size_t used = std::min<size_t>(top, 3);
    for (size_t i = 0; i < used; ++i)
        mantissa = mantissa * 4294967296.0 + limbs_[top - 1 - i];
    return std::log10(mantissa) + static_cast<double>(top - used) * 32 * std::log10(2.0);
}

size_t BigCount::bitLength() const {
    if (isZero())
        return 0;
    // The full lower limbs plus the significant bits of the top limb: limbs {x, 5} give 32 + 3 =
    // 35.
    size_t bits = (limbs_.size() - 1) * 32;
    for (uint32_t top = limbs_.back(); top != 0; top >>= 1)
        ++bits;
    return bits;
}

BigCount& BigCount::operator+=(const BigCount& other) {
    if (limbs_.size() < other.limbs_.size())
        limbs_.resize(other.limbs_.size(), 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
        const uint64_t sum =
            uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
        limbs_[i] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
        // Past the other number's limbs with no carry left, the remaining limbs cannot change, so
        // the loop stops early.
        if (carry == 0 && i + 1 >= other.limbs_.size())
            break;
    }
    // A carry out of the top limb becomes a new limb, as when 0xFFFFFFFF + 1 becomes {0, 1}.
    if (carry != 0)
        limbs_.push_back(static_cast<uint32_t>(carry));
    return *this;
}

BigCount& BigCount::operator-=(const BigCount& other) {
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
        int64_t d = int64_t{limbs_[i]} - (i < other.limbs_.size() ? other.limbs_[i] : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += int64_t{1} << 32;
        limbs_[i] = static_cast<uint32_t>(d);
        if (borrow == 0 && i + 1 >= other.limbs_.size())
            break;
    }
    // Top limbs can fall to zero, as when {0, 1} minus 1 leaves {0xFFFFFFFF, 0}, so trimming
    // restores the form.
    trim();
    return *this;
}

BigCount& BigCount::operator*=(uint32_t factor) {
    // A zero product must be the empty vector, while the carry loop would leave zero limbs behind.
    if (factor == 0) {
        limbs_.clear();
        return *this;
    }
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
        const uint64_t p = uint64_t{limb} * factor + carry;
        limb = static_cast<uint32_t>(p);
        carry = p >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<uint32_t>(carry));
    return *this;
}

BigCount operator*(const BigCount& a, const BigCount& b) {
    if (a.isZero() || b.isZero())
        return {};
    // A one-limb operand takes the cheaper in-place multiply.
    if (b.limbs_.size() == 1) {
        BigCount r = a;
        return r *= b.limbs_[0];
    }
    if (a.limbs_.size() == 1) {
        BigCount r = b;
        return r *= a.limbs_[0];
    }
    BigCount r;
    // The product needs at most the sum of both limb counts. Each row's final carry goes into the
    // slot just above its last product, which no earlier row has written.
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.limbs_.size(); ++j) {
            const uint64_t p = uint64_t{a.limbs_[i]} * b.limbs_[j] + r.limbs_[i + j] + carry;
            r.limbs_[i + j] = static_cast<uint32_t>(p);
            carry = p >> 32;
        }
        r.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
    }
    r.trim();
    return r;
}

uint32_t BigCount::divideBy(uint32_t divisor) {
    uint64_t rest = 0;
    // Works down from the top limb, carrying each remainder into the next one; because the
    // remainder stays below the divisor, cur / divisor fits in 32 bits.
    for (size_t i = limbs_.size(); i-- > 0;) {
        const uint64_t cur = (rest << 32) | limbs_[i];
        limbs_[i] = static_cast<uint32_t>(cur / divisor);
        rest = cur % divisor;
    }
    trim();
    return static_cast<uint32_t>(rest);
}

void BigCount::divide(const BigCount& dividend, const BigCount& divisor, BigCount& quotient,
                      BigCount& remainder) {
    if (divisor.limbs_.size() == 1) {
        quotient = dividend;
        // The remainder divideBy returns becomes a count of its own.
        remainder = BigCount(quotient.divideBy(divisor.limbs_[0]));
        return;
    }
    // Bit by bit: large divisors are rare (a group inside a group with
    // billions of variants), so the simple method is enough.
    quotient = BigCount();
    remainder = BigCount();
    if (dividend < divisor) {
        remainder = dividend;
        return;
    }
    const size_t bits = dividend.bitLength();
    // The quotient is never longer than the dividend, so its limbs are sized up front and only
    // trimmed at the end.
    quotient.limbs_.assign(dividend.limbs_.size(), 0);
    // Shift-and-subtract from the dividend's top bit: the remainder takes in one bit per step, and
    // when it reaches the divisor, the divisor is subtracted and bit k of the quotient is set.
    for (size_t k = bits; k-- > 0;) {
        remainder.shiftLeftOne();
        if (dividend.bit(k)) {
            // After the shift, an empty remainder has no limb to hold the bit, so one is pushed.
            if (remainder.isZero())
                remainder.limbs_.push_back(1);
            else
                remainder.limbs_[0] |= 1;
        }
        if (!(remainder < divisor)) {
            remainder -= divisor;
            quotient.limbs_[k / 32] |= 1u << (k % 32);
        }
    }
    quotient.trim();
}

int compare(const BigCount& a, const BigCount& b) {
    // Relies on the no-leading-zero form, under which more limbs always means a larger value.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigCount::trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

void BigCount::shiftLeftOne() {
    uint32_t carry = 0;
    for (uint32_t& limb : limbs_) {
        // The bit shifted out of each limb moves into the one above; a bit out of the top limb
        // adds a limb.
        const uint32_t next = limb >> 31;
        limb = (limb << 1) | carry;
        carry = next;
    }
    if (carry != 0)
        limbs_.push_back(carry);
}

} // namespace quorvel
