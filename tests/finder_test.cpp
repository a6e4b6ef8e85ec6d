// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FindCombinations: its lists against a plain exhaustive search, the parts of each series, the
// exact rounding and texts of its lines, and its errors.
#include "model/conversion_error.h"
#include "model/finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// --- the reference: every combination, valued and ordered as plainly as possible ---------

using Shape = CombinationShape;

// A ratio that is never reduced, so 1/2 and 2/4 are both possible. Compare two of them by cross
// multiplication, not member by member, and keep `den` above zero.
struct Fraction
{
    UInt256 num, den;
};

// Takes parts in hundredths of an ohm and gives the value in the same unit, exactly, with no
// division. Slots a shape does not use are ignored. The largest product, three parts of
// 1'000'000'000, is 10^27, so the arithmetic fits UInt128 before it is widened.
Fraction valueOf(Shape shape, UInt128 a, UInt128 b, UInt128 c)
{
    switch (shape) {
    case Shape::Single:
        return {a, 1};
    case Shape::Series:
        return {a + b, 1};
    case Shape::Parallel:
        // Two 1R0 parts give 100 * 100 / 200, which is 50 hundredths or 0,5 ohm.
        return {a * b, a + b};
    case Shape::Series3:
        return {a + b + c, 1};
    case Shape::Parallel3: // 1 / (1/a + 1/b + 1/c)
        return {a * b * c, b * c + a * c + a * b};
    case Shape::SeriesOfParallel: // a + bc / (b + c)
        return {a * (b + c) + b * c, b + c};
    case Shape::ParallelOfSeries: // 1 / (1/a + 1/(b + c))
        return {a * (b + c), b + c + a};
    }
    // Reached only by a value that is none of the shapes above; the denominator of 1 keeps later
    // cross multiplications meaningful.
    return {0, 1};
}

// A combination with what the ordering needs, worked out once by entryOf so that `before` only
// compares.
struct Entry
{
    Combination combination;
    Fraction value;
    Fraction error; // |value - target|
    // How many different part values are used: 1 for 10K | 10K, 2 for 4K7 + 300R.
    int distinct;
};

// Expects digits with at most one comma and checks nothing. Going through the text instead of a
// floating type keeps the target exact.
Fraction targetFraction(const std::string &hundredths)
{
    // "123456,7" hundredths of an ohm as num / 10^decimals
    UInt256 num = 0, den = 1;
    // Once the comma is passed, a digit scales the denominator as well: "333,33" ends as 33333 /
    // 100.
    bool fraction = false;
    for (const char c : hundredths) {
        if (c == ',') {
            fraction = true;
            continue;
        }
        num = num * UInt256(10) + UInt256(static_cast<UInt128>(c - '0'));
        if (fraction)
            den = den * UInt256(10);
    }
    return {num, den};
}

Entry entryOf(Shape shape, std::array<std::uint32_t, 3> parts, const Fraction &target)
{
    Entry e {{shape, parts}, valueOf(shape, parts[0], parts[1], parts[2]), {}, 0};
    // Both sides are brought to the common denominator value.den * target.den, so the error is a
    // difference of integers. The smaller is taken from the larger because the integers are
    // unsigned. For 1K2 against 1234,5 ohm this gives 123450 - 120000 = 3450 hundredths.
    const UInt256 v = e.value.num * target.den, t = target.num * e.value.den;
    e.error = {v >= t ? v - t : t - v, e.value.den * target.den};
    const int count = e.combination.partCount();
    // Only the first `count` slots go into the set; the zeros that fill unused slots would
    // otherwise count as one more value.
    e.distinct = static_cast<int>(std::set(parts.begin(), parts.begin() + count).size());
    return e;
}

// Strictly less, by cross multiplication, which needs positive denominators. Equal ratios give
// false both ways round, and `before` uses that to recognise a tie. With these parts and targets
// the products stay near 10^62 at most, well inside 256 bits.
bool closer(const Fraction &x, const Fraction &y)
{
    return x.num * y.den < y.num * x.den;
}

