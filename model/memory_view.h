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
    // By band, 1..6 at 0..5, whether the count shows the band or not.
    std::array<TColor, kMaxBands> panels {};
    std::array<std::string, kMaxBands> captions;
    std::string opor = "0"; // the window's fields as they start
    std::string tol;
    std::string twr;
    std::string k = "??? k";

    // A band outside 1..6 has no panel: black and no name.
    TColor panel(BandNumber band) const { return isBand(band) ? panels[slot(band)] : clBlack; }
    std::string caption(BandNumber band) const
    {
        return isBand(band) ? captions[slot(band)] : std::string();
    }

    // A band outside 1..6 changes nothing.
    void setPanelColor(BandNumber band, TColor color) override
    {
        if (isBand(band))
            panels[slot(band)] = color;
    }
    void setLabelCaption(BandNumber band, const std::string &caption) override
    {
        if (isBand(band))
            captions[slot(band)] = caption;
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
        return panels == other.panels && captions == other.captions && opor == other.opor
            && tol == other.tol && twr == other.twr && k == other.k;
    }

private:
    static bool isBand(BandNumber band) { return band >= 1 && band <= kMaxBands; }
    static std::size_t slot(BandNumber band) { return static_cast<std::size_t>(band - 1); }
};
