#pragma once

#include "numeric/SoftExtended.h"
#include "numeric/Wide.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Decimal values m * 10^e rounded once to the extended format, with exact big-integer
// arithmetic. Everything is constexpr, so literal constants are rounded by the compiler with
// the same code that rounds powers of ten at run time.
namespace zackenstern::decimal {

// A nonnegative integer of up to kLimbs * 32 bits, least significant limb first. 32-bit limbs
// keep every partial product within uint64. The capacity holds the largest value round() below
// forms: 5^4971 (11544 bits) scaled up by 68 bits for the division.
class BigUnsigned final {
public:
    static constexpr std::size_t kLimbs = 372;

    constexpr BigUnsigned() = default;
    constexpr explicit BigUnsigned(std::uint64_t v)
    {
        limbs_[0] = static_cast<std::uint32_t>(v);
        limbs_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = 2;
        trim();
    }

    constexpr bool isZero() const { return size_ == 0; }
    constexpr bool isOne() const { return size_ == 1 && limbs_[0] == 1; }

    // Number of significant bits; 0 for zero.
    constexpr int bitLength() const
    {
        if (size_ == 0) {
            return 0;
        }
        const std::uint32_t top = limbs_[size_ - 1];
        return static_cast<int>(size_ * 32) - std::countl_zero(top);
    }

    constexpr bool bit(int i) const
    {
        const auto limb = static_cast<std::size_t>(i / 32);
        return limb < size_ && ((limbs_[limb] >> (i % 32)) & 1u) != 0;
    }

    // *this = *this * factor + addend.
    constexpr void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t t = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
        trim();
    }

    // *this *= 5^n.
    constexpr void multiplyByPowerOfFive(int n)
    {
        constexpr std::uint32_t kFive13 = 1220703125; // 5^13, the largest power of 5 below 2^32
        for (; n >= 13; n -= 13) {
            multiplyAdd(kFive13, 0);
        }
        std::uint32_t rest = 1;
        for (; n > 0; --n) {
            rest *= 5;
        }
        multiplyAdd(rest, 0);
    }

    constexpr void shiftLeft(int n)
    {
        if (size_ == 0 || n == 0) {
            return;
        }
        const auto limbs = static_cast<std::size_t>(n / 32);
        const int bits = n % 32;
        std::size_t newSize = size_ + limbs + 1;
        for (std::size_t i = newSize; i-- > 0;) {
            std::uint32_t v = 0;
            if (i >= limbs) {
                const std::size_t j = i - limbs;
                const std::uint32_t low = j < size_ ? limbs_[j] : 0;
                const std::uint32_t lower = j >= 1 && j - 1 < size_ ? limbs_[j - 1] : 0;
                v = bits == 0 ? low : (low << bits) | (lower >> (32 - bits));
            }
            limbs_[i] = v;
        }
        size_ = newSize;
        trim();
    }

    // *this >> n.
    constexpr BigUnsigned shiftedRight(int n) const
    {
        BigUnsigned r;
        const auto limbs = static_cast<std::size_t>(n / 32);
        const int bits = n % 32;
        for (std::size_t i = 0; i + limbs < size_; ++i) {
            const std::uint32_t low = limbs_[i + limbs];
            const std::uint32_t high = i + limbs + 1 < size_ ? limbs_[i + limbs + 1] : 0;
            r.limbs_[i] = bits == 0 ? low : (low >> bits) | (high << (32 - bits));
            r.size_ = i + 1;
        }
        r.trim();
        return r;
    }

    // The bits [from, from + 64) as an integer; bits beyond the top read as zero.
    constexpr std::uint64_t bitsAt(int from) const
    {
        std::uint64_t v = 0;
        for (int i = 63; i >= 0; --i) {
            v = (v << 1) | (from + i >= 0 && bit(from + i) ? 1u : 0u);
        }
        return v;
    }

