// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FindCombinations and the texts of its lines: the parts of a series, the sorted walks that
// find the nearest combinations, and their exact ranking.
#include "model/finder.h"

#include "model/conversion_error.h"
#include "model/markings.h"
#include "model/rkm_code.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kDeviationDigits = 3;
// Parts span 10^0 .. 10^6 times a decade of 1,00 .. 9,99 Ω, then 10 MΩ; all in hundredths.
constexpr int kDecades = 7;
constexpr std::uint32_t kTopPart = 1'000'000'000; // 10 MΩ
constexpr std::size_t kListed = 3;                // combinations listed per part count

// The target in hundredths of an ohm: num / den exactly.
struct Target
{
    UInt128 num = 0, den = 1;
    double approximate = 0.0;
};

Target targetOf(const SignificantDigits &significant)
{
    // digits x 10^(exponent - 15) ohms is digits x 10^(exponent - 13) hundredths.
    std::uint64_t digits = significant.digits;
    int power = significant.exponent - 13;
    while (digits % 10 == 0) {
        digits /= 10;
        ++power;
    }
    Target target;
    target.num = digits;
    for (; power > 0; --power)
        target.num *= 10;
    for (; power < 0; ++power)
        target.den *= 10;
    target.approximate = static_cast<double>(
        static_cast<long double>(target.num) / static_cast<long double>(target.den));
    return target;
}

int distinctParts(const Combination &combination)
{
    const auto &p = combination.parts;
    switch (combination.partCount()) {
    case 1:
        return 1;
    case 2:
        return p[0] == p[1] ? 1 : 2;
    default:
        return 1 + (p[0] != p[1] ? 1 : 0) + (p[2] != p[0] && p[2] != p[1] ? 1 : 0);
    }
}

// One combination with its exact distance from the target: |value - target| is
// error / (value.den x target.den).
struct Candidate
{
    Combination combination;
    ExactValue value;
    UInt256 error;
    int distinct = 0;

    Candidate(const Combination &c, const Target &target)
        : combination(c)
        , value(c.value())
        , distinct(distinctParts(c))
    {
        const UInt256 lhs = UInt256(value.num) * UInt256(target.den);
        const UInt256 rhs = UInt256(target.num) * UInt256(value.den);
        error = lhs >= rhs ? lhs - rhs : rhs - lhs;
    }

    double approximateError(const Target &target) const
    {
        return static_cast<double>(
            error.approximate() / (UInt256(value.den) * UInt256(target.den)).approximate());
    }
};

std::strong_ordering compareErrors(const Candidate &a, const Candidate &b)
{
    return a.error * UInt256(b.value.den) <=> b.error * UInt256(a.value.den);
}

// The order of a list: closer first; at equal distance fewer different values, then by shape,
// then the lower value, then the larger parts, so that every run lists ties alike.
bool listedBefore(const Candidate &a, const Candidate &b)
{
    if (const auto order = compareErrors(a, b); order != 0)
        return order < 0;
    if (a.distinct != b.distinct)
        return a.distinct < b.distinct;
    if (a.combination.shape != b.combination.shape)
        return a.combination.shape < b.combination.shape;
    const auto values = UInt256(a.value.num) * UInt256(b.value.den)
        <=> UInt256(b.value.num) * UInt256(a.value.den);
    if (values != 0)
        return values < 0;
    return a.combination.parts > b.combination.parts;
}

Combination combinationOf(
    CombinationShape shape, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0)
{
    Combination combination {shape, {a, b, c}};
    std::array<std::uint32_t, 3> &p = combination.parts;
    switch (shape) {
    case CombinationShape::Single:
        break;
    case CombinationShape::Series:
    case CombinationShape::Parallel:
    case CombinationShape::Series3:
    case CombinationShape::Parallel3:
        std::sort(p.begin(), p.end(), std::greater<>());
        break;
    case CombinationShape::SeriesOfParallel:
    case CombinationShape::ParallelOfSeries:
        if (p[1] < p[2])
            std::swap(p[1], p[2]);
        break;
    }
    return combination;
}

