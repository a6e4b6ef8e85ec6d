// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// ErrorBoxAnswerer and AnswerErrorBox: the window suites' one way to read an error box and
// answer it with OK while its modal loop runs.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <functional>

// From its making on, answers the first modal message box with OK once it is shown (and,
// with `whenExposed`, once the platform has exposed it), after `read` has noted what the box
// shows; `press` presses OK, a click by default. A box still open after ten seconds is
// rejected, so that no test hangs in its modal loop.
class ErrorBoxAnswerer : public QObject
{
public:
    using Reader = std::function<void(QMessageBox &box)>;
    using Presser = std::function<void(QAbstractButton *ok)>;

    explicit ErrorBoxAnswerer(Reader read = {}, Presser press = {}, bool whenExposed = false)
        : m_read(std::move(read))
        , m_press(std::move(press))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this, whenExposed] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (whenExposed && (!box->windowHandle() || !box->windowHandle()->isExposed()))
                return;
            m_poll.stop();
            m_answered = true;
            if (m_read)
                m_read(*box);
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            m_press ? m_press(ok) : ok->click();
        });
        m_poll.start();
        m_hangBound.setSingleShot(true);
        connect(&m_hangBound, &QTimer::timeout, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->reject();
        });
        m_hangBound.start(10000);
    }

    bool answered() const { return m_answered; }

private:
    Reader m_read;
    Presser m_press;
    QTimer m_poll;
    QTimer m_hangBound;
    bool m_answered = false;
};

// Runs `action`, which opens its box within; true when a box was answered.
inline bool AnswerErrorBox(const std::function<void()> &action, ErrorBoxAnswerer::Reader read = {},
    ErrorBoxAnswerer::Presser press = {}, bool whenExposed = false)
{
    ErrorBoxAnswerer answerer(std::move(read), std::move(press), whenExposed);
    action();
    return answerer.answered();
}
