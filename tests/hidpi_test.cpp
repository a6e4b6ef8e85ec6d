// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TForm1, its band menus, its resistor menu and TForm2 on a screen with a device pixel
// ratio above 1 (QT_SCALE_FACTOR): the windows keep their sizes in logical pixels, and the painted
// parts (TGradPan's gradient bands, bevels and frames, TGradButton's face and bevel, TPanel's band
// panels and borders with four, five and six bands, the name strip, the window's own painting, the
// pictures, the menus' faces, swatches and ticks, the finder's parts drawn as small resistors)
// cover whole device pixels, with no seam, gap or blended colour, at the first frame, after
// partial repaints and after switching the band count.
#include "app/about/about_window.h"
#include "app/finder/finder_list.h"
#include "app/finder/finder_window.h"
#include "app/main_window.h"
#include "app/markings/markings_window.h"
#include "band_fixture.h"
#include "components/grad_button.h"
#include "components/grad_panel.h"
#include "components/panel_base.h"
#include "components/tcolor_qt.h"

#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr int kMenuSwatchColumn = 24; // the band menus' column of colour swatches

// The ratio the test expects the screen to have; the test is run once per ratio.
qreal expectedRatio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

QImage renderAtRatio1(QWidget &window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta); // shows wherever nothing was painted
    window.render(&image);
    return image;
}

// What the window shows on the screen: its backing store, in device pixels. The raster
// backing stores of the offscreen and X11 platforms paint into an image. A copy of its own,
// since a conversion to the format it already has would share the pixels that later frames
// paint over.
QImage shownImage(QWidget &window)
{
    const auto *image = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
    return image ? image->copy().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Waits, boundedly, until `widget` or a widget inside it has been painted at least once more.
// Inside too, since a change may show or hide children that did not exist or show before.
bool waitForPaint(QWidget *widget, const std::function<void()> &change)
{
    struct Watcher : QObject
    {
        QWidget *watched = nullptr;
        bool painted = false;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
                auto *painting = static_cast<QWidget *>(receiver);
                painted = painted || painting == watched || watched->isAncestorOf(painting);
            }
            return false;
        }
    } watcher;
    watcher.watched = widget;
    qApp->installEventFilter(&watcher);
    change();
    const bool painted = QTest::qWaitFor([&] { return watcher.painted; }, 5000);
    qApp->removeEventFilter(&watcher);
    QCoreApplication::processEvents(); // any other update of the same frame
    return painted;
}

// Opens the resistor menu with a right click on the body, as the pointer does; false if it
// never shows.
bool openResistorMenuByClick(TForm1 &form)
{
    QTest::mouseClick(
        form.windowHandle(), Qt::RightButton, {}, form.GradPan1->mapTo(&form, QPoint(60, 50)));
    return QTest::qWaitFor([&] { return form.ResistorMenu && form.ResistorMenu->isVisible(); })
        && QTest::qWaitForWindowExposed(form.ResistorMenu);
}

// Opens the resistor menu with Alt+R, the current count highlighted; false if it never shows.
bool openResistorMenuByKey(TForm1 &form)
{
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    QTest::keyClick(&form, Qt::Key_R, Qt::AltModifier);
    return QTest::qWaitFor([&] { return form.ResistorMenu && form.ResistorMenu->isVisible(); })
        && QTest::qWaitForWindowExposed(form.ResistorMenu);
}

// Opens the finder on `integer`,`fraction` written with the window's decimal separator, in the
// series of that name; false if it never shows.
bool openFinder(TForm1 &form, const char *integer, const char *fraction, const char *series)
{
    form.showFinderWindow();
    FinderWindow *finder = form.finderWindow();
    auto *box = finder->findChild<QComboBox *>(QStringLiteral("Szereg"));
    box->setCurrentIndex(box->findText(QLatin1String(series)));
    const char32_t separator = form.decimalSeparator();
    finder->findChild<QLineEdit *>(QStringLiteral("Wartosc"))
        ->setText(
            QLatin1String(integer) + QString::fromUcs4(&separator, 1) + QLatin1String(fraction));
    return box->currentText() == QLatin1String(series) && QTest::qWaitForWindowExposed(finder);
}

FinderList *finderList(TForm1 &form)
{
    return form.finderWindow()->findChild<FinderList *>(QStringLiteral("Parts"));
}