// How one shape is searched. For a fixed lone part a (none for a single part), the value rises
// with an inner sum u of one or two terms, each a part (b + c) or minus its reciprocal
// (-1/b - 1/c, for parts in parallel), so that u rises with the parts too; innerFor gives the
// u at which the whole takes the value y.
struct ShapeRule
{
    CombinationShape shape;
    bool reciprocals; // the terms of u are -1/part
    bool symmetric;   // a <= b, for a + b + c and a | b | c
    double (*innerFor)(double y, double a);
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr ShapeRule kSingle {
    CombinationShape::Single, false, false, [](double y, double) { return y; }};
constexpr ShapeRule kSeries {
    CombinationShape::Series, false, false, [](double y, double a) { return y - a; }};
constexpr ShapeRule kParallel {CombinationShape::Parallel, true, false,
    [](double y, double a) { return y > 0 ? 1 / a - 1 / y : -kInfinity; }};
constexpr ShapeRule kThreeRules[] = {
    {CombinationShape::Series3, false, true, [](double y, double a) { return y - a; }},
    {CombinationShape::Parallel3, true, true,
        [](double y, double a) { return y > 0 ? 1 / a - 1 / y : -kInfinity; }},
    // a + 1 / (1/b + 1/c) = y
    {CombinationShape::SeriesOfParallel, true, false,
        [](double y, double a) { return y > a ? -1 / (y - a) : -kInfinity; }},
    // 1 / (1/a + 1/(b + c)) = y
    {CombinationShape::ParallelOfSeries, false, false,
        [](double y, double a) {
            return y <= 0 ? -kInfinity : y >= a ? kInfinity : 1 / (1 / y - 1 / a);
        }},
};

// The best combinations of one part count. Candidates are found with floating point, which is
// fast and close; every decision between two of them is made on the exact fractions.
class Search
{
public:
    Search(const Target &target, const std::vector<std::uint32_t> &parts,
        const std::optional<Candidate> &bound)
        : m_target(target)
        , m_parts(parts)
        , m_bound(bound)
        , m_margin(target.approximate * kMargin)
    {
        m_values.reserve(parts.size());
        m_inverses.reserve(parts.size());
        for (const std::uint32_t part : parts) {
            m_values.push_back(part);
            m_inverses.push_back(-1.0 / part);
        }
        m_limit = bound ? bound->approximateError(target) : std::numeric_limits<double>::infinity();
    }

    const std::vector<Candidate> &kept() const { return m_kept; }

    void searchOne()
    {
        aim(kSingle, 0);
        walk(m_values, 0.0, 0, crossing(m_values, 0.0, 0),
            [&](std::size_t k) { offer(combinationOf(CombinationShape::Single, m_parts[k])); });
    }

    void searchTwo()
    {
        for (const ShapeRule *rule : {&kSeries, &kParallel}) {
            const std::vector<double> &terms = termsOf(*rule);
            const std::size_t n = m_parts.size();
            for (std::size_t i = 0; i < n; ++i) {
                aim(*rule, m_parts[i]);
                // The window only falls as a grows, and the smallest term only rises.
                if (terms[i] > m_innerHigh)
                    break;
                if (terms[n - 1] < m_innerLow)
                    continue;
                walk(terms, 0.0, i, crossing(terms, 0.0, i), [&](std::size_t k) {
                    offer(combinationOf(rule->shape, m_parts[i], m_parts[k]));
                });
            }
        }
    }

    // For a fixed a the crossing in c falls as b rises, so it is carried from one b to the next.
    void searchThree()
    {
        const std::size_t n = m_parts.size();
        for (const ShapeRule &rule : kThreeRules) {
            const std::vector<double> &terms = termsOf(rule);
            for (std::size_t i = 0; i < n; ++i) {
                aim(rule, m_parts[i]);
                const std::size_t firstB = rule.symmetric ? i : 0;
                if (terms[firstB] + terms[firstB] > m_innerHigh)
                    break;
                if (terms[n - 1] + terms[n - 1] < m_innerLow)
                    continue;
                // The first b whose largest sum reaches the window.
                std::size_t j = static_cast<std::size_t>(
                    std::lower_bound(terms.begin() + static_cast<std::ptrdiff_t>(firstB),
                        terms.end(), m_innerLow - terms[n - 1])
                    - terms.begin());
                std::optional<std::size_t> cross;
                for (; j < n; ++j) {
                    const double b = terms[j];
                    if (b + b > m_innerHigh)
                        break;
                    if (!cross) {
                        cross = crossing(terms, b, j);
                    } else {
                        cross = std::max(*cross, j);
                        while (*cross > j && b + terms[*cross - 1] >= m_innerTarget)
                            --*cross;
                    }
                    walk(terms, b, j, *cross, [&](std::size_t k) {
                        offer(combinationOf(rule.shape, m_parts[i], m_parts[j], m_parts[k]));
                    });
                }
            }
        }
    }

private:
    // A combination's double is within a few 1e-16 of its value, and the window's ends within
    // a few 1e-16 times the 2e8 that the inverses can amplify (a sum of parts is below 20 MΩ, a
    // target above 0,1 Ω); the margins keep every combination that might be closer than the
    // limit for the exact comparison.
    static constexpr double kMargin = 1e-9, kInnerMargin = 1e-6;

    const std::vector<double> &termsOf(const ShapeRule &rule) const
    {
        return rule.reciprocals ? m_inverses : m_values;
    }

