// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of FinderWindow ("Dobór rezystorów") on a real TForm1: the ways in (Alt+D, the resistor
// menu, Opor's menu) and what opening fills in, its rows against the model's list, the colour
// of a deviation at the series' tolerance, each part's bands as drawn, a picked part in the
// main window and its undo, the hint and the errors, the keyboard and what a screen reader
// reads.
#include "accessibility_on.h"
#include "app/finder/finder_list.h"
#include "app/finder/finder_window.h"
#include "app/main_window.h"
#include "app/markings/markings_window.h"
#include "band_fixture.h"
#include "components/tcolor_qt.h"
#include "model/finder.h"
#include "model/markings.h"
#include "qtry_timeouts.h"
#include "tool_window_lookup.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// The rows as shown: "count|formula|value|deviation|parts", the parts as their RKM codes.
QStringList shownRows(const FinderList &list)
{
    QStringList rows;
    const QAbstractItemModel *model = list.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < FinderListModel::FirstPart; ++column)
            cells << model->index(row, column).data().toString();
        QStringList parts;
        for (int column = FinderListModel::FirstPart; column < model->columnCount(); ++column) {
            const QString name = model->index(row, column).data(Qt::AccessibleTextRole).toString();
            if (!name.isEmpty())
                parts << name.section(u':', 0, 0);
        }
        cells << parts.join(u' ');
        rows << cells.join(u'|');
    }
    return rows;
}

// The model's list for the same value and series, in the same form.
QStringList modelRows(const QString &value, ESeries series)
{
    QStringList rows;
    for (const FoundCombination &found : FindCombinations(value.toStdString(), series, U',')) {
        const int parts = found.combination.partCount();
        QStringList codes;
        for (int i = 0; i < parts; ++i) {
            codes << QString::fromStdString(
                FormulaText({CombinationShape::Single, {found.combination.parts[i], 0, 0}}));
        }
        rows << QStringLiteral("%1 %2|%3|%4|%5|%6")
                    .arg(parts)
                    .arg(parts == 1 ? QStringLiteral("część") : QStringLiteral("części"),
                        QString::fromStdString(FormulaText(found.combination)),
                        QString::fromStdString(OhmsWithUnit(found.ohms, U',')),
                        QString::fromStdString(DeviationText(found.deviation, U',')),
                        codes.join(u' '));
    }
    return rows;
}

// The band colours met along the part's row of pixels just above its leads, left to right:
// its bands as drawn. Whatever else the row crosses (the panel, the body, its outline) is no
// band colour.
QList<QRgb> drawnBands(FinderList &list, const QModelIndex &index)
{
    QSet<QRgb> bandColours;
    for (const ShownColour &colour : kShownColour)
        bandColours.insert(ToQColor(colour.panel).rgb());
    const QImage image = list.viewport()->grab(list.visualRect(index)).toImage();
    const int row = image.height() / 2 - 3;
    QList<QRgb> bands;
    bool inBand = false;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, row) | 0xFF000000;
        const bool band = bandColours.contains(pixel);
        if (band && (!inBand || bands.constLast() != pixel))
            bands << pixel;
        inBand = band;
    }
    return bands;
}

} // namespace

class FinderWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpMakesNoWindow();
    void openingWays_data();
    void openingWays();
    void openingFillsFromMainWindow();
    void windowProperties();

    void rowsEqualModel_data();
    void rowsEqualModel();
    void rowTextsOfAValue();
    void toleranceColourAtEdge();
    void partBands_data();
    void partBands();

    void pickPart_data();
    void pickPart();
    void hintAndErrors_data();
    void hintAndErrors();

    void keyboard();
    void screenReader();

private:
    bool openByKey();
    FinderWindow *window() const { return m_form->finderWindow(); }
    QLineEdit *value() const { return control<QLineEdit>(window(), QStringLiteral("Wartosc")); }
    QComboBox *series() const { return control<QComboBox>(window(), QStringLiteral("Szereg")); }
    FinderList *list() const { return control<FinderList>(window(), QStringLiteral("Parts")); }
    QLabel *message() const { return control<QLabel>(window(), QStringLiteral("Message")); }
    void chooseSeries(const QString &name);

    std::unique_ptr<TForm1> m_form;
};