// A cell of the finder's list, in the finder window's coordinates.
QRect cellInWindow(FinderList &list, const QModelIndex &index)
{
    const QRect cell = list.visualRect(index);
    return {list.viewport()->mapTo(list.window(), cell.topLeft()), cell.size()};
}

// Which logical pixels of the window the comparison leaves out.
class Mask
{
public:
    explicit Mask(QSize size)
        : m_size(size)
        , m_out(std::size_t(size.width() * size.height()), false)
    { }
    bool contains(int x, int y) const { return m_out[index(x, y)]; }
    void add(const QRect &rect)
    {
        const QRect r = rect.intersected(QRect(QPoint(0, 0), m_size));
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                m_out[index(x, y)] = true;
        }
    }

private:
    std::size_t index(int x, int y) const { return std::size_t(y * m_size.width() + x); }
    QSize m_size;
    std::vector<bool> m_out;
};

// Glyphs are drawn anew for each ratio, so the texts are left out: the logical pixels where
// the window at ratio 1 differs with and without its texts, grown by two pixels for the wider
// reach of glyphs at a higher ratio. Returns false when no text was found.
bool addTextPixels(QWidget &window, Mask &mask)
{
    if (auto *menu = qobject_cast<QMenu *>(&window)) {
        // An item without its caption would narrow the menu, so its caption's place is left
        // out instead: everything right of the swatch column.
        for (QAction *action : menu->actions())
            mask.add(menu->actionGeometry(action).adjusted(kMenuSwatchColumn, 0, 0, 0));
        return !menu->actions().isEmpty();
    }
    const QImage withText = renderAtRatio1(window);
    QList<QPair<QLabel *, QString>> labels;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // a picture, or an empty caption
        labels.append({label, label->text()});
        label->setText(QString());
    }
    QList<QPair<TGradButton *, QString>> buttons;
    for (TGradButton *button : window.findChildren<TGradButton *>()) {
        buttons.append({button, button->text()});
        button->setText(QString());
    }
    const QImage withoutText = renderAtRatio1(window);
    for (const auto &[label, text] : labels)
        label->setText(text);
    for (const auto &[button, text] : buttons)
        button->setText(text);

    bool found = false;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) != withoutText.pixel(x, y)) {
                mask.add(QRect(x - 2, y - 2, 5, 5));
                found = true;
            }
        }
    }
    return found;
}

// A short account of the first few pixels that differ, for the failure message.
struct Mismatches
{
    int count = 0;
    QString first;
    void add(QWidget &window, QPoint logical, QPoint device, QRgb seen, QRgb expected)
    {
        if (++count > 8)
            return;
        const QWidget *child = window.childAt(logical);
        first += QStringLiteral("\n  device (%1, %2), logical (%3, %4) in %5: %6, expected %7")
                     .arg(device.x())
                     .arg(device.y())
                     .arg(logical.x())
                     .arg(logical.y())
                     .arg(child ? child->objectName() : window.objectName())
                     .arg(seen & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                     .arg(expected & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
};

using Scenario = std::function<bool(TForm1 &form, TForm2 &about)>; // false: a paint never came

} // namespace

Q_DECLARE_METATYPE(Scenario)

class HiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paintedPartsCoverWholeDevicePixels_data();
    void paintedPartsCoverWholeDevicePixels();
    void resistorMenuTicksTheCount_data();
    void resistorMenuTicksTheCount();
    void switchingBackGivesTheSamePicture_data();
    void switchingBackGivesTheSamePicture();
    void finderPartBandsAreCrisp_data();
    void finderPartBandsAreCrisp();

private:
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm2> m_about;
};

void HiDpiTest::initTestCase()
{
    QVERIFY2(expectedRatio() > 1, "run with QT_SCALE_FACTOR above 1, e.g. 2 or 1.5");
    // A steady text cursor, so two pictures of the same window are the same.
    QApplication::setCursorFlashTime(0);
}

void HiDpiTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_about = std::make_unique<TForm2>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->devicePixelRatio(), expectedRatio());
}

void HiDpiTest::cleanup()
{
    m_about.reset();
    m_form.reset();
}

