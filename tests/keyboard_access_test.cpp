// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TForm1 from the keyboard and through its accessible interfaces: Alt+1..Alt+4,
// Alt+K, Alt+O, Alt+P, F1 and Alt+Z on the real window, the names, roles, descriptions,
// key bindings and actions a screen reader sees, and the name-change events.
#include "accessibility_on.h"
#include "app/about/about_window.h"
#include "app/main_window.h"
#include "band_anchors.h"
#include "band_fixture.h"
#include "components/grad_button.h"
#include "components/panel_base.h"
#include "error_box.h"
#include "qtry_timeouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using Keys = QList<int>;

// Picks out of the shared list the events whose object is this very one, in the order recorded, so
// `back()` is the latest. The list runs on from the last clear, so a test that counts events
// clears it right before the step it measures.
QList<NameChange> nameChangesOf(QObject *object)
{
    QList<NameChange> result;
    for (const NameChange &change : g_nameChanges) {
        if (change.object == object)
            result.append(change);
    }
    return result;
}

// Qt's accessibility cache owns the interface returned, so callers must not delete it, and must
// not keep it past the life of `object`.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What an error box showed, seen while its modal loop ran.
struct SeenBox
{
    // Set first, when the box opens. Until it is true the other members are empty, so a test waits
    // for it before it compares them.
    bool shown = false;
    QString text;
    QString title;
    QString readDescription;
    QStringList readChildren;
};

// Answers the first modal message box with OK once it opens, noting what it shows and what a
// screen reader reads from it.
class ErrorBoxAnswer
{
public:
    // Declared before the answerer whose lambda writes to it, so it is constructed earlier and
    // destroyed later than that lambda.
    SeenBox seen;

private:
    // The lambda holds `this`, so the object has to stay where it was built until the box has been
    // answered. All that it notes is copied into strings, as the box may be gone when the test
    // comes to compare.
    ErrorBoxAnswerer m_answerer {[this](QMessageBox &box) {
        seen.shown = true;
        seen.text = box.text();
        seen.title = box.windowTitle();
        QAccessibleInterface *iface = accessible(&box);
        seen.readDescription = iface->text(QAccessible::Description);
        for (int i = 0; i < iface->childCount(); ++i)
            seen.readChildren.append(iface->child(i)->text(QAccessible::Name));
    }};
};

} // namespace

// Every row gets its own main window and about window from `init`, and `cleanup` removes both, so
// no row depends on what another did. The `_data` slots supply the rows for the slot of the same
// name.
class KeyboardAccessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bandKeysOpenMenuAtAnchor_data();
    void bandKeysOpenMenuAtAnchor();
    void menuKeysPickAndFocusReturns_data();
    void menuKeysPickAndFocusReturns();
    void conversionKeys_data();
    void conversionKeys();
    void aboutKeys_data();
    void aboutKeys();
    void closeKey();
    void errorBoxFromKeyboardAndReader_data();
    void errorBoxFromKeyboardAndReader();

    void bandPanelsForAReader_data();
    void bandPanelsForAReader();
    void buttonsForAReader_data();
    void buttonsForAReader();
    void fieldsAreLabelled_data();
    void fieldsAreLabelled();
    void readOutReadsItsText();
    void menuItemsReadColourNames_data();
    void menuItemsReadColourNames();
    void bandActionOpensMenuAndItemPicks_data();
    void bandActionOpensMenuAndItemPicks();
    void nameChangesFollowColourChanges();
    void buttonPressActionConverts();

private:
    void setBands(const Bands &bands) { SetBands(*m_form, bands); }
    void compareBands(const Bands &bands) { CompareBands(*m_form, bands); }
    QWidget *focusIn(const QString &field);
    void pressKey(int key, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<TForm1> m_form;
    QStringList m_opened;
};

// Runs once, before the first window is made. If it fails, Qt Test runs none of the tests, which
// could not be judged without accessibility events.
void KeyboardAccessTest::initTestCase()
{
    QVERIFY(SwitchAccessibilityOn(recordEvent));
}

