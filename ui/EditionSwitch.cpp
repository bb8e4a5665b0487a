#include "EditionSwitch.h"

#include "HandlerErrors.h"
#include "Localisation.h"
#include "ReadingAids.h"
#include "TopicMemo.h"
#include "Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

EditionSwitch::EditionSwitch(TForm1 *form)
    : QObject(form)
    , m_form(form)
    , m_editions(new QActionGroup(this))
{
    // The window opens in the first edition and speaks it, whichever an earlier one showed.
    shell::useEditionLanguage(form->edition());
    m_definitionIntroduction = form->textView()->toPlainText();
    for (const content::Edition edition : content::AllEditions) {
        QAction *choice = m_editions->addAction(content::editionName(edition));
        choice->setCheckable(true);
        choice->setChecked(edition == form->edition());
        choice->setEnabled(content::hasEdition(edition));
        choice->setData(static_cast<int>(edition));
        connect(choice, &QAction::triggered, this,
            [this, edition] { shell::runHandler([&] { showEdition(edition); }); });
    }

    aids::bindKey(form, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), [this] {
        const auto editions = content::AllEditions;
        auto at = std::ranges::find(editions, m_form->edition());
        do {
            at = std::next(at) == editions.end() ? editions.begin() : std::next(at);
        } while (!content::hasEdition(*at));
        showEdition(*at);
    });
    connect(form->textView(), &TopicMemo::contextMenuOpening, this, &EditionSwitch::addToMenu);
}

void EditionSwitch::addToMenu(QMenu *menu)
{
    menu->addSeparator();
    QMenu *script = menu->addMenu(tr("简体 / 繁體"));
    script->setObjectName(u"EditionMenu"_s);
    script->addActions(m_editions->actions());
}

void EditionSwitch::showEdition(content::Edition edition)
{
    if (edition == m_form->edition() || !content::hasEdition(edition))
        return;
    TopicMemo *view = m_form->textView();
    QListWidget *list = m_form->topicList();

    // The same text in other characters has the same paragraphs: the reader keeps the
    // place, the paragraph at the top of the view and where in it.
    const QTextCursor top = view->cursorForPosition(QPoint(0, 0));
    const int paragraph = top.blockNumber();
    const int column = top.positionInBlock();

    m_form->setEdition(edition);
    shell::useEditionLanguage(edition);
    for (QAction *choice : m_editions->actions())
        choice->setChecked(choice->data().toInt() == static_cast<int>(edition));

    const QStringList entries = content::editionEntries(edition);
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setText(entries.at(row));

    // The new face before the new text, which is then laid out once.
    shell::showEditionFace(list, edition);
    shell::showEditionFace(view, edition);
    if (m_form->selectedTopic() >= 0) {
        m_form->ListBox1Click();
    } else {
        const QString introduction = content::editionIntroduction(edition);
        view->setPlainText(introduction.isEmpty() ? m_definitionIntroduction : introduction);
    }
    const QTextBlock block = view->document()->findBlockByNumber(paragraph);
    if (block.isValid()) {
        const int inBlock = std::min(column, block.length() - 1);
        QTextCursor place(block);
        place.setPosition(block.position() + inBlock);
        view->setTextCursor(place);
        // The view scrolls by lines: the place's line becomes the view's top line. Only its
        // paragraph needs laying out to know which of its lines that is.
        view->document()->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        view->verticalScrollBar()->setValue(
            block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
    }
}

#include "moc_EditionSwitch.cpp"