void HiDpiTest::paintedPartsCoverWholeDevicePixels_data()
{
    QTest::addColumn<QString>("window"); // "main", "about" or a menu's name
    QTest::addColumn<Scenario>("scenario");

    const Scenario nothing = [](TForm1 &, TForm2 &) { return true; };
    QTest::newRow("main_first_frame") << "main" << nothing;
    // Only the changed controls repaint, each over its own rectangle, which at a fractional
    // ratio starts inside a device pixel.
    QTest::newRow("main_bands_and_k_repainted") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(form.p2, [&] {
            form.Kolor(1, 10); // grey
            form.Kolor(2, 5);  // orange
            form.Kolor(4, 0);  // silver
            form.Opor->setText(QStringLiteral("68000"));
            form.GradButton2Click();
        });
    });
    QTest::newRow("main_button_held_down") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(form.GradButton3, [&] { form.GradButton3->setDown(true); });
    });
    QTest::newRow("about_first_frame") << "about" << Scenario([](TForm1 &, TForm2 &about) {
        about.Show();
        return QTest::qWaitForWindowExposed(&about);
    });
    QTest::newRow("band_menu_open") << "PopupMenu1" << Scenario([](TForm1 &form, TForm2 &) {
        form.p1Click();
        return QTest::qWaitForWindowExposed(form.PopupMenu1);
    });
    QTest::newRow("band_menu_item_under_pointer")
        << "PopupMenu1" << Scenario([](TForm1 &form, TForm2 &) {
               form.p1Click();
               return QTest::qWaitForWindowExposed(form.PopupMenu1)
                   && waitForPaint(form.PopupMenu1,
                       [&] { form.PopupMenu1->setActiveAction(form.PopupMenu1->actions().at(1)); });
           });

    // Five and six bands: the panels made on first use, on the body and the right end cap, the
    // names spread under them (six wide names in a smaller font) and the coefficient box.
    QTest::newRow("main_five_bands") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(&form, [&] {
            SetBands(form, {orange, white, violet, silver, yellow});
            form.setBandCount(5);
        });
    });
    // Three bands: the right end cap without a band.
    QTest::newRow("main_three_bands") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(&form, [&] {
            SetBands(form, {orange, white, violet, silver});
            form.setBandCount(3);
        });
    });
    QTest::newRow("main_six_bands") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(&form, [&] {
            SetBands(form, {red, red, red, gold, red, brown});
            form.setBandCount(6);
        });
    });
    QTest::newRow("main_six_bands_smaller_names") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(&form, [&] {
            SetBands(form, {orange, orange, orange, blue, orange, orange});
            form.setBandCount(6);
        });
    });
    QTest::newRow("main_six_bands_repainted") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(&form, [&] { form.setBandCount(6); })
            && waitForPaint(form.GradPan6, [&] {
                   SetBands(form, {grey, green, white, gold, violet, yellow});
               });
    });
    // The panels of the bands that go are painted over where they stood.
    QTest::newRow("main_six_then_four_bands") << "main" << Scenario([](TForm1 &form, TForm2 &) {
        return waitForPaint(&form, [&] {
            SetBands(form, {white, white, white, silver, white, white});
            form.setBandCount(6);
        }) && waitForPaint(&form, [&] { form.setBandCount(4); });
    });
    QTest::newRow("third_digit_menu_open") << "PopupMenu5" << Scenario([](TForm1 &form, TForm2 &) {
        form.setBandCount(5);
        form.clickBand(kThirdDigitBand);
        return QTest::qWaitForWindowExposed(form.PopupMenu5);
    });
    QTest::newRow("coefficient_menu_item_under_pointer")
        << "PopupMenu6" << Scenario([](TForm1 &form, TForm2 &) {
               form.setBandCount(6);
               form.clickBand(kCoefficientBand);
               return QTest::qWaitForWindowExposed(form.PopupMenu6)
                   && waitForPaint(form.PopupMenu6,
                       [&] { form.PopupMenu6->setActiveAction(form.PopupMenu6->actions().at(2)); });
           });
    // The tick on a plain item, and inside the highlight of the item under the keyboard.
    QTest::newRow("resistor_menu_right_click")
        << "ResistorMenu"
        << Scenario([](TForm1 &form, TForm2 &) { return openResistorMenuByClick(form); });
    // The markings window: its panels, the "Użyj" buttons (one with the keyboard focus), the
    // message in place of the rows, the etched line.
    QTest::newRow("markings_two_readings") << "markings" << Scenario([](TForm1 &form, TForm2 &) {
        form.Opor->setText(QStringLiteral("4750"));
        form.Tol->setEditText(QStringLiteral("+- 1% F"));
        form.showMarkingsWindow();
        form.markingsWindow()
            ->findChild<QLineEdit *>(QStringLiteral("Kod"))
            ->setText(QStringLiteral("47R"));
        return QTest::qWaitForWindowExposed(form.markingsWindow());
    });
    QTest::newRow("markings_use_focused") << "markings" << Scenario([](TForm1 &form, TForm2 &) {
        form.showMarkingsWindow();
        MarkingsWindow *markings = form.markingsWindow();
        markings->findChild<QLineEdit *>(QStringLiteral("Kod"))->setText(QStringLiteral("4K7J"));
        return QTest::qWaitForWindowExposed(markings) && waitForPaint(markings, [&] {
            markings->findChild<QWidget *>(QStringLiteral("Use1"))->setFocus();
        });
    });
    QTest::newRow("markings_no_reading") << "markings" << Scenario([](TForm1 &form, TForm2 &) {
        form.Opor->setText(QStringLiteral("abc"));
        form.showMarkingsWindow();
        form.markingsWindow()
            ->findChild<QLineEdit *>(QStringLiteral("Kod"))
            ->setText(QStringLiteral("zz9"));
        return QTest::qWaitForWindowExposed(form.markingsWindow());
    });
    // The finder window with three-part rows: each part a small resistor (its leads, the
    // body's shading and outline, its bands) on the list's panel, with three, four and five
    // bands; then a part picked by the keyboard, drawn selected and with the focus frame.
    QTest::newRow("finder_three_parts_e24")
        << "finder"
        << Scenario([](TForm1 &form, TForm2 &) { return openFinder(form, "1234", "5", "E24"); });
    QTest::newRow("finder_three_bands_e3")
        << "finder"
        << Scenario([](TForm1 &form, TForm2 &) { return openFinder(form, "1234", "5", "E3"); });
    QTest::newRow("finder_five_bands_e192") << "finder" << Scenario([](TForm1 &form, TForm2 &) {
        return openFinder(form, "1234", "56789", "E192");
    });
    QTest::newRow("finder_part_current") << "finder" << Scenario([](TForm1 &form, TForm2 &) {
        if (!openFinder(form, "1234", "5", "E24"))
            return false;
        FinderList *list = finderList(form);
        return waitForPaint(list, [&] {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Right);
        });
    });
    QTest::newRow("resistor_menu_alt_r_six_bands")
        << "ResistorMenu" << Scenario([](TForm1 &form, TForm2 &) {
               form.setBandCount(6);
               return openResistorMenuByKey(form);
           });
}

