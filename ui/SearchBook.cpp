#include "SearchBook.h"

#include "BookSearchDialog.h"
#include "HandlerErrors.h"
#include "ReadingAids.h"
#include "TopicMemo.h"
#include "Unit1.h"
#include "ViewLines.h"
#include "WindowPlacement.h"

#include <QListWidget>
#include <QScreen>
#include <QTextBlock>

#include <optional>

namespace {

// How much height the search window gives up at a time when the screen has no room for it.
constexpr int SearchShrinkStep = 8;

} // namespace

SearchBook::SearchBook(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
    aids::bindKey(
        form, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] { dialog()->open(); });
    connect(form, &TForm1::closing, this, [this] {
        if (m_dialog)
            m_dialog->close();
    });
    connect(form, &TForm1::editionChanged, this, [this](content::Edition edition) {
        if (m_dialog)
            m_dialog->setEdition(edition);
    });
}

BookSearchDialog *SearchBook::dialog()
{
    if (!m_dialog) {
        m_dialog = new BookSearchDialog(m_form);
        m_dialog->setEdition(m_form->edition());
        connect(m_dialog, &BookSearchDialog::hitChosen, this,
            [this](const content::BookHit &hit) { shell::runHandler([&] { showHit(hit); }); });
    }
    return m_dialog;
}

void SearchBook::showHit(const content::BookHit &hit)
{
    m_form->showTextPage();
    TopicMemo *view = m_form->textView();
    QListWidget *list = m_form->topicList();

    // Chosen as the reader would choose it: the list's selection changes and its own
    // handler fills the view. A topic already chosen is shown afresh only when the
    // reader has typed over it.
    if (m_form->selectedTopic() != hit.topic) {
        list->setCurrentRow(hit.topic);
        list->scrollToItem(list->currentItem());
    } else if (view->document()->isModified()) {
        m_form->ListBox1Click();
    }

    const QTextDocument *document = view->document();
    const auto at = [document](const content::TextPlace &place) {
        return document->findBlockByNumber(place.line).position() + static_cast<int>(place.column);
    };
    QTextCursor words(view->document());
    words.setPosition(at(hit.from));
    words.setPosition(at(hit.to), QTextCursor::KeepAnchor);
    view->setTextCursor(words);
    viewlines::scrollTo(view, words, viewlines::visibleHeight(view), viewlines::Placement::Centred);
    keepClearOf(words);
}

// The search window moves aside, or where the screen has no room beside the text, the
// words move near the top or the bottom of the view and the window below or above them.
void SearchBook::keepClearOf(const QTextCursor &words)
{
    if (!m_dialog || !m_dialog->isVisible())
        return;
    TopicMemo *view = m_form->textView();
    const QRect available = m_dialog->screen()->availableGeometry();
    const auto wordsOnScreen = [view, &words] {
        const QRect lines = viewlines::selectionLines(view, words, true);
        return QRect(view->viewport()->mapToGlobal(lines.topLeft()), lines.size());
    };
    const QRect reader = m_form->frameGeometry();
    const QSize frame = m_dialog->frameGeometry().size();
    if (!m_dialog->frameGeometry().intersects(wordsOnScreen()))
        return;
    std::optional<QPoint> place = placement::clearOf(wordsOnScreen(), reader, frame, available);
    for (const viewlines::Placement where :
        { viewlines::Placement::NearTop, viewlines::Placement::NearBottom }) {
        if (place)
            break;
        viewlines::scrollTo(view, words, viewlines::visibleHeight(view), where);
        place = placement::clearOf(wordsOnScreen(), reader, frame, available);
    }
    // A screen too small for both, as a small laptop's with large text: the search window
    // gives up height, as little as it must and no more than leaves a few hits in view,
    // below the words near the top of the view.
    if (!place) {
        viewlines::scrollTo(
            view, words, viewlines::visibleHeight(view), viewlines::Placement::NearTop);
        const int frameHeight = frame.height() - m_dialog->height();
        const int least = m_dialog->minimumSizeHint().height() + frameHeight;
        for (int height = frame.height() - SearchShrinkStep; !place && height >= least;
             height -= SearchShrinkStep) {
            place = placement::clearOf(
                wordsOnScreen(), reader, QSize(frame.width(), height), available);
            if (place)
                m_dialog->resize(m_dialog->width(), height - frameHeight);
        }
    }
    if (place)
        m_dialog->move(*place);
}

#include "moc_SearchBook.cpp"