// The order of lines within one part count: smaller error, fewer different values, earlier shape
// in the enumeration, lower value, then larger parts. It is a strict order, as upper_bound
// requires, and two entries tie only if shape and parts are the same.
bool before(const Entry &x, const Entry &y)
{
    // An error that differs in either direction settles the order; only exactly equal errors go on
    // to the next rules.
    if (closer(x.error, y.error) || closer(y.error, x.error))
        return closer(x.error, y.error);
    if (x.distinct != y.distinct)
        return x.distinct < y.distinct;
    if (x.combination.shape != y.combination.shape)
        return x.combination.shape < y.combination.shape;
    // Equal errors can still lie on opposite sides of the target: for 4700 ohm, 4K3 and 5K1 are
    // both 400 ohm off, and the lower, 4K3, goes first.
    if (closer(x.value, y.value) || closer(y.value, x.value)) // same target: "closer" compares
        return x.value.num * y.value.den < y.value.num * x.value.den;
    // Compares the arrays slot by slot from the first, so 4K7 + 300R comes before 3K9 + 1K1.
    return x.combination.parts > y.combination.parts;
}

// Every combination of `count` parts, each once: a group's parts larger first.
template<class Visit>
void everyCombination(const std::vector<std::uint32_t> &p, int count, Visit visit)
{
    // `p` must ascend: the indices run i >= j >= k, which puts larger parts first and visits a set
    // of interchangeable parts once instead of in all its permutations.
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (count == 1)
            visit(Shape::Single, std::array {p[i], 0u, 0u});
        for (std::size_t j = 0; j <= i; ++j) {
            if (count == 2) {
                visit(Shape::Series, std::array {p[i], p[j], 0u});
                visit(Shape::Parallel, std::array {p[i], p[j], 0u});
            }
            for (std::size_t k = 0; count == 3 && k <= j; ++k) {
                visit(Shape::Series3, std::array {p[i], p[j], p[k]});
                visit(Shape::Parallel3, std::array {p[i], p[j], p[k]});
            }
            // The lone part is not interchangeable with the pair, so it runs over all parts while
            // only the pair keeps i >= j. With the 22 parts of E3, three parts make 2 * 2024 + 2 *
            // 22 * 253 = 15180 visits.
            for (std::size_t a = 0; count == 3 && a < n; ++a) {
                visit(Shape::SeriesOfParallel, std::array {p[a], p[i], p[j]});
                visit(Shape::ParallelOfSeries, std::array {p[a], p[i], p[j]});
            }
        }
    }
}

// The lists by their definition: per count the three first in order among those closer than
// every combination of fewer parts.
std::vector<Combination> exhaustiveLists(ESeries series, const std::string &hundredths)
{
    const std::vector<std::uint32_t> parts = FinderParts(series);
    const Fraction target = targetFraction(hundredths);
    std::vector<Combination> lists;
    // The best entry of the smaller counts, empty while single parts are tried. It changes only
    // after a count is finished, so combinations of the same count are not measured against each
    // other here.
    std::optional<Entry> closest;
    for (int count = 1; count <= 3; ++count) {
        std::vector<Entry> best;
        everyCombination(parts, count, [&](Shape shape, std::array<std::uint32_t, 3> p) {
            Entry e = entryOf(shape, p, target);
            // A tie with fewer parts is dropped too. After an exact single part the error to beat
            // is zero, so the lists for two and three parts stay empty.
            if (closest && !closer(e.error, closest->error))
                return;
            // With three entries held, one that does not go before the last could only be inserted
            // and removed again.
            if (best.size() == 3 && !before(e, best.back()))
                return;
            // Inserting at the upper bound keeps `best` sorted, and the fourth entry then falls
            // off the end.
            best.insert(std::upper_bound(best.begin(), best.end(), e, before), e);
            if (best.size() > 3)
                best.pop_back();
        });
        for (const Entry &e : best)
            lists.push_back(e.combination);
        // If a count adds nothing, the bound from the smaller count stays in force for the next
        // one.
        if (!best.empty())
            closest = best.front();
    }
    return lists;
}

