// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of InstallSystemTranslations: Qt's own texts in the user's language (the context
// menus of Opor and Tol), while TForm1's and TForm2's own texts stay as they are.
#include "app/about/about_window.h"
#include "app/main_window.h"
#include "app/system_translations.h"
#include "components/grad_button.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Opens the context menu of `edit` as a right click does and returns its items' texts,
// without access-key marks or shortcuts; an empty list when no menu opened.
QStringList contextMenuTexts(QLineEdit *edit)
{
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    if (!QTest::qWaitFor(
            [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 5000))
        return {};
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    menu->close();
    return texts;
}

// Every text a user reads in `window`: its title, labels, button captions, menu items
// and list items, in a fixed order.
QStringList ownTexts(QWidget *window)
{
    QStringList texts {window->windowTitle()};
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->objectName() + QLatin1Char('=') + label->text();
    for (const TGradButton *button : window->findChildren<TGradButton *>())
        texts << button->objectName() + QLatin1Char('=') + button->text();
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        for (const QAction *action : menu->actions())
            texts << menu->objectName() + QLatin1Char('=') + action->text();
    }
    for (const QComboBox *box : window->findChildren<QComboBox *>()) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->objectName() + QLatin1Char('=') + box->itemText(i);
    }
    return texts;
}

const QStringList kPolishMenu = {QStringLiteral("Cofnij"), QStringLiteral("Przywróć"),
    QStringLiteral("Wytnij"), QStringLiteral("Skopiuj"), QStringLiteral("Wklej"),
    QStringLiteral("Usuń"), QStringLiteral("Zaznacz wszystko")};
const QStringList kEnglishMenu = {QStringLiteral("Undo"), QStringLiteral("Redo"),
    QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
    QStringLiteral("Delete"), QStringLiteral("Select All")};

// Opor's own items come first, above Qt's: the nearest value of the series that the empty
// Tol implies, the other series and the markings window.
const QStringList kNearestItems
    = {QStringLiteral("Najbliższa wartość szeregu E24"), QStringLiteral("Inny szereg"),
        QStringLiteral("Oznaczenia SMD i RKM..."), QStringLiteral("Dobór rezystorów...")};

} // namespace

class SystemTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void contextMenus_data();
    void contextMenus();
    void ownTextsStayAsTheyAre();

private:
    QPointer<QTranslator> m_translator;
};

void SystemTranslationsTest::cleanup()
{
    delete m_translator; // uninstalls it
}

void SystemTranslationsTest::contextMenus_data()
{
    QTest::addColumn<QString>("locale"); // empty: the user's locale, as start-up passes it
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QStringList>("menu");

    // The test runs with LC_ALL=pl_PL.UTF-8 and no LANGUAGE, as on a Polish desktop.
    QTest::newRow("user_locale_Opor") << ""
                                      << "Opor" << true << kNearestItems + kPolishMenu;
    QTest::newRow("user_locale_Tol") << ""
                                     << "Tol" << true << kPolishMenu;
    QTest::newRow("pl_PL_Tol") << "pl_PL"
                               << "Tol" << true << kPolishMenu;
    // English needs no catalogue: Qt's texts are English already.
    QTest::newRow("en_US_Opor") << "en_US"
                                << "Opor" << false << kNearestItems + kEnglishMenu;
}

void SystemTranslationsTest::contextMenus()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(bool, installed);
    QFETCH(QStringList, menu);

    m_translator = locale.isEmpty() ? InstallSystemTranslations()
                                    : InstallSystemTranslations(QLocale(locale));
    QCOMPARE(m_translator != nullptr, installed);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit *edit = field == QLatin1String("Opor") ? form.Opor : form.Tol->lineEdit();
    QVERIFY(edit);
    QCOMPARE(contextMenuTexts(edit), menu);
}

void SystemTranslationsTest::ownTextsStayAsTheyAre()
{
    QStringList mainTexts, aboutTexts;
    {
        TForm1 form;
        TForm2 about;
        mainTexts = ownTexts(&form);
        aboutTexts = ownTexts(&about);
    }
    QVERIFY(mainTexts.contains(QStringLiteral("GradButton2=Oporność -> Kolor")));
    QVERIFY(mainTexts.contains(QStringLiteral("PopupMenu1=Czarny")));
    QVERIFY(aboutTexts.contains(QStringLiteral("GradButton1=Zamknij")));

    m_translator = InstallSystemTranslations();
    QVERIFY(m_translator);
    TForm1 form;
    TForm2 about;
    QCOMPARE(ownTexts(&form), mainTexts);
    QCOMPARE(ownTexts(&about), aboutTexts);
}

QTEST_MAIN(SystemTranslationsTest)

#include "system_translations_test.moc"
