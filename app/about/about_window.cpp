// TForm2: the about window. (Placeholder until the window is built: an empty tool window.)
#include "app/about/about_window.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("O Programie..."));
    setFixedSize(246, 242);
}

TForm2::~TForm2() = default;

void TForm2::Show()
{
    show();
    raise();
    activateWindow();
}