// Leaves out the ohms and deviation, so the comparison covers shapes, parts and their order only.
std::vector<Combination> combinationsOf(const std::vector<FoundCombination> &found)
{
    std::vector<Combination> out;
    for (const FoundCombination &f : found)
        out.push_back(f.combination);
    return out;
}

// The target as a text of ohms for the finder from the same hundredths.
std::string ohmsText(const std::string &hundredths)
{
    std::string digits = hundredths, fraction;
    if (const std::size_t comma = digits.find(','); comma != std::string::npos) {
        fraction = digits.substr(comma + 1);
        digits.erase(comma);
    }
    // Leaves at least one digit before the comma once two are split off: "10" becomes "010" and
    // then "0,10".
    while (digits.size() < 3)
        digits.insert(0, "0");
    // The last two whole digits move behind the comma, ahead of the old fraction:
    // "9876543,21098765" becomes "98765,4321098765".
    return digits.substr(0, digits.size() - 2) + "," + digits.substr(digits.size() - 2) + fraction;
}

struct TargetCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    const char *hundredths; // the target in hundredths of an ohm, "," before any fraction
};

// The first and last rows are the two ends of the accepted range, 0,1 ohm and 100 megohm. The last
// is above 32 bits in hundredths, though the parts themselves fit.
const TargetCase kTargets[] = {
    {"lowest_0_1_ohm", "10"},
    {"below_every_part_0_37_ohm", "37"},
    {"one_ohm_exact_part", "100"},
    {"between_parts_2_5_ohm", "250"},
    {"parallel_thirds_3_3333_ohm", "333,33"},
    {"exact_part_4k7", "470000"},
    {"divider_5k", "500000"},
    {"gain_1k37", "137000"},
    {"odd_1234_5_ohm", "123450"},
    {"fifteen_digits_98765_4321098765_ohm", "9876543,21098765"},
    {"decade_edge_9_99_megohm", "999000000"},
    {"top_part_10_megohm", "1000000000"},
    {"near_top_99_9_megohm", "9990000000"},
    {"highest_100_megohm", "10000000000"},
};

class FinderExhaustive : public testing::TestWithParam<std::tuple<ESeries, TargetCase>>
{
};

// Both sides start from the same hundredths text, and the vectors are compared whole, so a wrong
// order or a missing entry fails as well as a wrong combination.
TEST_P(FinderExhaustive, ListsWhatEveryCombinationGives)
{
    const auto &[series, target] = GetParam();
    const std::string text = ohmsText(target.hundredths);
    EXPECT_EQ(combinationsOf(FindCombinations(text, series, U',')),
        exhaustiveLists(series, target.hundredths))
        << text << " " << SeriesName(series);
}

// Three series by fourteen targets make 42 tests. The walk grows with the cube of the number of
// parts: E12, with 85 parts, already takes 833340 visits for three parts.
INSTANTIATE_TEST_SUITE_P(SmallSeries, FinderExhaustive,
    testing::Combine(
        testing::Values(ESeries::E3, ESeries::E6, ESeries::E12), testing::ValuesIn(kTargets)),
    [](const auto &row) {
        // The series goes into the name because each target is used with all three series and test
        // names must be unique.
        return std::string(SeriesName(std::get<0>(row.param))) + "_" + std::get<1>(row.param).name;
    });