void HiDpiTest::paintedPartsCoverWholeDevicePixels()
{
    QFETCH(QString, window);
    QFETCH(Scenario, scenario);

    QVERIFY(scenario(*m_form, *m_about));
    const bool aboutWindow = window == QLatin1String("about");
    const bool markingsWindow = window == QLatin1String("markings");
    const bool finderWindow = window == QLatin1String("finder");
    QMenu *menu = m_form->findChild<QMenu *>(window);
    QVERIFY(
        aboutWindow || markingsWindow || finderWindow || menu || window == QLatin1String("main"));
    QWidget &shownWindow = aboutWindow ? static_cast<QWidget &>(*m_about)
        : markingsWindow               ? static_cast<QWidget &>(*m_form->markingsWindow())
        : finderWindow                 ? static_cast<QWidget &>(*m_form->finderWindow())
        : menu                         ? static_cast<QWidget &>(*menu)
                                       : *m_form;
    QVERIFY(shownWindow.isVisible());
    const qreal ratio = shownWindow.devicePixelRatio();
    const QImage shown = shownImage(shownWindow);
    QVERIFY(!shown.isNull());
    const QSize size = shownWindow.size();
    if (!menu) // logical pixels
        QCOMPARE(size,
            aboutWindow          ? QSize(246, 242)
                : markingsWindow ? QSize(380, 326)
                : finderWindow   ? QSize(626, 369)
                                 : QSize(548, 320));
    QCOMPARE(shown.size(), QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));

    const QImage reference = renderAtRatio1(shownWindow);
    Mask mask(size);
    QVERIFY(addTextPixels(shownWindow, mask));
    // The edit field and the tolerance and coefficient boxes are standard controls: the style
    // draws their frames and fields for the ratio itself, smoothed, which is not ours to match.
    if (window == QLatin1String("main") || markingsWindow || finderWindow) {
        QList<QWidget *> controls;
        for (QLineEdit *edit : shownWindow.findChildren<QLineEdit *>())
            controls.append(edit);
        for (QComboBox *box : shownWindow.findChildren<QComboBox *>())
            controls.append(box);
        for (const QWidget *control : std::as_const(controls)) {
            if (control->isVisibleTo(&shownWindow))
                mask.add(QRect(control->mapTo(&shownWindow, QPoint(0, 0)), control->size()));
        }
    }
    // The list's texts, drawn by the list itself, are glyphs too: their cells are left out,
    // the parts' cells are compared.
    if (finderWindow) {
        FinderList &list = *finderList(*m_form);
        QVERIFY(list.model()->rowCount() > 0);
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            for (int column = 0; column < FinderListModel::FirstPart; ++column)
                mask.add(cellInWindow(list, list.model()->index(row, column)));
        }
    }

    // Each device pixel shows the colour of one of the logical pixels it overlaps; at a whole
    // ratio that is exactly one, so each logical pixel becomes a block of one colour.
    Mismatches mismatches;
    for (int dy = 0; dy < shown.height(); ++dy) {
        const int y0 = int(std::floor(dy / ratio));
        const int y1 = qMin(int(std::ceil((dy + 1) / ratio)) - 1, size.height() - 1);
        for (int dx = 0; dx < shown.width(); ++dx) {
            const int x0 = int(std::floor(dx / ratio));
            const int x1 = qMin(int(std::ceil((dx + 1) / ratio)) - 1, size.width() - 1);
            bool masked = false, matched = false;
            for (int y = y0; y <= y1 && !masked; ++y) {
                for (int x = x0; x <= x1 && !masked; ++x) {
                    masked = mask.contains(x, y);
                    matched = matched || reference.pixel(x, y) == shown.pixel(dx, dy);
                }
            }
            if (!masked && !matched)
                mismatches.add(
                    shownWindow, {x0, y0}, {dx, dy}, shown.pixel(dx, dy), reference.pixel(x0, y0));
        }
    }
    QVERIFY2(mismatches.count == 0,
        qPrintable(
            QStringLiteral("%1 device pixels differ at ratio %2:").arg(mismatches.count).arg(ratio)
            + mismatches.first));
}