void KeyboardAccessTest::init()
{
    // Events are matched by object address. A widget of the new window may get the address of one
    // already destroyed, so old entries would be taken for its own.
    g_nameChanges.clear();
    m_opened.clear();
    // Made before the main window, whose keys and buttons bring it up through this global pointer.
    // The test owns it, and `cleanup` deletes it.
    Form2 = new TForm2;
    Form2->setOpener([this](const QString &target) { m_opened.append(target); });
    m_form = std::make_unique<TForm1>();
    // Focus and keys need an active window: without one, `focusWidget()` would give null and the
    // checks that focus returns would mean nothing.
    QVERIFY(ShowActive(*m_form));
}

void KeyboardAccessTest::cleanup()
{
    // Undoes `init` in reverse, the main window first, so `Form2` is still there while that window
    // is destroyed.
    m_form.reset();
    delete Form2;
}

// "Tol" picks that field and any other text picks `Opor`. The result is the widget that really has
// the focus afterwards, not the one asked for, and it is null if the window is inactive. Tests
// keep it to check later that the focus came back to the same widget.
QWidget *KeyboardAccessTest::focusIn(const QString &field)
{
    QWidget *widget = field == QLatin1String("Tol") ? static_cast<QWidget *>(m_form->Tol)
                                                    : static_cast<QWidget *>(m_form->Opor);
    widget->setFocus();
    return QApplication::focusWidget();
}

// As the keyboard delivers it: to the widget that has the focus.
void KeyboardAccessTest::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    // Sends a press and a release. With nothing focused the key goes to the main window itself.
    QTest::keyClick(target ? target : m_form.get(), Qt::Key(key), modifiers);
}

// The rows alternate between the two fields, so the band keys are shown to work whichever of them
// is being edited.
void KeyboardAccessTest::bandKeysOpenMenuAtAnchor_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    QTest::newRow("Alt1_from_Opor") << 1 << int(Qt::Key_1) << "Opor";
    QTest::newRow("Alt2_from_Tol") << 2 << int(Qt::Key_2) << "Tol";
    QTest::newRow("Alt3_from_Opor") << 3 << int(Qt::Key_3) << "Opor";
    QTest::newRow("Alt4_from_Tol") << 4 << int(Qt::Key_4) << "Tol";
}

void KeyboardAccessTest::bandKeysOpenMenuAtAnchor()
{
    QFETCH(int, band);
    QFETCH(int, key);
    QFETCH(QString, field);

    setBands({yellow, violet, red, brown});
    QMenu *menu = m_form->bandMenu(band);
    // Two places show that the menu follows the window: its corner must be at (10, 20) plus the
    // band's anchor, then at (90, 60) plus the same anchor.
    for (const QPoint windowPos : {QPoint(10, 20), QPoint(90, 60)}) {
        m_form->move(windowPos);
        // The platform may move the window later than the call, so the new place is awaited; the
        // menu's expected position is reckoned from it.
        QTRY_COMPARE(m_form->frameGeometry().topLeft(), windowPos);
        QWidget *before = focusIn(field);
        QVERIFY(before);

        pressKey(key, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), windowPos + BandMenuAnchor(band));
        QCOMPARE(menu->activeAction(), menu->actions().constFirst());
        for (int other = 1; other <= 4; ++other)
            QCOMPARE(m_form->bandMenu(other)->isVisible(), other == band);

        // Goes to the menu, since an open pop-up takes the keys. It must close before the next
        // round moves the window.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), before);
    }
    // Lets queued work run before the bands are compared, so a colour change still waiting in the
    // queue would be noticed.
    QCoreApplication::processEvents();
    compareBands({yellow, violet, red, brown});
}