void FinderWindowTest::initTestCase()
{
    QVERIFY(SwitchAccessibilityOn(recordEvent));
    QApplication::setCursorFlashTime(0);
}

void FinderWindowTest::init()
{
    m_form = std::make_unique<TForm1>();
    QVERIFY(ShowActive(*m_form));
}

void FinderWindowTest::cleanup()
{
    m_form.reset();
}

bool FinderWindowTest::openByKey()
{
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return false;
    m_form->Opor->setFocus();
    QTest::keyClick(m_form->Opor, Qt::Key_D, Qt::AltModifier);
    return window() && waitUntilActive(window());
}

void FinderWindowTest::chooseSeries(const QString &name)
{
    const int index = series()->findText(name);
    QVERIFY(index >= 0);
    series()->setCurrentIndex(index);
}

void FinderWindowTest::startUpMakesNoWindow()
{
    QVERIFY(!m_form->finderWindow());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<FinderWindow *>(window));
}

void FinderWindowTest::openingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("alt_d") << "alt_d";
    QTest::newRow("resistor_menu") << "resistor_menu";
    QTest::newRow("opor_menu") << "opor_menu";
}

// Every way in shows the window active with the focus in Wartość; in both menus the item has
// an access key of its own.
void FinderWindowTest::openingWays()
{
    QFETCH(QString, way);
    const auto accessKeys = [](QMenu *menu) {
        QList<int> keys;
        for (QAction *action : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (!key.isEmpty())
                keys << key[0].key();
        }
        return keys;
    };
    if (way == QLatin1String("alt_d")) {
        QVERIFY(openByKey());
    } else if (way == QLatin1String("resistor_menu")) {
        QTest::keyClick(m_form->Opor, Qt::Key_R, Qt::AltModifier);
        QMenu *menu = m_form->ResistorMenu;
        QTRY_VERIFY(menu && menu->isVisible());
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 7); // the counts 3 to 6, a separator, the two windows
        QCOMPARE(actions.at(6), actionNamed(menu, QStringLiteral("Finder")));
        QCOMPARE(actions.at(6)->text().remove(u'&'), QStringLiteral("Dobór rezystorów..."));
        const QList<int> keys = accessKeys(menu);
        QCOMPARE(keys.count(Qt::Key_D), 1);
        QCOMPARE(QSet<int>(keys.begin(), keys.end()).size(), keys.size());
        QTest::keyClick(menu, Qt::Key_D);
        QTRY_VERIFY(!menu->isVisible());
    } else {
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_form->Opor->mapToGlobal(at));
        QApplication::sendEvent(m_form->Opor, &event);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.value(3), actionNamed(menu, QStringLiteral("Finder")));
        QCOMPARE(actions.value(3)->text(), QStringLiteral("&Dobór rezystorów..."));
        QVERIFY(actions.value(4)->isSeparator());
        QCOMPARE(accessKeys(menu).count(Qt::Key_D), 1);
        QTest::keyClick(menu, Qt::Key_D);
        QTRY_VERIFY(!menu->isVisible());
    }
    QTRY_VERIFY(window() && window()->isVisible());
    QVERIFY(waitUntilActive(window()));
    QTRY_COMPARE(QApplication::focusWidget(), value());
    QCOMPARE(window()->windowTitle(), QStringLiteral("Dobór rezystorów"));
    QVERIFY(!m_form->markingsWindow());
}

