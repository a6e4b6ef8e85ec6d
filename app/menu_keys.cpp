// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// FollowMenuKeys: the access keys of the pop-up menus' items and what Alt chords do in an
// open menu.
#include "app/menu_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <array>
#include <string_view>

namespace {

// The characters an access key may take, in the order they are handed out.
constexpr std::u16string_view kAccessKeyCharacters = u"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Puts '&' before the access key of each action: the one its property names, else the first
// character of its caption whose upper-case form is still free.
void AssignAccessKeys(QMenu *menu)
{
    constexpr std::u16string_view keys = kAccessKeyCharacters;
    std::array<bool, keys.size()> used {};
    for (QAction *action : menu->actions()) {
        const QString caption = action->data().toString();
        const QVariant fixed = action->property(kAccessKeyProperty);
        QString text = caption;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption.at(i).toUpper();
            if (fixed.isValid() && c != fixed.toChar().toUpper())
                continue;
            const auto at = keys.find(c.unicode());
            if (at != std::u16string_view::npos && (fixed.isValid() || !used[at])) {
                used[at] = true;
                text.insert(i, QLatin1Char('&'));
                break;
            }
        }
        action->setText(text);
    }
}

// The enabled item of `menu` whose access key is `key`, if any.
QAction *itemWithAccessKey(const QMenu *menu, int key)
{
    for (QAction *action : menu->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (action->isEnabled() && action->isVisible() && !mnemonic.isEmpty()
            && mnemonic[0].key() == key)
            return action;
    }
    return nullptr;
}

// The key rule of an open menu. Qt looks up the window's shortcuts for an Alt chord before the
// menu sees the key (the ShortcutOverride event), and a menu takes an access key only
// without Alt or with Alt pressed in it; both are settled here.
class MenuKeyFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_release = {};
        if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_release = {key->key(), key->timestamp()};
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *menu = static_cast<QMenu *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // X11 repeats a held key as a release and a press at one and the same time; when Qt
        // does not mark the press as a repeat, that time does. A press of the same key at a
        // later time is the key pressed again.
        const bool repeated = key->isAutoRepeat()
            || (key->key() == m_release.key && key->timestamp() == m_release.time);
        const bool press = event->type() == QEvent::KeyPress;
        if (press)
            m_release = {};
        // A lone Alt press, which QMenu takes as its close key, waits for the next key.
        if (key->key() == Qt::Key_Alt)
            return press;
        if (!key->modifiers().testFlag(Qt::AltModifier))
            return false;
        // A held chord repeats: the key that opened the menu must not close it again.
        if (repeated)
            return true;
        if (itemWithAccessKey(menu, key->key())) {
            if (!press) {
                event->accept(); // the menu's key, not a shortcut
                return true;
            }
            // Handed to the menu as the plain key, which QMenu chooses the item for.
            QKeyEvent plain(QEvent::KeyPress, key->key(), Qt::NoModifier,
                QString(QKeySequence(key->key()).toString()));
            QCoreApplication::sendEvent(menu, &plain);
            return true;
        }
        // Any other Alt chord is the window's: the menu goes before the shortcuts are looked
        // up, so Alt+N then opens band N's menu.
        if (!press)
            menu->close();
        return false;
    }

private:
    // The last key released and when, until the next press.
    struct Release
    {
        int key = 0;
        quint64 time = 0;
    };
    Release m_release;
};

} // namespace

void FollowMenuKeys(QMenu *menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { AssignAccessKeys(menu); });
    menu->installEventFilter(new MenuKeyFilter(menu));
}