void KeyboardAccessTest::menuKeysPickAndFocusReturns_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("field");

    // The first item is highlighted, so Enter takes it and Down moves to the second.
    QTest::newRow("Alt1_Z_Czerwony") << 1 << Keys {Qt::Key_Z} << int(red) << "Opor";
    QTest::newRow("Alt1_A_Bialy") << 1 << Keys {Qt::Key_A} << int(white) << "Tol";
    QTest::newRow("Alt2_Enter_Czarny") << 2 << Keys {Qt::Key_Return} << int(black) << "Opor";
    // Access keys belong to a menu, not to a colour: Czerwony is Z in band 1's menu but E in band
    // 3's, which also holds Złoty.
    QTest::newRow("Alt3_E_Czerwony") << 3 << Keys {Qt::Key_E} << int(red) << "Tol";
    QTest::newRow("Alt3_Down_Enter_Zloty")
        << 3 << Keys {Qt::Key_Down, Qt::Key_Return} << int(gold) << "Opor";
    QTest::newRow("Alt4_A_Szary") << 4 << Keys {Qt::Key_A} << int(grey) << "Tol";
    // Band 4's menu begins Złoty, Srebrny, Brązowy. The first is highlighted on opening, so two
    // Downs reach the third, brown.
    QTest::newRow("Alt4_Down_Down_Enter_Brazowy")
        << 4 << Keys {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << int(brown) << "Opor";
}

void KeyboardAccessTest::menuKeysPickAndFocusReturns()
{
    QFETCH(int, band);
    QFETCH(Keys, keys);
    QFETCH(int, code);
    QFETCH(QString, field);

    // Differs from the colour each row picks, except in `Alt1_A_Bialy`, which picks the white that
    // band 1 already has and must leave it so.
    Bands bands {white, white, violet, violet};
    setBands(bands);
    m_form->Opor->setText(QStringLiteral("4700"));
    QWidget *before = focusIn(field);

    // The digit key codes are consecutive, so band 3 gives `Key_3`.
    pressKey(Qt::Key_0 + band, Qt::AltModifier);
    QMenu *menu = m_form->bandMenu(band);
    // The letters must wait for the menu: sent earlier, they would not find it open to choose an
    // item.
    QTRY_VERIFY(menu->isVisible());
    for (int key : keys)
        QTest::keyClick(menu, Qt::Key(key));
    QTRY_VERIFY(!menu->isVisible());
    // Band n is element n - 1. Only this element changes in the expected bands, so a pick that
    // touched another band would fail the comparison.
    bands[band - 1] = code;
    // Waited for on its own, as the colour may be set only after the menu has disappeared.
    QTRY_COMPARE(m_form->bandLabel(band)->text(), ColourNameOf(code));
    compareBands(bands);
    QTRY_COMPARE(QApplication::focusWidget(), before);
    // a pick changes the band only
    QCOMPARE(m_form->Opor->text(), QStringLiteral("4700"));
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));
}

// Yellow, violet, red read as 47 x 100 = 4700, shown as "4,7 k". 2000 is 20 x 100, hence red,
// black, red. The fourth band stays brown both ways.
void KeyboardAccessTest::conversionKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opor");
    QTest::addColumn<Bands>("bandsAfter");
    QTest::addColumn<QString>("oporAfter");
    QTest::addColumn<QString>("k");

    // Alt+K reads the bands (yellow, violet, red, brown) and ignores the typed 2000.
    QTest::newRow("Alt_K_colour_to_resistance")
        << int(Qt::Key_K) << "2000" << Bands {yellow, violet, red, brown} << "4700"
        << "4,7 k";
    // Alt+O reads the typed 2000 and recolours the bands.
    QTest::newRow("Alt_O_resistance_to_colour")
        << int(Qt::Key_O) << "2000" << Bands {red, black, red, brown} << "2000"
        << "2 k";
}