// Each opening takes Opor's text and the series Tol implies, whatever the window showed.
void FinderWindowTest::openingFillsFromMainWindow()
{
    m_form->Opor->setText(QStringLiteral("4K7"));
    m_form->Tol->setEditText(QStringLiteral("+- 1% F"));
    QVERIFY(openByKey());
    QPointer<FinderWindow> first = window();
    QCOMPARE(value()->text(), QStringLiteral("4K7"));
    QCOMPARE(series()->currentText(), QStringLiteral("E96"));
    QCOMPARE(value()->selectedText(), QStringLiteral("4K7"));

    chooseSeries(QStringLiteral("E6"));
    QTest::keyClick(value(), Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    QVERIFY(waitUntilActive(m_form.get()));

    m_form->Opor->setText(QStringLiteral("1234,5"));
    m_form->Tol->setEditText(QStringLiteral("+- 10% K"));
    QVERIFY(openByKey());
    QCOMPARE(window(), first.data());
    QCOMPARE(value()->text(), QStringLiteral("1234,5"));
    QCOMPARE(series()->currentText(), QStringLiteral("E12"));
    QCOMPARE(shownRows(*list()), modelRows(QStringLiteral("1234,5"), ESeries::E12));

    // A text Tol does not list means E24, as for the nearest value.
    QTest::keyClick(window(), Qt::Key_Escape);
    m_form->Tol->setEditText(QStringLiteral("x"));
    QVERIFY(openByKey());
    QCOMPARE(series()->currentText(), QStringLiteral("E24"));
}

void FinderWindowTest::windowProperties()
{
    QVERIFY(openByKey());
    FinderWindow *shown = window();
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    QStringList names;
    for (int i = 0; i < series()->count(); ++i)
        names << series()->itemText(i);
    QCOMPARE(names, QStringList({"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
    // Nine rows, the most a list has, fit without a scroll bar.
    value()->setText(QStringLiteral("1234,5"));
    QCOMPARE(list()->model()->rowCount(), 9);
    QVERIFY(
        list()->visualRect(list()->model()->index(8, 0)).bottom() < list()->viewport()->height());
    const int lastColumn = FinderListModel::ColumnCount - 1;
    QVERIFY(list()->visualRect(list()->model()->index(0, lastColumn)).right()
        < list()->viewport()->width());
    // Its own button and a close request hide it, as Esc does.
    QTest::mouseClick(control(shown, QStringLiteral("CloseButton")), Qt::LeftButton);
    QVERIFY(!shown->isVisible());
    QVERIFY(openByKey());
    QVERIFY(!shown->close());
    QVERIFY(!shown->isVisible());
}

void FinderWindowTest::rowsEqualModel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seriesName");
    QTest::addColumn<int>("seriesIndex");
    QTest::newRow("4700 E24") << "4700"
                              << "E24" << 3;
    QTest::newRow("1234,5 E24") << "1234,5"
                                << "E24" << 3;
    QTest::newRow("0,1 E3") << "0,1"
                            << "E3" << 0;
    QTest::newRow("2,5 E6") << "2,5"
                            << "E6" << 1;
    QTest::newRow("100M E12") << "100M"
                              << "E12" << 2;
    QTest::newRow("1234,567 E48") << "1234,567"
                                  << "E48" << 4;
    QTest::newRow("4K99 E96") << "4K99"
                              << "E96" << 5;
    QTest::newRow("1234,56789 E192") << "1234,56789"
                                     << "E192" << 6;
}

// Whatever is typed and chosen, the list is the model's, row for row and part for part.
void FinderWindowTest::rowsEqualModel()
{
    QFETCH(QString, typed);
    QFETCH(QString, seriesName);
    QFETCH(int, seriesIndex);
    QVERIFY(openByKey());
    chooseSeries(seriesName);
    QTest::keyClicks(value(), typed);
    const QStringList expected = modelRows(typed, kAllSeries[std::size_t(seriesIndex)]);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(shownRows(*list()), expected);
    QVERIFY(list()->isVisible());
    QVERIFY(!message()->isVisible());
}

// The texts of one value as a person reads them, literally.
void FinderWindowTest::rowTextsOfAValue()
{
    QVERIFY(openByKey());
    chooseSeries(QStringLiteral("E24"));
    QTest::keyClicks(value(), QStringLiteral("5000"));
    QCOMPARE(shownRows(*list()),
        QStringList({
            QStringLiteral("1 część|5K1|5,1 kΩ|+2%|5K1"),
            QStringLiteral("1 część|4K7|4,7 kΩ|-6%|4K7"),
            QStringLiteral("1 część|5K6|5,6 kΩ|+12%|5K6"),
            QStringLiteral("2 części|10K | 10K|5 kΩ|0%|10K 10K"),
            QStringLiteral("2 części|4K7 + 300R|5 kΩ|0%|4K7 300R"),
            QStringLiteral("2 części|3K9 + 1K1|5 kΩ|0%|3K9 1K1"),
        }));
}

// A deviation exactly the series' tolerance is inside it; the colour and the legend say so.
void FinderWindowTest::toleranceColourAtEdge()
{
    QVERIFY(openByKey());
    chooseSeries(QStringLiteral("E3"));
    QTest::keyClicks(value(), QStringLiteral("1250"));
    const QAbstractItemModel *model = list()->model();
    const auto deviation
        = [model](int row) { return model->index(row, FinderListModel::Deviation); };
    QCOMPARE(deviation(0).data().toString(), QStringLiteral("-20%"));
    QCOMPARE(deviation(1).data().toString(), QStringLiteral("-62,4%"));
    const QColor inside = deviation(0).data(Qt::ForegroundRole).value<QColor>();
    const QColor outside = deviation(1).data(Qt::ForegroundRole).value<QColor>();
    QCOMPARE(inside, ToQColor(clGreen));
    QCOMPARE(outside, ToQColor(clMaroon));
    QCOMPARE(control<QLabel>(window(), QStringLiteral("Legend"))->text(),
        QStringLiteral(
            "Zielona odchyłka mieści się w tolerancji szeregu E3 (±20%), czerwona nie."));

    // On E12 both edges of ±10 % are inside, and the legend follows the series.
    chooseSeries(QStringLiteral("E12"));
    value()->setText(QStringLiteral("2000"));
    QCOMPARE(deviation(0).data().toString(), QStringLiteral("-10%"));
    QCOMPARE(deviation(1).data().toString(), QStringLiteral("+10%"));
    QCOMPARE(deviation(2).data().toString(), QStringLiteral("-25%"));
    QCOMPARE(deviation(0).data(Qt::ForegroundRole).value<QColor>(), inside);
    QCOMPARE(deviation(1).data(Qt::ForegroundRole).value<QColor>(), inside);
    QCOMPARE(deviation(2).data(Qt::ForegroundRole).value<QColor>(), outside);
    QVERIFY(control<QLabel>(window(), QStringLiteral("Legend"))->text().contains(u"E12 (±10%)"));

    // E192's class is written with the separator in use.
    chooseSeries(QStringLiteral("E192"));
    QVERIFY(control<QLabel>(window(), QStringLiteral("Legend"))->text().contains(u"E192 (±0,5%)"));
}

void FinderWindowTest::partBands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seriesName");
    QTest::addColumn<QList<int>>("colours");
    QTest::newRow("four bands, E24") << "4700"
                                     << "E24" << QList<int>({yellow, violet, red, gold});
    QTest::newRow("four bands, E12") << "4700"
                                     << "E12" << QList<int>({yellow, violet, red, silver});
    QTest::newRow("five bands, E96") << "4870"
                                     << "E96" << QList<int>({yellow, grey, violet, brown, brown});
    QTest::newRow("five bands, E192") << "4870"
                                      << "E192" << QList<int>({yellow, grey, violet, brown, green});
    QTest::newRow("three bands, E6") << "4700"
                                     << "E6" << QList<int>({yellow, violet, red});
}

// The first part of the first row is drawn with the bands "Oporność -> Kolor" gives it, in
// the main window's colours, left to right; its tip and name say the same.
void FinderWindowTest::partBands()
{
    QFETCH(QString, typed);
    QFETCH(QString, seriesName);
    QFETCH(QList<int>, colours);
    QVERIFY(openByKey());
    chooseSeries(seriesName);
    QTest::keyClicks(value(), typed);
    const QModelIndex part = list()->model()->index(0, FinderListModel::FirstPart);
    QList<QRgb> expected;
    QStringList names;
    for (const int code : colours) {
        expected << ToQColor(kShownColour[code].panel).rgb();
        names << ColourNameOf(code).toLower();
    }
    QCOMPARE(drawnBands(*list(), part), expected);
    const QString name = part.data(Qt::AccessibleTextRole).toString();
    QCOMPARE(name.section(QStringLiteral(": "), 1), names.join(QStringLiteral(", ")));
    QVERIFY(part.data(Qt::ToolTipRole).toString().endsWith(names.join(QStringLiteral(", "))));
}

void FinderWindowTest::pickPart_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QString>("tol");
    QTest::addColumn<QString>("opor");
    QTest::addColumn<QList<int>>("bands"); // in band-number order
    // 5000 on E24: the second part of row 5 is 300R; on four bands with 5 %.
    QTest::newRow("click, four bands") << "click" << 4 << "+- 5% J"
                                       << "300" << QList<int>({orange, black, brown, gold});
    QTest::newRow("keys, four bands") << "keys" << 4 << "+- 5% J"
                                      << "300" << QList<int>({orange, black, brown, gold});
    // Five bands and 1 %: the part reads as typing 300 would, with the main window's own
    // tolerance.
    QTest::newRow("click, five bands") << "click" << 5 << "+- 1% F"
                                       << "300" << QList<int>({orange, black, black, brown, black});
}

// A picked part goes into Opor as one undoable edit and "Oporność -> Kolor" shows its bands;
// the band count and Tol stay as they were.
void FinderWindowTest::pickPart()
{
    QFETCH(QString, how);
    QFETCH(int, bandCount);
    QFETCH(QString, tol);
    QFETCH(QString, opor);
    QFETCH(QList<int>, bands);
    m_form->setBandCount(bandCount);
    m_form->Opor->setText(QStringLiteral("123"));
    m_form->Tol->setEditText(tol);
    QVERIFY(openByKey());
    chooseSeries(QStringLiteral("E24"));
    value()->setText(QStringLiteral("5000"));
    const QModelIndex part = list()->model()->index(4, FinderListModel::FirstPart + 1);
    QCOMPARE(
        part.data(Qt::AccessibleTextRole).toString().section(u':', 0, 0), QStringLiteral("300R"));
    if (how == QLatin1String("click")) {
        QTest::mouseClick(
            list()->viewport(), Qt::LeftButton, {}, list()->visualRect(part).center());
    } else {
        // Tab from Szereg into the list, down four rows, right one part, Enter.
        series()->setFocus();
        QTest::keyClick(series(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(list(), Qt::Key_Down);
        QTest::keyClick(list(), Qt::Key_Right);
        QCOMPARE(list()->currentIndex(), QModelIndex(part));
        QTest::keyClick(list(), Qt::Key_Return);
    }
    QTRY_COMPARE(m_form->Opor->text(), opor);
    QCOMPARE(m_form->bandCount(), bandCount);
    QCOMPARE(m_form->Tol->currentText(), tol);
    for (qsizetype i = 0; i < bands.size(); ++i)
        CompareBand(*m_form, BandNumber(i + 1), bands[i]);
    QVERIFY(window()->isVisible());

    QTest::keyClick(m_form->Opor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->Opor->text(), QStringLiteral("123"));
    QVERIFY(!m_form->Opor->isUndoAvailable());
}

void FinderWindowTest::hintAndErrors_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "Wpisz oporność, którą chcesz złożyć z części szeregu, np. 5k, "
                              "1234,5 albo 4K7.";
    QTest::newRow("blank") << "  "
                           << "Wpisz oporność, którą chcesz złożyć z części szeregu, np. 5k, "
                              "1234,5 albo 4K7.";
    QTest::newRow("no number") << "abc"
                               << "'abc' is not a valid floating point value.";
    QTest::newRow("below the range")
        << "0,01"
        << "Wartości '0,01' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 MΩ)";
    QTest::newRow("above the range")
        << "101M"
        << "Wartości '101M' nie da się złożyć z rezystorów (zakres od 0,1 Ω do 100 MΩ)";
}

// In place of the list: a hint for an empty field, the model's message for a refused value;
// no error box, the main window untouched, and the next value lists again.
void FinderWindowTest::hintAndErrors()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(openByKey());
    value()->setText(QStringLiteral("4700"));
    QVERIFY(list()->model()->rowCount() > 0);
    value()->setText(typed);
    QCOMPARE(message()->text(), shown);
    QVERIFY(message()->isVisible());
    QVERIFY(!list()->isVisible());
    QCOMPARE(list()->model()->rowCount(), 0);
    QCOMPARE(QApplication::activeWindow(), window());
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
    QCOMPARE(list()->accessibleDescription(), shown);

    value()->setText(QStringLiteral("4700"));
    QVERIFY(list()->isVisible());
    QVERIFY(!message()->isVisible());
}

// Tab order Wartość, Szereg, the list, Zamknij; Alt+W and Alt+S are the window's own; the
// cursor walks the parts only.
void FinderWindowTest::keyboard()
{
    QVERIFY(openByKey());
    chooseSeries(QStringLiteral("E24"));
    value()->setText(QStringLiteral("1234,5"));
    QStringList seen = {QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, QStringList({"Wartosc", "Szereg", "Parts", "CloseButton", "Wartosc"}));

    QTest::keyClick(value(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), series());
    QVERIFY(!m_form->markingsWindow());
    QTest::keyClick(series(), Qt::Key_W, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), value());

    // In the list: the first part at first; Down from a two-part row's second part to a
    // three-part row keeps the place; Right stops at the row's last part; Up to a one-part
    // row lands on its only part; Ctrl+End the last row's last part.
    QTest::keyClick(value(), Qt::Key_Tab);
    QTest::keyClick(series(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list());
    const auto at = [this] {
        const QModelIndex current = list()->currentIndex();
        return QPoint(current.row(), current.column() - FinderListModel::FirstPart);
    };
    QCOMPARE(at(), QPoint(0, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Right);
    QCOMPARE(at(), QPoint(3, 1));
    QTest::keyClick(list(), Qt::Key_Right);
    QCOMPARE(at(), QPoint(3, 1));
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(at(), QPoint(6, 1));
    QTest::keyClick(list(), Qt::Key_End);
    QCOMPARE(at(), QPoint(6, 2));
    QTest::keyClick(list(), Qt::Key_Up);
    QCOMPARE(at(), QPoint(5, 1));
    QTest::keyClick(list(), Qt::Key_PageUp);
    QCOMPARE(at(), QPoint(0, 0));
    QTest::keyClick(list(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(at(), QPoint(8, 2));
    // A click on a row's texts picks nothing.
    const QModelIndex formula = list()->model()->index(2, FinderListModel::Formula);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(formula).center());
    QCOMPARE(m_form->Opor->text(), QStringLiteral("0"));
    QCOMPARE(at(), QPoint(8, 2));
}

void FinderWindowTest::screenReader()
{
    QVERIFY(openByKey());
    chooseSeries(QStringLiteral("E24"));
    value()->setText(QStringLiteral("5000"));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list());
    QVERIFY(table && table->tableInterface());
    const auto cellName = [table](int row, int column) {
        QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    QCOMPARE(cellName(4, FinderListModel::Count),
        QStringLiteral("2 części: 4K7 + 300R, 5 kΩ, odchyłka 0%"));
    QCOMPARE(cellName(4, FinderListModel::FirstPart),
        QStringLiteral("4K7: żółty, fioletowy, czerwony, złoty"));
    QCOMPARE(cellName(4, FinderListModel::FirstPart + 1),
        QStringLiteral("300R: pomarańczowy, czarny, brązowy, złoty"));
    QCOMPARE(
        cellName(0, FinderListModel::Count), QStringLiteral("1 część: 5K1, 5,1 kΩ, odchyłka +2%"));
    // A part's description is its value: name and description say what the pointer's tip says.
    QCOMPARE(table->tableInterface()
                 ->cellAt(4, FinderListModel::FirstPart + 1)
                 ->text(QAccessible::Description),
        QStringLiteral("300 Ω"));
    QCOMPARE(list()->model()->index(4, FinderListModel::FirstPart).data(Qt::ToolTipRole).toString(),
        QStringLiteral("4,7 kΩ (4K7)\nżółty, fioletowy, czerwony, złoty"));
    QCOMPARE(QAccessible::queryAccessibleInterface(value())->text(QAccessible::Name),
        QStringLiteral("Wartość"));
    // The box is read with its label, as the main window's boxes are.
    const auto labelledBy
        = QAccessible::queryAccessibleInterface(series())->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.front().first->text(QAccessible::Name), QStringLiteral("Szereg:"));
    // The field describes the list as it changes, which a reader announces while typing.
    QVERIFY(value()->accessibleDescription().startsWith(
        QStringLiteral("1 część: 5K1, 5,1 kΩ, odchyłka +2%; 1 część: 4K7")));
}

QTEST_MAIN(FinderWindowTest)
#include "finder_window_test.moc"
