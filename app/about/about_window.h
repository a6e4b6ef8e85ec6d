// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2 (Form2): the about window ("O Programie...") with GradButton1, Image1..Image5,
// Label1..Label8, Bevel1, Bevel2 and the handlers GradButton1Click, Label3Click..Label5Click.
#pragma once

#include "app/tool_window.h"

#include <QString>

#include <functional>

class QLabel;
class TGradButton;

class TForm2 : public ToolWindow
{
    Q_OBJECT

public:
    // Hands a link target ("mailto:..." or a web address) to the desktop; the result is ignored.
    using Opener = std::function<void(const QString &target)>;

    // `owner`, the main window, gets the activation back when the window goes.
    explicit TForm2(QWidget *owner = nullptr);
    ~TForm2() override;

    // Shows the window without blocking the caller; raises it when already shown.
    void Show();

    // Replaces the desktop opener (tests record the targets instead of starting a mail program).
    void setOpener(Opener opener);

    void GradButton1Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();

private:
    void open(const QString &target) const;

    TGradButton *GradButton1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QWidget *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *Label4 = nullptr;
    QWidget *Bevel2 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Image5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;

    Opener m_opener;
};

// The program's about window; its destructor clears it, as TForm1's does Form1.
extern TForm2 *Form2;

// Form2, built the first time it is asked for, with `owner` as its owner: a start-up that never
// shows the about window then decodes none of its pictures and loads none of its fonts.
TForm2 *ensureForm2(QWidget *owner = nullptr);