void HiDpiTest::resistorMenuTicksTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("byKey"); // Alt+R, with the item highlighted, or a right click
    QTest::newRow("4_right_click") << 4 << false;
    QTest::newRow("5_right_click") << 5 << false;
    QTest::newRow("6_alt_r") << 6 << true;
    QTest::newRow("4_alt_r") << 4 << true;
    QTest::newRow("3_alt_r") << 3 << true;
    QTest::newRow("3_right_click") << 3 << false;
}

// On the screen, the tick stands in the picture column of the checked item and of no other.
void HiDpiTest::resistorMenuTicksTheCount()
{
    QFETCH(int, count);
    QFETCH(bool, byKey);

    m_form->setBandCount(count);
    QVERIFY(byKey ? openResistorMenuByKey(*m_form) : openResistorMenuByClick(*m_form));
    QMenu *menu = m_form->ResistorMenu;
    const qreal ratio = menu->devicePixelRatio();
    const QImage shown = shownImage(*menu);
    QVERIFY(!shown.isNull());
    const QRgb tick = ToQColor(clMenuText).rgb();
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 7); // the counts, a separator, the markings window and the finder
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator())
            continue;
        const QRect item = menu->actionGeometry(actions[i]);
        // The device pixels wholly inside the item's picture column.
        const int left = qCeil(item.left() * ratio);
        const int right = qFloor((item.left() + kMenuSwatchColumn) * ratio) - 1;
        const int top = qCeil(item.top() * ratio);
        const int bottom = qFloor((item.bottom() + 1) * ratio) - 1;
        int ticked = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x)
                ticked += (shown.pixel(x, y) | 0xFF000000) == (tick | 0xFF000000);
        }
        const bool checked = actions[i]->objectName() == QStringLiteral("Paski%1").arg(count);
        QCOMPARE(actions[i]->isChecked(), checked);
        if (!checked) {
            QVERIFY2(ticked == 0, qPrintable(actions[i]->text()));
        } else if (ratio == std::floor(ratio)) {
            // Seven strokes three logical pixels long, each a block of ratio x ratio.
            QCOMPARE(ticked, qRound(21 * ratio * ratio));
        } else {
            QVERIFY2(ticked > 0, qPrintable(actions[i]->text()));
        }
    }
    QCOMPARE(menu->activeAction() != nullptr, byKey);
}

