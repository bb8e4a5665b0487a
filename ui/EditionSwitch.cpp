#include "EditionSwitch.h"

#include "HandlerErrors.h"
#include "Localisation.h"
#include "ReadTopicText.h"
#include "ReadingAids.h"
#include "TopicMemo.h"
#include "Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QAbstractUndoItem>
#include <QActionGroup>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <functional>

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

namespace {

// A step of the text view's undo history that the document cannot take back by itself:
// the edition the text is in. It runs in its place among the text's own steps.
class EditionStep : public QAbstractUndoItem
{
public:
    EditionStep(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo))
        , m_redo(std::move(redo))
    { }
    void undo() override
    {
        if (m_undo)
            m_undo();
    }
    void redo() override
    {
        if (m_redo)
            m_redo();
    }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

} // namespace

// The switch is one step of the view's undo history, after whatever the reader typed:
// Ctrl+Z brings back the text as it was, the reader's words in it, with the caret and the
// view where they were, and the edition it was in. Choosing a topic still starts afresh.
void EditionSwitch::showEdition(content::Edition edition)
{
    if (edition == m_form->edition() || !content::hasEdition(edition))
        return;
    TopicMemo *view = m_form->textView();
    QTextDocument *document = view->document();
    // Read first: a topic that cannot be read leaves everything as it was.
    const int topic = m_form->selectedTopic();
    QString text = topic >= 0 ? content::ReadTopicText(topic, content::editionResources(edition))
                              : content::editionIntroduction(edition);
    if (text.isEmpty() && topic < 0)
        text = m_definitionIntroduction;

    const content::Edition before = m_form->edition();
    const int anchor = view->textCursor().anchor();
    const int position = view->textCursor().position();
    const int scrolled = view->verticalScrollBar()->value();
    const bool typed = document->isModified();
    // The same text in other characters has the same paragraphs: the reader keeps the
    // place, the paragraph at the top of the view and where in it.
    const QTextCursor top = view->cursorForPosition(QPoint(0, 0));
    const int paragraph = top.blockNumber();
    const int column = top.positionInBlock();

    // The new face before the new text, which is then laid out once.
    useEdition(edition);
    QTextCursor whole(document);
    whole.beginEditBlock();
    // Taken back last, once the text is as it was.
    document->appendUndoItem(new EditionStep(
        [this, before, anchor, position, scrolled] {
            useEdition(before);
            // The view puts its caret where the undone edit was, and scrolls to it, once the
            // whole step is undone: the reader's place is set after that.
            QMetaObject::invokeMethod(
                this,
                [this, anchor, position, scrolled] {
                    TopicMemo *shown = m_form->textView();
                    const int end = shown->document()->characterCount() - 1;
                    QTextCursor caret(shown->document());
                    caret.setPosition(std::min(anchor, end));
                    caret.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
                    shown->setTextCursor(caret);
                    // The view counts its scroll in lines: the paragraphs above the place are
                    // laid out in the face they are shown in again before the count is taken.
                    QAbstractTextDocumentLayout *lines = shown->document()->documentLayout();
                    for (QTextBlock block = shown->document()->begin();
                         block.isValid() && block.firstLineNumber() <= scrolled;
                         block = block.next())
                        lines->blockBoundingRect(block);
                    shown->verticalScrollBar()->setValue(scrolled);
                },
                Qt::QueuedConnection);
        },
        {}));
    whole.select(QTextCursor::Document);
    whole.insertText(text);
    // Done again last, once the text is back in the new edition.
    document->appendUndoItem(new EditionStep({}, [this, edition, paragraph, column] {
        useEdition(edition);
        keepPlace(paragraph, column);
    }));
    whole.endEditBlock();
    document->setModified(typed);
    keepPlace(paragraph, column);
}

// The window, the list and the languages in the edition's words and face; the text is the
// caller's.
void EditionSwitch::useEdition(content::Edition edition)
{
    m_form->setEdition(edition);
    shell::useEditionLanguage(edition);
    for (QAction *choice : m_editions->actions())
        choice->setChecked(choice->data().toInt() == static_cast<int>(edition));
    QListWidget *list = m_form->topicList();
    const QStringList entries = content::editionEntries(edition);
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setText(entries.at(row));
    shell::showEditionFace(list, edition);
    shell::showEditionFace(m_form->textView(), edition);
}

void EditionSwitch::keepPlace(int paragraph, int column)
{
    TopicMemo *view = m_form->textView();
    const QTextBlock block = view->document()->findBlockByNumber(paragraph);
    if (!block.isValid())
        return;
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

#include "moc_EditionSwitch.cpp"
