// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ClassOfSeries, WithinClass, PartBands, PartOporText and PartCode: a finder's part as the
// drawer holds it.
#include "model/part_bands.h"

#include "model/band_counts.h"
#include "model/colour_code.h"
#include "model/conversions.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

// The tolerance of a Tol text, "+- 0,5% D": the number between "+- " and "%", with the
// comma the tolerance box writes.
std::string_view percentOf(std::string_view tolText)
{
    const std::size_t start = tolText.find(' ') + 1;
    return tolText.substr(start, tolText.find('%') - start);
}

std::uint32_t hundredthsOf(std::string_view percent)
{
    std::uint32_t whole = 0, fraction = 0;
    int fractionDigits = -1;
    for (const char c : percent) {
        if (c == ',') {
            fractionDigits = 0;
        } else if (fractionDigits < 0) {
            whole = whole * 10 + std::uint32_t(c - '0');
        } else if (fractionDigits < 2) {
            fraction = fraction * 10 + std::uint32_t(c - '0');
            ++fractionDigits;
        }
    }
    for (; fractionDigits < 2; ++fractionDigits)
        fraction *= 10;
    return whole * 100 + fraction;
}

// Takes down what the conversion paints, band by band.
class BandRecorder : public BandView
{
public:
    BandRecorder(std::string opor, std::string_view tol)
        : m_opor(std::move(opor))
        , m_tol(tol)
    { }

    std::array<std::optional<PartBand>, kMaxBands> bands;

    void setPanelColor(BandNumber band, TColor color) override { slot(band).color = color; }
    void setLabelCaption(BandNumber band, const std::string &caption) override
    {
        slot(band).name = caption;
    }
    std::string oporText() const override { return m_opor; }
    void setOporText(const std::string &) override { }
    std::string tolText() const override { return m_tol; }
    void setTolText(const std::string &) override { }
    std::string twrText() const override { return {}; }
    void setTwrText(const std::string &) override { }
    void setKCaption(const std::string &) override { }

private:
    PartBand &slot(BandNumber band)
    {
        std::optional<PartBand> &entry = bands[static_cast<std::size_t>(band - 1)];
        if (!entry)
            entry = PartBand {};
        return *entry;
    }

    std::string m_opor;
    std::string m_tol;
};

} // namespace

SeriesClass ClassOfSeries(ESeries series)
{
    // The tolerance box lists the classes loosest first within each series' rows.
    std::string_view tolText = kTwentyPercentText;
    int bandCount = 3;
    for (const ToleranceInfo &tolerance : kTolerances) {
        if (tolerance.series == series) {
            tolText = tolerance.itemText;
            // From E48 on the values have three significant digits, which take a third digit band.
            bandCount = series >= ESeries::E48 ? 5 : 4;
            break;
        }
    }
    const std::string_view percent = percentOf(tolText);
    return {bandCount, tolText, percent, hundredthsOf(percent)};
}

bool WithinClass(const RoundedDecimal &deviation, ESeries series)
{
    // digits x 10^exponent percent against hundredths x 10^-2 percent, in integers.
    const std::uint64_t limit = ClassOfSeries(series).hundredths;
    int shift = deviation.exponent + 2;
    if (deviation.digits == 0)
        return true;
    if (shift >= 0) {
        std::uint64_t scaled = deviation.digits;
        for (; shift > 0; --shift) {
            if (scaled > limit)
                return false;
            scaled *= 10;
        }
        return scaled <= limit;
    }
    // Fewer than a hundredth of a percent: compare the digits with the limit scaled up.
    std::uint64_t scaledLimit = limit;
    for (; shift < 0; ++shift) {
        if (scaledLimit >= deviation.digits)
            return true;
        scaledLimit *= 10;
    }
    return deviation.digits <= scaledLimit;
}

std::vector<PartBand> PartBands(std::uint32_t centiohms, ESeries series)
{
    const SeriesClass partClass = ClassOfSeries(series);
    BandState state;
    SetBandCount(state, partClass.bandCount);
    BandRecorder recorder(PartOporText(centiohms, U'.'), partClass.tolText);
    GradButton2Click(state, recorder, U'.');
    std::vector<PartBand> bands;
    for (int position = 1; position <= partClass.bandCount; ++position) {
        const BandNumber band = BandAt(partClass.bandCount, position);
        if (const auto &painted = recorder.bands[static_cast<std::size_t>(band - 1)])
            bands.push_back(*painted);
    }
    return bands;
}

std::string PartOporText(std::uint32_t centiohms, DecimalSeparator separator)
{
    return FormatNumber(PartOhms(centiohms), separator);
}

std::string PartCode(std::uint32_t centiohms)
{
    return FormulaText({CombinationShape::Single, {centiohms, 0, 0}});
}