void HiDpiTest::switchingBackGivesTheSamePicture_data()
{
    QTest::addColumn<Bands>("bands"); // set before the first picture; empty: as started
    QTest::addColumn<QList<int>>("counts");

    const Bands coloured = {orange, white, violet, silver, yellow, blue};
    QTest::newRow("4_6_4_as_started") << Bands() << QList<int> {6, 4};
    QTest::newRow("4_3_4_as_started") << Bands() << QList<int> {3, 4};
    QTest::newRow("4_3_6_3_4_coloured")
        << Bands {orange, white, violet, silver, yellow, blue} << QList<int> {3, 6, 3, 4};
    QTest::newRow("4_6_4_coloured") << coloured << QList<int> {6, 4};
    QTest::newRow("4_5_6_4_coloured") << coloured << QList<int> {5, 6, 4};
    // The second time the six bands are only shown again, not made.
    QTest::newRow("4_6_4_6_4_narrow_names")
        << Bands {red, red, red, gold, red, red} << QList<int> {6, 4, 6, 4};
}

// What the screen shows after the switches, partial repaints included, is what it showed
// before them, device pixel for device pixel.
void HiDpiTest::switchingBackGivesTheSamePicture()
{
    QFETCH(Bands, bands);
    QFETCH(QList<int>, counts);

    if (!bands.isEmpty())
        QVERIFY(waitForPaint(m_form.get(), [&] { SetBands(*m_form, bands); }));
    const QImage before = shownImage(*m_form);
    QVERIFY(!before.isNull());
    for (const int count : counts) {
        QVERIFY(waitForPaint(m_form.get(), [&] { m_form->setBandCount(count); }));
        QCOMPARE(m_form->bandCount(), count);
        if (count != 4)
            QVERIFY(shownImage(*m_form) != before);
    }
    const QImage after = shownImage(*m_form);
    QCOMPARE(after.size(), before.size());
    const qreal ratio = m_form->devicePixelRatio();
    Mismatches mismatches;
    for (int dy = 0; dy < after.height(); ++dy) {
        for (int dx = 0; dx < after.width(); ++dx) {
            if (after.pixel(dx, dy) != before.pixel(dx, dy))
                mismatches.add(*m_form, QPoint(int(dx / ratio), int(dy / ratio)), {dx, dy},
                    after.pixel(dx, dy), before.pixel(dx, dy));
        }
    }
    QVERIFY2(mismatches.count == 0,
        qPrintable(
            QStringLiteral("%1 device pixels differ at ratio %2:").arg(mismatches.count).arg(ratio)
            + mismatches.first));
}

void HiDpiTest::finderPartBandsAreCrisp_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("fraction"); // of 1234,...: a value with three-part rows
    QTest::addColumn<int>("bandCount");
    QTest::newRow("E3_three_bands") << "E3"
                                    << "5" << 3;
    QTest::newRow("E24_four_bands") << "E24"
                                    << "5" << 4;
    QTest::newRow("E192_five_bands") << "E192"
                                     << "56789" << 5;
}