void KeyboardAccessTest::conversionKeys()
{
    QFETCH(int, key);
    QFETCH(QString, opor);
    QFETCH(Bands, bandsAfter);
    QFETCH(QString, oporAfter);
    QFETCH(QString, k);

    // The bands say 4700 and the field 2000, so a key that converted in the wrong direction would
    // give the other row's result.
    setBands({yellow, violet, red, brown});
    m_form->Opor->setText(opor);
    QWidget *before = focusIn(QStringLiteral("Tol"));
    pressKey(key, Qt::AltModifier);
    QTRY_COMPARE(m_form->k->text(), k);
    compareBands(bandsAfter);
    QCOMPARE(m_form->Opor->text(), oporAfter);
    // The key works the button without moving the focus to it, so typing can go on where it was.
    QCOMPARE(QApplication::focusWidget(), before);
    // A button worked by its key must not be left looking pressed.
    QVERIFY(!m_form->GradButton2->isDown());
    QVERIFY(!m_form->GradButton3->isDown());
}

void KeyboardAccessTest::aboutKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt_P") << int(Qt::Key_P) << int(Qt::AltModifier);
    QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier);
}

// The about window starts hidden, so its appearance can only come from the key. The main window
// has to stay visible both while it is open and after Esc has closed it.
void KeyboardAccessTest::aboutKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    focusIn(QStringLiteral("Opor"));
    QVERIFY(!Form2->isVisible());
    pressKey(key, Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(Form2->isVisible());
    QVERIFY(m_form->isVisible());

    // Esc puts the about window away as its button does.
    QTRY_VERIFY(Form2->isActiveWindow());
    QTest::keyClick(Form2, Qt::Key_Escape);
    QTRY_VERIFY(!Form2->isVisible());
    QVERIFY(m_form->isVisible());
}

void KeyboardAccessTest::closeKey()
{
    // Connected before the key is sent, as the signal may come while the key is still being
    // handled.
    QSignalSpy closed(m_form.get(), &TForm1::closed);
    focusIn(QStringLiteral("Tol"));
    // Alt+F4 is the window manager's; Alt+Z is the window's own.
    pressKey(Qt::Key_Z, Qt::AltModifier);
    QTRY_COMPARE(closed.size(), 1);
    QVERIFY(!m_form->isVisible());
}

// Both routes, the key and a reader's press action, must lead to the same box and leave the same
// state behind.
void KeyboardAccessTest::errorBoxFromKeyboardAndReader_data()
{
    QTest::addColumn<bool>("throughReader");
    QTest::newRow("Alt_O") << false;
    QTest::newRow("press_action") << true;
}

void KeyboardAccessTest::errorBoxFromKeyboardAndReader()
{
    QFETCH(bool, throughReader);

    setBands({yellow, violet, red, brown});
    // Not a number, so the conversion must stop at the error. The bands and the read-out are
    // compared at the end to show that it changed neither.
    m_form->Opor->setText(QStringLiteral("abc"));
    QWidget *before = focusIn(QStringLiteral("Opor"));
    // Must exist before the conversion starts: the box runs its own modal loop, so the call that
    // opens it may not return until something has answered it.
    ErrorBoxAnswer answer;
    if (throughReader) {
        accessible(m_form->GradButton2)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    } else {
        pressKey(Qt::Key_O, Qt::AltModifier);
    }
    QTRY_VERIFY(answer.seen.shown);
    const QString message = QStringLiteral("'abc' is not a valid floating point value.");
    QCOMPARE(answer.seen.text, message);
    QCOMPARE(answer.seen.title, QStringLiteral("Pasmik"));
    // a screen reader reads the message with the box, and as one of its texts
    QCOMPARE(answer.seen.readDescription, message);
    // Searched for among the children, as the box has others, such as its button. On failure the
    // names that were read are printed, separated by bars.
    QVERIFY2(answer.seen.readChildren.contains(message),
        qPrintable(answer.seen.readChildren.join(QLatin1Char('|'))));
    // The box has to be gone before the focus is checked, since an open modal box keeps it from
    // the field.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    compareBands({yellow, violet, red, brown});
    QCOMPARE(m_form->k->text(), QStringLiteral("??? k"));
    QTRY_COMPARE(QApplication::focusWidget(), before);
}

