#pragma once

#include "EditionSwitch.h"
#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The window under test, its widgets found by object name, and a reader's hands on it.
// A widget a test asks for that is not there stops the run and names it, in every build
// type.
class WindowFixture
{
protected:
    void openWindow()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    template <typename T = QWidget> T *widget(const char *name) const
    {
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }

    QListWidget *list() const { return widget<QListWidget>("ListBox1"); }

    // The edition switched as the reader switches it, without the menu.
    void showEdition(content::Edition edition) const
    {
        auto *editions = form->findChild<EditionSwitch *>();
        if (!editions)
            qFatal("the window has no edition switch");
        editions->showEdition(edition);
    }
    QPlainTextEdit *memo() const { return widget<QPlainTextEdit>("Memo1"); }

    // A click on the entry, as the reader chooses a topic.
    void choose(int row) const
    {
        list()->scrollToItem(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
            list()->visualItemRect(list()->item(row)).center());
    }

    // Keys as the reader presses them, to whatever has the focus.
    void press(QKeyCombination keys) const
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), keys.key(), keys.keyboardModifiers());
    }

    // Text typed as the reader types it, one key at a time; QTest's own typing knows only
    // ASCII.
    static void type(QWidget *target, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &down);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &up);
        }
    }

    // A topic as the text view holds it: paragraphs, not CR LF pairs.
    static QString asShown(QString topic) { return topic.replace(u"\r\n"_s, u"\n"_s); }

    std::unique_ptr<TForm1> form;
};