// The closest of each count by a plainer walk: every first and second part, and the third
// near where the value, which rises with it, reaches the target: bisected in long double, then
// its neighbours compared exactly. Affordable for the large series.
std::array<std::optional<Entry>, 3> closestOfEachCount(
    ESeries series, const std::string &hundredths)
{
    const std::vector<std::uint32_t> p = FinderParts(series);
    const Fraction target = targetFraction(hundredths);
    const long double approximateTarget = target.num.approximate() / target.den.approximate();
    std::array<std::optional<Entry>, 3> closest;
    // The exact comparison only for values that a long double cannot tell from the best.
    std::array<long double, 3> closestError {INFINITY, INFINITY, INFINITY};
    // Filters by a long double error first and does the 256-bit arithmetic only for candidates
    // that could win. `count` selects the slot, so the three counts do not compete.
    const auto consider = [&](int count, Shape shape, std::array<std::uint32_t, 3> parts) {
        const Fraction v = valueOf(shape, parts[0], parts[1], parts[2]);
        const long double error
            = fabsl(v.num.approximate() / v.den.approximate() - approximateTarget);
        long double &bestError = closestError[static_cast<std::size_t>(count - 1)];
        // The margin, 1e-12 of the target, is far wider than long double rounding, so a candidate
        // that is really better is not lost here. The infinite starting error lets the first
        // candidate through.
        if (error > bestError + approximateTarget * 1e-12L)
            return;
        // The minimum matters: a candidate accepted within the margin may be slightly worse, and
        // storing its error would let the bound creep upwards.
        bestError = std::min(bestError, error);
        // Restores the larger-first order that the tie rule and the comparison with the finder
        // rely on, as the walk passes smaller parts first. The lone part in slot 0 of the last two
        // shapes stays put: {100, 220, 470} becomes {100, 470, 220} there, but {470, 220, 100} in
        // Series3.
        std::sort(parts.begin() + (shape >= Shape::SeriesOfParallel ? 1 : 0), parts.begin() + count,
            std::greater<>());
        const Entry e = entryOf(shape, parts, target);
        std::optional<Entry> &best = closest[static_cast<std::size_t>(count - 1)];
        if (!best || before(e, *best))
            best = e;
    };
    // The c in [first, n) around where shape(a, b, c) reaches the target.
    const auto around = [&](int count, Shape shape, std::uint32_t a, std::uint32_t b,
                            std::size_t first) {
        // Finds the first index whose value is not below the target; `low` ends at p.size() if
        // none reaches it.
        std::size_t low = first, high = p.size();
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            // The part being searched for sits in the last slot used: the first for one part, the
            // second for two, the third for three.
            const Fraction v = count == 1 ? valueOf(shape, p[mid], 0, 0)
                : count == 2              ? valueOf(shape, a, p[mid], 0)
                                          : valueOf(shape, a, b, p[mid]);
            if (v.num.approximate() / v.den.approximate() < approximateTarget)
                low = mid + 1;
            else
                high = mid;
        }
        // The closest value is at `low` or just below it; two neighbours on either side allow for
        // rounding in the bisection. The test before the subtraction keeps the unsigned index from
        // falling under `first`, and an index past the last part ends the loop.
        for (std::size_t k = low > first + 2 ? low - 2 : first; k <= low + 2 && k < p.size(); ++k) {
            if (count == 1)
                consider(1, shape, {p[k], 0, 0});
            else if (count == 2)
                consider(2, shape, {a, p[k], 0});
            else
                consider(3, shape, {a, b, p[k]});
        }
    };
    around(1, Shape::Single, 0, 0, 0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Starting at i takes a pair of interchangeable parts once, with the smaller first.
        around(2, Shape::Series, p[i], 0, i);
        around(2, Shape::Parallel, p[i], 0, i);
        for (std::size_t j = 0; j < p.size(); ++j) {
            // Three interchangeable parts are walked in ascending order only; the mixed shapes
            // below need every i with every j because p[i] is their lone part.
            if (j >= i) {
                around(3, Shape::Series3, p[i], p[j], j);
                around(3, Shape::Parallel3, p[i], p[j], j);
            }
            around(3, Shape::SeriesOfParallel, p[i], p[j], j);
            around(3, Shape::ParallelOfSeries, p[i], p[j], j);
        }
    }
    return closest;
}

struct LargeCase
{
    const char *name;
    ESeries series;
    const char *hundredths;
};

class FinderLargeSeries : public testing::TestWithParam<LargeCase>
{
};