void KeyboardAccessTest::bandPanelsForAReader_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("keys");
    QTest::newRow("p1") << 1 << int(brown) << "Pasek 1: Brązowy"
                        << "Alt+1 otwiera listę kolorów"
                        << "Alt+1";
    QTest::newRow("p2") << 2 << int(white) << "Pasek 2: Biały"
                        << "Alt+2 otwiera listę kolorów"
                        << "Alt+2";
    QTest::newRow("p3") << 3 << int(red) << "Pasek 3: Czerwony"
                        << "Alt+3 otwiera listę kolorów"
                        << "Alt+3";
    QTest::newRow("p4") << 4 << int(silver) << "Pasek 4: Srebrny"
                        << "Alt+4 otwiera listę kolorów"
                        << "Alt+4";
}

void KeyboardAccessTest::bandPanelsForAReader()
{
    QFETCH(int, band);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, keys);

    // Fetched once and read again after the colour changes, so the name has to follow the band's
    // current colour and not the one it had when the interface was made.
    QAccessibleInterface *iface = accessible(m_form->bandPanel(band));
    // as the window starts: black, black, black, gold
    QCOMPARE(iface->text(QAccessible::Name),
        QStringLiteral("Pasek %1: %2").arg(band).arg(band == 4 ? "Złoty" : "Czarny"));
    // Changes the band directly, with no menu or key, so only the panel's naming is tested here.
    m_form->Kolor(band, ColourCode(code));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), QAccessible::ButtonMenu);
    QVERIFY(iface->state().hasPopup);
    // Tab does not stop at a panel, so the description and the key binding are how a reader's user
    // learns which key opens the list.
    QVERIFY(!iface->state().focusable);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // Compared as a whole list: a second binding would fail as surely as a missing one.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::showMenuAction()),
        QStringList {keys});
}

void KeyboardAccessTest::buttonsForAReader_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::newRow("GradButton3") << "GradButton3"
                                 << "Kolor -> Oporność"
                                 << "Alt+K";
    QTest::newRow("GradButton2") << "GradButton2"
                                 << "Oporność -> Kolor"
                                 << "Alt+O";
    QTest::newRow("GradButton4") << "GradButton4"
                                 << "O programie..."
                                 << "Alt+P";
    QTest::newRow("GradButton1") << "GradButton1"
                                 << "Zamknij"
                                 << "Alt+Z";
}

void KeyboardAccessTest::buttonsForAReader()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, keys);

    auto *widget = m_form->findChild<TGradButton *>(button);
    // The lookup goes by object name and gives null if there is no such button. The check ends the
    // test before the pointer is used.
    QVERIFY(widget);
    QAccessibleInterface *iface = accessible(widget);
    QCOMPARE(iface->role(), QAccessible::PushButton);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(
        iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList {keys});
    // a reader walking the window's tree finds the button there
    QAccessibleInterface *window = accessible(m_form.get());
    // The link is checked both ways: the window lists the button (an index of -1 would mean not
    // found), and the button names the window as its parent.
    QVERIFY(window->indexOfChild(iface) >= 0);
    QCOMPARE(iface->parent()->object(), m_form.get());
}

void KeyboardAccessTest::fieldsAreLabelled_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("Opor") << "Opor"
                          << "Label5"
                          << "Oporność";
    QTest::newRow("Tol") << "Tol"
                         << "Label8"
                         << "Tolerancja";
}

