// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// UInt256: the unsigned integer arithmetic that compares and rounds fractions of resistances
// exactly, where a product of three parts and a 15-digit target outgrows 128 bits.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

__extension__ using UInt128 = unsigned __int128;

class UInt256
{
public:
    constexpr UInt256() = default;
    constexpr UInt256(UInt128 value) // NOLINT(google-explicit-constructor): a widening
        : m_limbs {static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0, 0}
    { }

    static constexpr UInt256 powerOfTen(int exponent)
    {
        UInt256 result(1);
        for (int i = 0; i < exponent; ++i)
            result = result * UInt256(10);
        return result;
    }

    constexpr bool isZero() const
    {
        return (m_limbs[0] | m_limbs[1] | m_limbs[2] | m_limbs[3]) == 0;
    }
    // The value when it is below 2^64; callers know it is.
    constexpr std::uint64_t low64() const { return m_limbs[0]; }

    // Nearest long double, for estimates only.
    constexpr long double approximate() const
    {
        long double value = 0.0L;
        for (int i = 3; i >= 0; --i)
            value = value * 18446744073709551616.0L + static_cast<long double>(m_limbs[i]);
        return value;
    }

    friend constexpr UInt256 operator+(const UInt256 &a, const UInt256 &b)
    {
        UInt256 sum;
        UInt128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            carry += static_cast<UInt128>(a.m_limbs[i]) + b.m_limbs[i];
            sum.m_limbs[i] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        return sum;
    }

    // a - b for a >= b.
    friend constexpr UInt256 operator-(const UInt256 &a, const UInt256 &b)
    {
        UInt256 difference;
        std::uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            const UInt128 subtrahend = static_cast<UInt128>(b.m_limbs[i]) + borrow;
            difference.m_limbs[i] = static_cast<std::uint64_t>(a.m_limbs[i] - subtrahend);
            borrow = a.m_limbs[i] < subtrahend ? 1 : 0;
        }
        return difference;
    }

    // The product modulo 2^256; every product here stays below 2^200.
    friend constexpr UInt256 operator*(const UInt256 &a, const UInt256 &b)
    {
        UInt256 product;
        for (int i = 0; i < 4; ++i) {
            UInt128 carry = 0;
            for (int j = 0; i + j < 4; ++j) {
                carry += static_cast<UInt128>(a.m_limbs[i]) * b.m_limbs[j] + product.m_limbs[i + j];
                product.m_limbs[i + j] = static_cast<std::uint64_t>(carry);
                carry >>= 64;
            }
        }
        return product;
    }

    friend constexpr std::strong_ordering operator<=>(const UInt256 &a, const UInt256 &b)
    {
        for (int i = 3; i >= 0; --i) {
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] <=> b.m_limbs[i];
        }
        return std::strong_ordering::equal;
    }
    friend constexpr bool operator==(const UInt256 &a, const UInt256 &b) = default;

    // Quotient and remainder of n / d for d > 0, by binary long division.
    struct Division;
    static constexpr Division divide(const UInt256 &n, const UInt256 &d);

private:
    constexpr bool bit(int i) const { return (m_limbs[i / 64] >> (i % 64)) & 1; }
    constexpr void setBit(int i) { m_limbs[i / 64] |= std::uint64_t {1} << (i % 64); }
    constexpr void shiftLeftOne()
    {
        for (int i = 3; i > 0; --i)
            m_limbs[i] = (m_limbs[i] << 1) | (m_limbs[i - 1] >> 63);
        m_limbs[0] <<= 1;
    }

    std::array<std::uint64_t, 4> m_limbs {}; // least significant first
};

struct UInt256::Division
{
    UInt256 quotient, remainder;
};

constexpr UInt256::Division UInt256::divide(const UInt256 &n, const UInt256 &d)
{
    Division result;
    for (int i = 255; i >= 0; --i) {
        result.remainder.shiftLeftOne();
        if (n.bit(i))
            result.remainder.m_limbs[0] |= 1;
        if (result.remainder >= d) {
            result.remainder = result.remainder - d;
            result.quotient.setBit(i);
        }
    }
    return result;
}
