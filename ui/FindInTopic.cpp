/*
 * Binds Find, FindNext and FindPrevious on the form to a FindBar over the text view, which bar()
 * creates on first use. Find shows the text page first. Each match the bar selects is re-emitted
 * as matchSelected with the view's caret.
 */
#include "FindInTopic.h"

#include "FindBar.h"
#include "ReadingAids.h"
#include "TopicMemo.h"
#include "Unit1.h"

FindInTopic::FindInTopic(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
    aids::bindKey(form, QKeySequence::Find, [this] {
        m_form->showTextPage();
        bar()->open();
    });
    aids::bindKey(form, QKeySequence::FindNext, [this] { bar()->findNext(); });
    aids::bindKey(form, QKeySequence::FindPrevious, [this] { bar()->findPrevious(); });
}

FindBar *FindInTopic::bar()
{
    if (!m_bar) {
        m_bar = new FindBar(m_form->textView());
        connect(m_bar, &FindBar::matchSelected, this,
            [this] { emit matchSelected(m_form->textView()->textCursor()); });
    }
    return m_bar;
}

#include "moc_FindInTopic.cpp"
