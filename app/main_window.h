// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1 and Form1: the main window with its resistor picture and controls, FormCreate,
// Kolor, GradButton1Click..GradButton4Click, p1Click..p4Click and the band-menu handlers.
#pragma once

#include "app/band_menu_items.h"
#include "model/colour_code.h"
#include "model/number_text.h"
#include "model/standard_values.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStyle;
class FinderWindow;
class MarkingsWindow;
class TGradButton;
class TGradPan;
class TPanel;

// The application title: the window caption and the caption of the error boxes.
inline const QString kApplicationTitle = QStringLiteral("Pasmik");

// An editable drop-down list of `items` that starts empty and keeps a typed text as typed.
QComboBox *CreateListBox(QWidget *parent, const char *name, std::span<const char *const> items);

// The first code point of the system locale's decimal point, "." when it has none.
DecimalSeparator SystemDecimalSeparator();

class TForm1 : public QWidget, public BandView
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, in the form's declaration order; the window owns them all.
    TGradButton *GradButton1 = nullptr;
    TGradPan *GradPan1 = nullptr;
    TGradPan *GradPan2 = nullptr;
    TGradPan *GradPan3 = nullptr;
    TGradPan *GradPan4 = nullptr;
    TGradPan *GradPan5 = nullptr;
    TGradPan *GradPan6 = nullptr;
    QLabel *c1 = nullptr;
    QLabel *c2 = nullptr;
    QLabel *c3 = nullptr;
    QLabel *c4 = nullptr;
    TGradButton *GradButton2 = nullptr;
    TGradPan *GradPan7 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Opor = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;
    TPanel *p1 = nullptr;
    TPanel *p2 = nullptr;
    TPanel *p3 = nullptr;
    TPanel *p4 = nullptr;
    TGradButton *GradButton3 = nullptr;
    TGradButton *GradButton4 = nullptr;
    QComboBox *Tol = nullptr;
    QLabel *k = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QMenu *PopupMenu4 = nullptr;
    // Made the first time five or six bands are shown: the third digit (p5, c5, PopupMenu5),
    // the temperature coefficient (p6, c6, PopupMenu6) and its box Twr with the caption Label9.
    TPanel *p5 = nullptr;
    TPanel *p6 = nullptr;
    QLabel *c5 = nullptr;
    QLabel *c6 = nullptr;
    QMenu *PopupMenu5 = nullptr;
    QMenu *PopupMenu6 = nullptr;
    QLabel *Label9 = nullptr;
    QComboBox *Twr = nullptr;
    // The resistor's own menu: how many bands it has.
    QMenu *ResistorMenu = nullptr;

    // Sets band `band` to colour `code` through the model.
    void Kolor(BandNumber band, ColourCode code);
    const BandState &bandState() const { return m_state; }

    // How many bands the resistor shows, a count of kBandCounts. Switching keeps every band's
    // colour and every field's text; any other count changes nothing.
    int bandCount() const { return m_state.BandCount; }
    void setBandCount(int count);

    DecimalSeparator decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(DecimalSeparator separator) { m_decimalSeparator = separator; }

    // The band panel, name label and colour menu of a band; nullptr for a band the window
    // does not have or has not made yet.
    TPanel *bandPanel(BandNumber band) const;
    QLabel *bandLabel(BandNumber band) const;
    QMenu *bandMenu(BandNumber band) const;
    // Where a left click opens the band's menu: fixed points of the outer frame.
    QPoint menuAnchor(BandNumber band) const;
    // Opens the band's menu as a left click on its panel does, if the count shows the band.
    void clickBand(BandNumber band);

    // BandView
    void setPanelColor(BandNumber band, TColor color) override;
    void setLabelCaption(BandNumber band, const std::string &caption) override;
    std::string oporText() const override;
    void setOporText(const std::string &text) override;
    std::string tolText() const override;
    void setTolText(const std::string &text) override;
    std::string twrText() const override;
    void setTwrText(const std::string &text) override;
    void setKCaption(const std::string &text) override;

    void FormCreate();
    void GradButton1Click();
    void GradButton2Click();
    void GradButton3Click();
    void GradButton4Click();
    void p1Click();
    void p2Click();
    void p3Click();
    void p4Click();

    // Replaces the text of Opor with the nearest value of `series`, or of the series that Tol
    // implies, as one edit that undo takes back; an error goes to the error box.
    void nearestValue(std::optional<ESeries> series = std::nullopt);

    // The window "Oznaczenia SMD i RKM": made the first time it is opened, then shown again
    // with what it showed. Alt+S, the resistor menu and Opor's menu open it.
    void showMarkingsWindow();
    MarkingsWindow *markingsWindow() const { return m_markings; }

    // The window "Dobór rezystorów": made the first time it is opened, then filled from Opor
    // and Tol each time it is opened. Alt+D, the resistor menu and Opor's menu open it.
    void showFinderWindow();
    FinderWindow *finderWindow() const { return m_finder; }

    // The 57 band-menu handlers, Czarny1Click .. Szary6Click, one per row of the table.
#define PASMIK_DECLARE_ITEM_HANDLER(item, band, code) void item##Click();
    PASMIK_BAND_MENU_ITEMS(PASMIK_DECLARE_ITEM_HANDLER)
#undef PASMIK_DECLARE_ITEM_HANDLER

signals:
    // The window has been closed, by any means; start-up ends the program on it.
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void placeControls();
    void DressWindow(); // window_dressing.cpp
    void createBands(); // bands.cpp
    void createBand(BandNumber band);
    void placeBands();
    void placeNames();
    void createBandMenus(); // band_menus.cpp
    void createBandMenu(BandNumber band);
    void createKeyboardAccess(); // keyboard_access.cpp
    void keyBands();
    void createResistorMenu(); // resistor_menu.cpp
    void openResistorMenu(const QPoint &screenPos, bool fromKeyboard);
    void nameResistor();
    void createTwr();
    void showTwr(bool shown);
    void createNearestValue();   // nearest_value.cpp
    void createMarkingsAccess(); // markings/markings_access.cpp
    void createFinderAccess();   // finder/finder_access.cpp
    void showOporMenu(const QPoint &pos);
    BandNumber bandOfPanel(const QObject *panel) const;
    int positionOf(BandNumber band) const;
    void openBandMenuFromKeyboard(BandNumber band);
    void nameBandPanel(BandNumber band, const QString &colourName);
    void takeBackActivation();
    void openBandMenu(BandNumber band, const QPoint &screenPos);
    void setAutoSizedCaption(QLabel *label, const QString &text);
    void showErrorBox(const std::string &message);

    QStyle *m_menuStyle = nullptr; // shared by every pop-up menu of the window
    MarkingsWindow *m_markings = nullptr;
    FinderWindow *m_finder = nullptr;
    BandState m_state;
    DecimalSeparator m_decimalSeparator = U'.';
    // What the model last gave each band, by band number, so a band made later shows it.
    std::array<TColor, kMaxBands> m_bandColours {};
    std::array<QString, kMaxBands> m_bandNames;
};

extern TForm1 *Form1;
