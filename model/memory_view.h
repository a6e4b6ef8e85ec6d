// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// MemoryView: a BandView that keeps the window's state in memory, for the command line,
// the tests, the benchmark and the fuzzer.
#pragma once

#include "model/colour_code.h"

#include <array>
#include <string>

class MemoryView : public BandView
{
public:
    // Bands 1..4 by identity (first digit, second digit, multiplier, tolerance), as a
    // four-band resistor shows them; bands 5 and 6 (third digit, coefficient) apart, so that
    // every four-band comparison reads as it always has. panel() and caption() take any band.
    std::array<TColor, 4> panels {};
    std::array<std::string, 4> captions;
    std::array<TColor, kMaxBands - 4> extraPanels {};
    std::array<std::string, kMaxBands - 4> extraCaptions;
    std::string opor = "0"; // the window's fields as they start
    std::string tol;
    std::string twr;
    std::string k = "??? k";

    // A band outside 1..6 has no panel: black and no name.
    TColor panel(BandNumber band) const
    {
        const TColor *slot = slotOf(panels, extraPanels, band);
        return slot ? *slot : clBlack;
    }
    std::string caption(BandNumber band) const
    {
        const std::string *slot = slotOf(captions, extraCaptions, band);
        return slot ? *slot : std::string();
    }

    // A band outside 1..6 changes nothing.
    void setPanelColor(BandNumber band, TColor color) override
    {
        if (TColor *slot = slotOf(panels, extraPanels, band))
            *slot = color;
    }
    void setLabelCaption(BandNumber band, const std::string &caption) override
    {
        if (std::string *slot = slotOf(captions, extraCaptions, band))
            *slot = caption;
    }
    std::string oporText() const override { return opor; }
    void setOporText(const std::string &text) override { opor = text; }
    std::string tolText() const override { return tol; }
    void setTolText(const std::string &text) override { tol = text; }
    std::string twrText() const override { return twr; }
    void setTwrText(const std::string &text) override { twr = text; }
    void setKCaption(const std::string &text) override { k = text; }

    bool operator==(const MemoryView &other) const
    {
        return panels == other.panels && captions == other.captions
            && extraPanels == other.extraPanels && extraCaptions == other.extraCaptions
            && opor == other.opor && tol == other.tol && twr == other.twr && k == other.k;
    }

private:
    // Band 1..4's slot in `first`, band 5 or 6's in `extra`; none for any other band.
    template<typename First, typename Extra>
    static auto slotOf(First &first, Extra &extra, BandNumber band) -> decltype(&first[0])
    {
        const auto firstCount = static_cast<BandNumber>(first.size());
        if (band >= 1 && band <= firstCount)
            return &first[static_cast<std::size_t>(band - 1)];
        if (band > firstCount && band - firstCount <= static_cast<BandNumber>(extra.size()))
            return &extra[static_cast<std::size_t>(band - firstCount - 1)];
        return nullptr;
    }
};