// Every band of every part of a three-part list, found where the window at ratio 1 draws it, is
// drawn on the screen as a block of whole device pixels: each device pixel wholly inside it is
// exactly its colour, and in every device row the band's colour runs between the same two
// device columns, with the body's own colour just outside, not a blend of the two.
void HiDpiTest::finderPartBandsAreCrisp()
{
    QFETCH(QString, series);
    QFETCH(QString, fraction);
    QFETCH(int, bandCount);

    QVERIFY(openFinder(*m_form, "1234", qPrintable(fraction), qPrintable(series)));
    FinderWindow &finder = *m_form->finderWindow();
    FinderList &list = *finderList(*m_form);
    const FinderListModel &model = *list.listModel();
    QVERIFY(std::any_of(model.rows().begin(), model.rows().end(),
        [](const FinderRow &row) { return row.parts.size() == 3; }));
    const qreal ratio = finder.devicePixelRatio();
    const QImage shown = shownImage(finder);
    QVERIFY(!shown.isNull());
    const QImage reference = renderAtRatio1(finder);

    int bandsSeen = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = FinderListModel::FirstPart; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            const FinderPart *part = model.partAt(index);
            if (!part)
                continue;
            QCOMPARE(int(part->bands.size()), bandCount);
            const QRect cell = cellInWindow(list, index);
            const QString where = QStringLiteral("row %1, %2").arg(row).arg(part->name);
            // The bands as drawn at ratio 1: the runs of their colours across the body's middle,
            // in the part's order, then each one's rows.
            const int middle = cell.top() + cell.height() / 2;
            QList<QRect> bands;
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (int(bands.size()) >= bandCount)
                    break;
                const QRgb colour = ToQColor(part->bands[std::size_t(bands.size())].color).rgb();
                if (reference.pixel(x, middle) != colour)
                    continue;
                int right = x;
                while (reference.pixel(right + 1, middle) == colour)
                    ++right;
                int top = middle, bottom = middle;
                while (reference.pixel(x, top - 1) == colour)
                    --top;
                while (reference.pixel(x, bottom + 1) == colour)
                    ++bottom;
                bands << QRect(QPoint(x, top), QPoint(right, bottom));
                x = right;
            }
            QVERIFY2(int(bands.size()) == bandCount,
                qPrintable(
                    where + QStringLiteral(": %1 bands found at ratio 1").arg(bands.size())));

            for (int b = 0; b < bandCount; ++b) {
                const QRect band = bands[b];
                const QRgb colour = ToQColor(part->bands[std::size_t(b)].color).rgb();
                const QString which = where + QStringLiteral(", band %1").arg(b + 1);
                const int left = qCeil(band.left() * ratio);
                const int right = qFloor((band.right() + 1) * ratio) - 1;
                const int top = qCeil(band.top() * ratio);
                const int bottom = qFloor((band.bottom() + 1) * ratio) - 1;
                QVERIFY2(left <= right && top <= bottom, qPrintable(which));
                int runLeft = -1, runRight = -1;
                for (int dy = top; dy <= bottom; ++dy) {
                    for (int dx = left; dx <= right; ++dx) {
                        QVERIFY2(shown.pixel(dx, dy) == colour,
                            qPrintable(which
                                + QStringLiteral(": device (%1, %2) is %3 inside the band")
                                      .arg(dx)
                                      .arg(dy)
                                      .arg(shown.pixel(dx, dy) & 0xFFFFFF, 6, 16)));
                    }
                    int l = left, r = right;
                    while (shown.pixel(l - 1, dy) == colour)
                        --l;
                    while (shown.pixel(r + 1, dy) == colour)
                        ++r;
                    if (dy == top) {
                        runLeft = l;
                        runRight = r;
                    }
                    QVERIFY2(l == runLeft && r == runRight,
                        qPrintable(which
                            + QStringLiteral(": device row %1 runs %2..%3, row %4 %5..%6")
                                  .arg(dy)
                                  .arg(l)
                                  .arg(r)
                                  .arg(top)
                                  .arg(runLeft)
                                  .arg(runRight)));
                    // Just outside: the body as the window at ratio 1 draws it beside the band,
                    // in one of the logical rows this device row covers.
                    const int y0 = int(std::floor(dy / ratio));
                    const int y1 = int(std::ceil((dy + 1) / ratio)) - 1;
                    for (const auto &[dx, x] :
                        {std::pair(l - 1, band.left() - 1), std::pair(r + 1, band.right() + 1)}) {
                        bool beside = false;
                        for (int y = y0; y <= y1; ++y)
                            beside = beside || shown.pixel(dx, dy) == reference.pixel(x, y);
                        QVERIFY2(beside,
                            qPrintable(which
                                + QStringLiteral(": device (%1, %2) beside the band is %3, not the "
                                                 "body as at ratio 1")
                                      .arg(dx)
                                      .arg(dy)
                                      .arg(shown.pixel(dx, dy) & 0xFFFFFF, 6, 16)));
                    }
                }
                ++bandsSeen;
            }
        }
    }
    QVERIFY(bandsSeen > 0);
}

QTEST_MAIN(HiDpiTest)

#include "hidpi_test.moc"
