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
    std::array<TColor, 4> panels {};
    std::array<std::string, 4> captions;
    std::string opor = "0"; // the window's fields as they start
    std::string tol;
    std::string k = "??? k";

    void setPanelColor(BandNumber band, TColor color) override { panels[index(band)] = color; }
    void setLabelCaption(BandNumber band, const std::string &caption) override
    {
        captions[index(band)] = caption;
    }
    std::string oporText() const override { return opor; }
    void setOporText(const std::string &text) override { opor = text; }
    std::string tolText() const override { return tol; }
    void setTolText(const std::string &text) override { tol = text; }
    void setKCaption(const std::string &text) override { k = text; }

    bool operator==(const MemoryView &other) const
    {
        return panels == other.panels && captions == other.captions && opor == other.opor
            && tol == other.tol && k == other.k;
    }

private:
    static std::size_t index(BandNumber band) { return static_cast<std::size_t>(band - 1); }
};