void KeyboardAccessTest::fieldsAreLabelled()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, name);

    auto *fieldWidget = m_form->findChild<QWidget *>(field);
    auto *labelWidget = m_form->findChild<QLabel *>(label);
    QAccessibleInterface *iface = accessible(fieldWidget);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Each entry pairs an interface with its relation to the field; asking for `Label` leaves only
    // those that label it.
    const auto labelledBy = iface->relations(QAccessible::Label);
    // Also guards the next line, since `front()` on an empty list is undefined. A failed
    // comparison returns from the test.
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.front().first->object(), labelWidget);
    QVERIFY(iface->state().focusable);
    // the caption is drawn as before: no mnemonic to underline
    QVERIFY(!labelWidget->text().contains(QLatin1Char('&')));
}

void KeyboardAccessTest::readOutReadsItsText()
{
    QAccessibleInterface *iface = accessible(m_form->k);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("??? k"));
    // Red, black, red read as 20 x 100 = 2000, so the read-out must become "2 k".
    setBands({red, black, red, gold});
    // Drops what setting the bands may have recorded, leaving the events of the conversion alone.
    g_nameChanges.clear();
    focusIn(QStringLiteral("Opor"));
    pressKey(Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(iface->text(QAccessible::Name), QStringLiteral("2 k"));
    const QList<NameChange> changes = nameChangesOf(m_form->k);
    QVERIFY(!changes.isEmpty());
    // Only the last event has to carry the final text; the conversion may report more than one
    // change on the way.
    QCOMPARE(changes.back().name, QStringLiteral("2 k"));
}

// The names stand in menu order, and a position in these lists is the child index that
// `bandActionOpensMenuAndItemPicks` uses.
void KeyboardAccessTest::menuItemsReadColourNames_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("PopupMenu1") << 1
                                << QStringList {"Czarny", "Brązowy", "Czerwony", "Pomarańczowy",
                                       "Żółty", "Zielony", "Niebieski", "Fioletowy", "Szary",
                                       "Biały"};
    QTest::newRow("PopupMenu3") << 3
                                << QStringList {"Srebrny", "Złoty", "Czarny", "Brązowy", "Czerwony",
                                       "Pomarańczowy", "Żółty", "Zielony", "Niebieski",
                                       "Fioletowy"};
    QTest::newRow("PopupMenu4") << 4
                                << QStringList {"Złoty", "Srebrny", "Brązowy", "Czerwony",
                                       "Zielony", "Niebieski", "Fioletowy", "Szary"};
}

void KeyboardAccessTest::menuItemsReadColourNames()
{
    QFETCH(int, band);
    QFETCH(QStringList, names);

    focusIn(QStringLiteral("Opor"));
    pressKey(Qt::Key_0 + band, Qt::AltModifier);
    QMenu *menu = m_form->bandMenu(band);
    QTRY_VERIFY(menu->isVisible());
    // read while open, when the access keys are in the captions
    QAccessibleInterface *iface = accessible(menu);
    QCOMPARE(iface->role(), QAccessible::PopupMenu);
    QStringList read;
    for (int i = 0; i < iface->childCount(); ++i) {
        // Every child must be an item: a separator has another role and would fail here.
        QCOMPARE(iface->child(i)->role(), QAccessible::MenuItem);
        read.append(iface->child(i)->text(QAccessible::Name));
    }
    // Compares order and number as well as wording. An access-key ampersand left in a name would
    // make it differ.
    QCOMPARE(read, names);
    // Either state will do as the sign that the first item is the current one.
    QVERIFY(iface->child(0)->state().focused || iface->child(0)->state().selected);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void KeyboardAccessTest::bandActionOpensMenuAndItemPicks_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("action");
    // Counted from 0 in the menu: Czerwony is item 2 in band 1's menu but item 4 in band 3's,
    // where Srebrny and Złoty come first. Niebieski is item 5 in band 4's.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("code");
    QTest::newRow("p1_ShowMenu_Czerwony")
        << 1 << QAccessibleActionInterface::showMenuAction() << 2 << int(red);
    // Pressing a panel has to open its menu just as the show-menu action does.
    QTest::newRow("p3_Press_Czerwony")
        << 3 << QAccessibleActionInterface::pressAction() << 4 << int(red);
    QTest::newRow("p4_ShowMenu_Niebieski")
        << 4 << QAccessibleActionInterface::showMenuAction() << 5 << int(blue);
}