    // Whether any of the bits [0, count) is set.
    constexpr bool anyBitBelow(int count) const
    {
        for (std::size_t i = 0; i < size_; ++i) {
            const int first = static_cast<int>(i * 32);
            if (first >= count) {
                return false;
            }
            const int width = count - first;
            const std::uint32_t mask = width >= 32 ? ~0u : (1u << width) - 1;
            if ((limbs_[i] & mask) != 0) {
                return true;
            }
        }
        return false;
    }

    friend constexpr bool operator<(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.size_ != b.size_) {
            return a.size_ < b.size_;
        }
        for (std::size_t i = a.size_; i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i];
            }
        }
        return false;
    }

    // *this -= b for b <= *this.
    constexpr void subtract(const BigUnsigned& b)
    {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t bi = i < b.size_ ? b.limbs_[i] : 0;
            const std::uint64_t t = std::uint64_t{limbs_[i]} - bi - borrow;
            limbs_[i] = static_cast<std::uint32_t>(t);
            borrow = (t >> 63) & 1u;
        }
        trim();
    }

    // *this = 2 * *this + (set ? 1 : 0).
    constexpr void doubleAndAdd(bool set)
    {
        std::uint32_t carry = set ? 1u : 0u;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint32_t next = limbs_[i] >> 31;
            limbs_[i] = (limbs_[i] << 1) | carry;
            carry = next;
        }
        if (carry != 0) {
            limbs_[size_++] = carry;
        }
    }

private:
    constexpr void trim()
    {
        while (size_ > 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }

    std::array<std::uint32_t, kLimbs> limbs_{};
    std::size_t size_ = 0;
};

// numerator / denominator * 2^binaryExponent, rounded once; denominator != 0, numerator != 0.
// The quotient is formed to at least 66 bits and the remainder kept as a sticky bit, which is
// all the rounding (also into the denormals) needs.
constexpr SoftExtended roundQuotient(BigUnsigned numerator, const BigUnsigned& denominator,
                                     int binaryExponent)
{
    BigUnsigned quotient;
    bool inexact = false;
    if (denominator.isOne()) {
        quotient = numerator;
    } else {
        const int scale = denominator.bitLength() - numerator.bitLength() + 67;
        if (scale > 0) {
            numerator.shiftLeft(scale);
            binaryExponent -= scale;
        }
        // Binary long division, starting with the leading bits that are still below the
        // denominator.
        const int start = numerator.bitLength() - denominator.bitLength() + 1;
        BigUnsigned remainder = numerator.shiftedRight(start);
        for (int i = start - 1; i >= 0; --i) {
            remainder.doubleAndAdd(numerator.bit(i));
            const bool fits = !(remainder < denominator);
            if (fits) {
                remainder.subtract(denominator);
            }
            quotient.doubleAndAdd(fits);
        }
        inexact = !remainder.isZero();
    }
    const int top = quotient.bitLength() - 1;
    wide::U128 significand{quotient.bitsAt(top - 63), quotient.bitsAt(top - 127)};
    if (inexact || quotient.anyBitBelow(top - 127)) {
        significand.lo |= 1;
    }
    return SoftExtended::round(false, SoftExtended::kBias + top + binaryExponent, significand);
}

// digits * 10^exponent, rounded once; zero digits give +0.
constexpr SoftExtended round(std::uint64_t digits, int exponent)
{
    // Beyond these bounds the result is known without arithmetic (and the capacity of
    // BigUnsigned is not exceeded): 10^4933 > the largest finite value, and
    // (2^64 - 1) * 10^-4972 < half the smallest denormal.
    constexpr int kOverflowExponent = 4933;
    constexpr int kUnderflowExponent = -4972;
    if (digits == 0 || exponent <= kUnderflowExponent) {
        return {};
    }
    if (exponent >= kOverflowExponent) {
        return SoftExtended::infinity();
    }
    BigUnsigned numerator(digits);
    BigUnsigned denominator(1);
    if (exponent >= 0) {
        numerator.multiplyByPowerOfFive(exponent);
    } else {
        denominator.multiplyByPowerOfFive(-exponent);
    }
    return roundQuotient(numerator, denominator, exponent);
}

} // namespace zackenstern::decimal