// Checks only the first line of each count, ties included, since closestOfEachCount keeps one
// entry per count.
TEST_P(FinderLargeSeries, FirstOfEachCountIsTheClosestOfThatCount)
{
    const LargeCase &c = GetParam();
    const std::vector<FoundCombination> found
        = FindCombinations(ohmsText(c.hundredths), c.series, U',');
    const std::array<std::optional<Entry>, 3> closest = closestOfEachCount(c.series, c.hundredths);
    std::optional<Entry> fewer;
    for (int count = 1; count <= 3; ++count) {
        // Filled for all three counts, because a walk tries at least one part even when no value
        // reaches the target.
        const Entry &best = *closest[static_cast<std::size_t>(count - 1)];
        const auto first = std::find_if(found.begin(), found.end(),
            [&](const FoundCombination &f) { return f.combination.partCount() == count; });
        // No strict gain over fewer parts means the finder must list nothing for this count.
        // `fewer` is left alone, so three parts are still measured against the last count that was
        // listed.
        if (fewer && !closer(best.error, fewer->error)) {
            EXPECT_EQ(first, found.end()) << count << " parts listed, none closer than fewer";
            continue;
        }
        // Has to stop the test, as the next check dereferences `first`.
        ASSERT_NE(first, found.end()) << count;
        EXPECT_EQ(first->combination, best.combination)
            << count << ": " << FormulaText(first->combination) << " against "
            << FormulaText(best.combination);
        fewer = best;
    }
}

// The 77,7 megohm row lies above anything three parts can reach, 30 megohm, so its bisections run
// to the end of the parts.
const LargeCase kLargeCases[] = {
    {"E96_1234_567_ohm", ESeries::E96, "123456,7"},
    {"E96_0_1_ohm", ESeries::E96, "10"},
    {"E96_77_7_megohm", ESeries::E96, "7770000000"},
    {"E192_1234_567_ohm", ESeries::E192, "123456,7"},
    {"E192_3_14159_kilohm", ESeries::E192, "314159"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinderLargeSeries, testing::ValuesIn(kLargeCases),
    [](const auto &row) { return std::string(row.param.name); });

// --- the parts, the lines and the errors --------------------------------------------------

TEST(FinderParts, EverySeriesFromOneOhmToTenMegohm)
{
    // Seven decades from 1 ohm to 10 megohm plus the closing 10 megohm part: 7 * 3 + 1 = 22 for
    // E3, 7 * 192 + 1 = 1345 for E192.
    const std::pair<ESeries, std::size_t> counts[]
        = {{ESeries::E3, 22}, {ESeries::E6, 43}, {ESeries::E12, 85}, {ESeries::E24, 169},
            {ESeries::E48, 337}, {ESeries::E96, 673}, {ESeries::E192, 1345}};
    for (const auto &[series, count] : counts) {
        const std::vector<std::uint32_t> parts = FinderParts(series);
        EXPECT_EQ(parts.size(), count) << SeriesName(series);
        EXPECT_EQ(parts.front(), 100u) << SeriesName(series);
        EXPECT_EQ(parts.back(), 1'000'000'000u) << SeriesName(series);
        // The index loops and the bisection above depend on this order.
        EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end())) << SeriesName(series);
    }
    const std::vector<std::uint32_t> e3 = FinderParts(ESeries::E3);
    EXPECT_EQ(std::vector(e3.begin(), e3.begin() + 4),
        (std::vector<std::uint32_t> {100, 220, 470, 1000}));
    // Compared without tolerance, so the conversion from hundredths must match the literal to the
    // last bit.
    EXPECT_EQ(PartOhms(470), 4.7L);
    EXPECT_EQ(PartOhms(988), 9.88L);
}

struct LineCase
{
    const char *name;
    const char *opor;
    ESeries series;
    std::vector<std::string> lines; // "N;FORMULA;VALUE;DEVIATION"
};

// Fields are joined with semicolons because the numbers already contain decimal commas.
std::vector<std::string> linesOf(const std::vector<FoundCombination> &found)
{
    std::vector<std::string> lines;
    for (const FoundCombination &f : found) {
        lines.push_back(std::to_string(f.combination.partCount()) + ";" + FormulaText(f.combination)
            + ";" + FormatNumber(f.ohms, U',') + ";" + DeviationText(f.deviation, U','));
    }
    return lines;
}

class FinderLines : public testing::TestWithParam<LineCase>
{
};

TEST_P(FinderLines, WritesEachCombination)
{
    const LineCase &c = GetParam();
    EXPECT_EQ(linesOf(FindCombinations(c.opor, c.series, U',')), c.lines);
}