void KeyboardAccessTest::bandActionOpensMenuAndItemPicks()
{
    QFETCH(int, band);
    QFETCH(QString, action);
    QFETCH(int, item);
    QFETCH(int, code);

    QWidget *before = focusIn(QStringLiteral("Tol"));
    TPanel *panel = m_form->bandPanel(band);
    QMenu *menu = m_form->bandMenu(band);
    accessible(panel)->actionInterface()->doAction(action);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), m_form->frameGeometry().topLeft() + BandMenuAnchor(band));
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());

    // Cleared once the menu is open, so that the count below covers the pick alone.
    g_nameChanges.clear();
    QAccessibleInterface *menuItem = accessible(menu)->child(item);
    // Checks that the row's index and colour agree before the item is triggered.
    QCOMPARE(menuItem->text(QAccessible::Name), ColourNameOf(code));
    menuItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // the pick closes the menu, as a click does, and the band follows
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(m_form->bandLabel(band)->text(), ColourNameOf(code));
    const QString name = QStringLiteral("Pasek %1: %2").arg(band).arg(ColourNameOf(code));
    QCOMPARE(accessible(panel)->text(QAccessible::Name), name);
    const QList<NameChange> changes = nameChangesOf(panel);
    // Exactly one event for the panel: two would make a reader say the same change twice.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.front().name, name);
    QTRY_COMPARE(QApplication::focusWidget(), before);
}

void KeyboardAccessTest::nameChangesFollowColourChanges()
{
    setBands({yellow, violet, red, brown});
    g_nameChanges.clear();

    // Oporność -> Kolor on 4,7 kΩ with the tolerance box empty keeps every band: no event
    m_form->Opor->setText(QStringLiteral("4700"));
    focusIn(QStringLiteral("Opor"));
    pressKey(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(m_form->k->text(), QStringLiteral("4,7 k"));
    for (int band = 1; band <= 4; ++band)
        QVERIFY(nameChangesOf(m_form->bandPanel(band)).isEmpty());

    // 2000 changes bands 1 and 2 and keeps 3 and 4: an event for each changed band alone
    m_form->Opor->setText(QStringLiteral("2000"));
    pressKey(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(m_form->k->text(), QStringLiteral("2 k"));
    // One list per band, from band 1. The bands go from yellow, violet, red, brown to red, black,
    // red, brown, so the last two lists are empty. The recorded events need no clearing in
    // between, as the first conversion left none for the panels.
    const QStringList expected[]
        = {{QStringLiteral("Pasek 1: Czerwony")}, {QStringLiteral("Pasek 2: Czarny")}, {}, {}};
    for (int band = 1; band <= 4; ++band) {
        QStringList names;
        for (const NameChange &change : nameChangesOf(m_form->bandPanel(band)))
            names.append(change.name);
        QCOMPARE(names, expected[band - 1]);
    }
}

void KeyboardAccessTest::buttonPressActionConverts()
{
    // Brown, black, orange read as 10 x 1000 = 10000: "10 k" in the read-out and the plain number
    // in the field.
    setBands({brown, black, orange, gold});
    accessible(m_form->GradButton3)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_form->k->text(), QStringLiteral("10 k"));
    QCOMPARE(m_form->Opor->text(), QStringLiteral("10000"));

    accessible(m_form->GradButton4)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(Form2->isVisible());

    // The about window is still showing at this point, and the main window has to close all the
    // same, once.
    QSignalSpy closed(m_form.get(), &TForm1::closed);
    accessible(m_form->GradButton1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(closed.size(), 1);
}

// Creates the application object and runs the slots. The `.moc` include after it is needed because
// the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_MAIN(KeyboardAccessTest)

#include "keyboard_access_test.moc"