    void aim(const ShapeRule &rule, double a)
    {
        m_rule = &rule;
        m_a = a;
        retarget();
    }

    // The window of inner sums whose whole lies within the limit of the target.
    void retarget()
    {
        const auto widened = [](double u, int side) {
            return std::isinf(u) ? u : u + side * kInnerMargin * std::fabs(u);
        };
        const double target = m_target.approximate, reach = m_limit + m_margin;
        m_innerTarget = m_rule->innerFor(target, m_a);
        m_innerLow = widened(m_rule->innerFor(target - reach, m_a), -1);
        m_innerHigh = widened(m_rule->innerFor(target + reach, m_a), +1);
    }

    // The first index in [first, size) whose sum with `base` reaches the target.
    std::size_t crossing(const std::vector<double> &terms, double base, std::size_t first) const
    {
        std::size_t low = first, high = terms.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (base + terms[middle] < m_innerTarget)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    // Offers the sums around the crossing `cross` over [first, size), out to the window's ends,
    // which close in as better combinations are kept.
    template<class Offer>
    void walk(const std::vector<double> &terms, double base, std::size_t first, std::size_t cross,
        Offer offerAt)
    {
        for (std::size_t k = cross; k-- > first;) {
            if (base + terms[k] < m_innerLow)
                break;
            offerAt(k);
        }
        for (std::size_t k = cross; k < terms.size(); ++k) {
            if (base + terms[k] > m_innerHigh)
                break;
            offerAt(k);
        }
    }

    void offer(const Combination &combination)
    {
        Candidate candidate(combination, m_target);
        if (m_bound && compareErrors(candidate, *m_bound) >= 0)
            return;
        if (m_kept.size() == kListed && !listedBefore(candidate, m_kept.back()))
            return;
        m_kept.insert(
            std::upper_bound(m_kept.begin(), m_kept.end(), candidate, listedBefore), candidate);
        if (m_kept.size() > kListed)
            m_kept.pop_back();
        if (m_kept.size() == kListed) {
            m_limit = std::min(m_limit, m_kept.back().approximateError(m_target));
            retarget();
        }
    }

    const Target &m_target;
    const std::vector<std::uint32_t> &m_parts;
    const std::optional<Candidate> &m_bound;
    const double m_margin;
    std::vector<double> m_values, m_inverses;
    double m_limit = 0.0;
    std::vector<Candidate> m_kept;
    // The shape and lone part searched now, and the window of its inner sums.
    const ShapeRule *m_rule = &kSingle;
    double m_a = 0;
    double m_innerLow = 0, m_innerTarget = 0, m_innerHigh = 0;
};

} // namespace

int Combination::partCount() const
{
    switch (shape) {
    case CombinationShape::Single:
        return 1;
    case CombinationShape::Series:
    case CombinationShape::Parallel:
        return 2;
    default:
        return 3;
    }
}

ExactValue Combination::value() const
{
    const UInt128 a = parts[0], b = parts[1], c = parts[2];
    switch (shape) {
    case CombinationShape::Single:
        return {a, 1};
    case CombinationShape::Series:
        return {a + b, 1};
    case CombinationShape::Parallel:
        return {a * b, a + b};
    case CombinationShape::Series3:
        return {a + b + c, 1};
    case CombinationShape::Parallel3:
        return {a * b * c, a * b + b * c + c * a};
    case CombinationShape::SeriesOfParallel:
        return {a * (b + c) + b * c, b + c};
    case CombinationShape::ParallelOfSeries:
        return {a * (b + c), a + b + c};
    }
    return {};
}

std::vector<std::uint32_t> FinderParts(ESeries series)
{
    const std::vector<std::uint16_t> decade = SeriesValues(series);
    std::vector<std::uint32_t> parts;
    parts.reserve(decade.size() * kDecades + 1);
    std::uint32_t scale = 1;
    for (int power = 0; power < kDecades; ++power, scale *= 10) {
        for (const std::uint16_t value : decade)
            parts.push_back(value * scale);
    }
    parts.push_back(kTopPart);
    return parts;
}

Extended PartOhms(std::uint32_t centiohms)
{
    return ScaleByPowerOfTen(static_cast<Extended>(centiohms), -2);
}

RoundedDecimal RoundToSignificant(const UInt256 &num, const UInt256 &den, int digits)
{
    const UInt256 lowest = UInt256::powerOfTen(digits - 1), highest = UInt256::powerOfTen(digits);
    // num / den lies in [10^e, 10^(e+1)) for about this e; the loop mends an estimate one off.
    const long double ratio = num.approximate() / den.approximate();
    int shift = digits - 1 - static_cast<int>(std::floor(std::log10(ratio)));
    for (;;) {
        const UInt256 n = shift >= 0 ? num * UInt256::powerOfTen(shift) : num;
        const UInt256 d = shift >= 0 ? den : den * UInt256::powerOfTen(-shift);
        UInt256::Division division = UInt256::divide(n, d);
        if (division.quotient >= highest) {
            --shift;
            continue;
        }
        if (division.quotient < lowest) {
            ++shift;
            continue;
        }
        if (division.remainder + division.remainder >= d) {
            division.quotient = division.quotient + UInt256(1);
            if (division.quotient == highest) {
                division.quotient = lowest;
                --shift;
            }
        }
        return {false, division.quotient.low64(), -shift};
    }
}

std::string TargetOutOfRangeMessage(std::string_view typed, DecimalSeparator separator)
{
    std::string message = "Wartości '";
    message.append(typed);
    message
        += "' nie da się złożyć z rezystorów (zakres od 0" + Utf8Of(separator) + "1 Ω do 100 MΩ)";
    return message;
}

std::vector<FoundCombination> FindCombinations(
    std::string_view oporText, ESeries series, DecimalSeparator separator, int mostParts)
{
    const Extended typed = ParseResistance(oporText, separator);
    // The value as the field shows it decides: 0,1 Ω is 0,1 x 10^0, 100 MΩ is 0,1 x 10^9.
    const SignificantDigits significant = FifteenDigits(typed);
    constexpr std::uint64_t kOneTenth = 100'000'000'000'000; // 0,1 as 15 digits
    const bool inRange = significant.digits != 0 && !significant.negative
        && significant.exponent >= 0
        && (significant.exponent < 9
            || (significant.exponent == 9 && significant.digits == kOneTenth));
    if (!inRange)
        throw ConversionError(TargetOutOfRangeMessage(oporText, separator));

    const Target target = targetOf(significant);
    const std::vector<std::uint32_t> parts = FinderParts(series);
    std::vector<FoundCombination> found;
    std::optional<Candidate> bound; // the closest of fewer parts
    for (int count = 1; count <= std::min(mostParts, 3); ++count) {
        Search search(target, parts, bound);
        if (count == 1)
            search.searchOne();
        else if (count == 2)
            search.searchTwo();
        else
            search.searchThree();
        for (const Candidate &candidate : search.kept()) {
            FoundCombination line {candidate.combination, 0.0L, {}};
            const RoundedDecimal value = RoundToSignificant(
                UInt256(candidate.value.num), UInt256(candidate.value.den), kSignificantDigits);
            line.ohms = ScaleByPowerOfTen(static_cast<Extended>(value.digits), value.exponent - 2);
            if (!candidate.error.isZero()) {
                // (value - target) / target x 100 = error x 100 / (value.den x target.num)
                line.deviation = RoundToSignificant(candidate.error * UInt256(100),
                    UInt256(candidate.value.den) * UInt256(target.num), kDeviationDigits);
                line.deviation.negative = UInt256(candidate.value.num) * UInt256(target.den)
                    < UInt256(target.num) * UInt256(candidate.value.den);
            }
            found.push_back(line);
        }
        if (!search.kept().empty())
            bound = search.kept().front();
    }
    return found;
}

std::string FormulaText(const Combination &combination)
{
    std::array<std::string, 3> codes;
    for (int i = 0; i < combination.partCount(); ++i)
        codes[static_cast<std::size_t>(i)]
            = MarkingsOf(PartOhms(combination.parts[static_cast<std::size_t>(i)]), "").rkm;
    const auto &[a, b, c] = codes;
    switch (combination.shape) {
    case CombinationShape::Single:
        return a;
    case CombinationShape::Series:
        return a + " + " + b;
    case CombinationShape::Parallel:
        return a + " | " + b;
    case CombinationShape::Series3:
        return a + " + " + b + " + " + c;
    case CombinationShape::Parallel3:
        return a + " | " + b + " | " + c;
    case CombinationShape::SeriesOfParallel:
        return a + " + (" + b + " | " + c + ")";
    case CombinationShape::ParallelOfSeries:
        return a + " | (" + b + " + " + c + ")";
    }
    return {};
}

std::string DeviationText(const RoundedDecimal &deviation, DecimalSeparator separator)
{
    if (deviation.digits == 0)
        return "0%";
    std::uint64_t digits = deviation.digits;
    int exponent = deviation.exponent;
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    std::string text = std::to_string(digits);
    if (exponent >= 0) {
        text.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        if (text.size() <= decimals)
            text.insert(0, decimals - text.size() + 1, '0');
        text.insert(text.size() - decimals, Utf8Of(separator));
    }
    return (deviation.negative ? "-" : "+") + text + "%";
}
