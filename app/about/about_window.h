// TForm2: the about window ("O Programie..."), created hidden at start-up and shown by the
// main window's "O programie..." button.
#pragma once

#include <QWidget>

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Shows the window without blocking the caller; raises it when already shown.
    void Show();
};

extern TForm2 *Form2;