// Deviations carry three significant digits: 24K | 1K3 is 31200000 / 25300 = 1233,2016 ohm, 0,105%
// below 1234,5. Later lines of a count need only beat the best of fewer parts: for 2,5 ohm, 4R7 |
// 4R7 is 0,15 off and is listed because 2R2 is 0,3 off.
const LineCase kLineCases[] = {
    // one part exact: no lines of two or three; the two neighbours tie and the lower goes first
    {"exact_part_4k7_E24", "4700", ESeries::E24,
        {"1;4K7;4700;0%", "1;4K3;4300;-8,51%", "1;5K1;5100;+8,51%"}},
    // exact pairs: one value twice before two, series before parallel, larger parts first
    {"exact_pairs_5k_E24", "5000", ESeries::E24,
        {"1;5K1;5100;+2%", "1;4K7;4700;-6%", "1;5K6;5600;+12%", "2;10K | 10K;5000;0%",
            "2;4K7 + 300R;5000;0%", "2;3K9 + 1K1;5000;0%"}},
    {"every_count_1234_5_E24", "1234,5", ESeries::E24,
        {"1;1K2;1200;-2,79%", "1;1K3;1300;+5,31%", "1;1K1;1100;-10,9%",
            "2;24K | 1K3;1233,20158102767;-0,105%", "2;1K2 + 33R;1233;-0,122%",
            "2;1K2 + 36R;1236;+0,122%", "3;1K2 + 33R + 1R5;1234,5;0%",
            "3;1K2 + 27R + 7R5;1234,5;0%", "3;1R3 + (24K | 1K3);1234,50158102767;+0,000128%"}},
    {"rkm_text_and_thirds_E3", "R1", ESeries::E3,
        {"1;1R0;1;+900%", "1;2R2;2,2;+2100%", "1;4R7;4,7;+4600%", "2;1R0 | 1R0;0,5;+400%",
            "2;2R2 | 1R0;0,6875;+588%", "2;4R7 | 1R0;0,824561403508772;+725%",
            "3;1R0 | 1R0 | 1R0;0,333333333333333;+233%",
            "3;2R2 | 1R0 | 1R0;0,407407407407407;+307%",
            "3;4R7 | 1R0 | 1R0;0,451923076923077;+352%"}},
    {"one_exact_pair_2_5_ohm_E6", "2,5", ESeries::E6,
        {"1;2R2;2,2;-12%", "1;3R3;3,3;+32%", "1;1R5;1,5;-40%", "2;1R5 + 1R0;2,5;0%",
            "2;10R | 3R3;2,4812030075188;-0,752%", "2;4R7 | 4R7;2,35;-6%"}},
    {"top_of_range_E12", "100000000", ESeries::E12,
        {"1;10M;10000000;-90%", "1;8M2;8200000;-91,8%", "1;6M8;6800000;-93,2%",
            "2;10M + 10M;20000000;-80%", "2;10M + 8M2;18200000;-81,8%",
            "2;10M + 6M8;16800000;-83,2%", "3;10M + 10M + 10M;30000000;-70%",
            "3;10M + 10M + 8M2;28200000;-71,8%", "3;10M + 10M + 6M8;26800000;-73,2%"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinderLines, testing::ValuesIn(kLineCases),
    [](const auto &row) { return std::string(row.param.name); });

// The expected result reads as digits * 10^exponent, so 12,35 to three digits is 124 with exponent
// -1.
struct RoundCase
{
    const char *name;
    UInt128 num, den;
    int digits;
    std::uint64_t expectedDigits;
    int expectedExponent;
};

class RoundToSignificantTable : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundToSignificantTable, RoundsHalfAwayFromZero)
{
    const RoundCase &c = GetParam();
    const RoundedDecimal r = RoundToSignificant(c.num, c.den, c.digits);
    EXPECT_EQ(r.digits, c.expectedDigits);
    EXPECT_EQ(r.exponent, c.expectedExponent);
}

// In the carry row 99,95 rounds up to a fourth digit, which must be folded back to 100 with
// exponent 0. The tiny row builds 10^30 as a product because no plain integer literal is that
// wide, and its result keeps trailing zeros to fill three digits.
const RoundCase kRoundCases[] = {
    {"exact_half_up_12_35", 1235, 100, 3, 124, -1},
    {"just_below_half_12_3499", 123499, 10000, 3, 123, -1},
    {"carry_to_next_power_99_95", 9995, 100, 3, 100, 0},
    {"two_thirds", 2, 3, 3, 667, -3},
    {"tiny_3e_minus_30", 3, UInt128(1'000'000'000'000'000ULL) * 1'000'000'000'000'000ULL, 3, 300,
        -32},
    {"large_4600", 4600, 1, 3, 460, 1},
    {"fifteen_digits_of_a_third", 1, 3, 15, 333333333333333, -15},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundToSignificantTable, testing::ValuesIn(kRoundCases),
    [](const auto &row) { return std::string(row.param.name); });

TEST(DeviationText, PlainDecimalWithSignAndNoTrailingZeros)
{
    // The members are sign, digits and exponent. Zeros are dropped only behind the decimal mark:
    // 200 with exponent -2 becomes 2, while 460 with exponent 1 keeps both zeros of 4600. Zero
    // itself gets no sign.
    const std::pair<RoundedDecimal, const char *> cases[] = {
        {{false, 0, 0}, "0%"},
        {{false, 200, -2}, "+2%"},
        {{true, 444, -2}, "-4,44%"},
        {{false, 213, -4}, "+0,0213%"},
        {{true, 125, -6}, "-0,000125%"},
        {{false, 460, 1}, "+4600%"},
        {{false, 100, -3}, "+0,1%"},
        {{true, 109, -1}, "-10,9%"},
    };
    for (const auto &[deviation, text] : cases)
        EXPECT_EQ(DeviationText(deviation, U','), text);
    EXPECT_EQ(DeviationText({true, 444, -2}, U'.'), "-4.44%");
    // This mark takes more than one byte in UTF-8, so it has to be encoded and not narrowed to a
    // char.
    EXPECT_EQ(DeviationText({true, 444, -2}, U'٫'), "-4٫44%");
}

TEST(FindCombinations, RefusesWhatIsNoResistanceOrOutOfRange)
{
    // The messages quote the text as typed, spaces included. The two long numbers miss the range
    // by one unit in their fifteenth significant digit, 0,0999999999999999 below and
    // 100000000,000001 above.
    const std::pair<const char *, const char *> outOfRange[] = {
        {"0", "Wartości '0' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 MΩ)"},
        {"-5", "Wartości '-5' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 MΩ)"},
        {"0,0999999999999999",
            "Wartości '0,0999999999999999' nie da się złożyć z rezystorów "
            "(zakres od 0,1 Ω do 100 MΩ)"},
        {"100000000,000001",
            "Wartości '100000000,000001' nie da się złożyć z rezystorów "
            "(zakres od 0,1 Ω do 100 MΩ)"},
        {"1E-4940",
            "Wartości '1E-4940' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 MΩ)"},
        {" 1G ", "Wartości ' 1G ' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 MΩ)"},
    };
    for (const auto &[text, message] : outOfRange) {
        // Without a throw, control reaches ADD_FAILURE; an exception of another type passes the
        // handler and fails the test too.
        try {
            FindCombinations(text, ESeries::E24, U',');
            ADD_FAILURE() << text << " was taken";
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    // The decimal mark of the limits follows the argument, while the quoted text is inserted
    // without being parsed.
    EXPECT_EQ(TargetOutOfRangeMessage("x", U'.'),
        "Wartości 'x' nie da się złożyć z rezystorów (zakres od 0.1 Ω do 100 MΩ)");
    // Text that is no number at all must give the parser's message and not the one about the
    // range.
    try {
        FindCombinations("4,7kk", ESeries::E24, U',');
        ADD_FAILURE() << "4,7kk was taken";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), "'4,7kk' is not a valid floating point value");
    }
    // Both ends are inside, however they are written; 15 digits decide, as in the field.
    for (const char *text : {"0,1", "R1", "100M", "100000000", "99999999,9999999999"})
        EXPECT_FALSE(FindCombinations(text, ESeries::E24, U',').empty()) << text;
}

} // namespace
