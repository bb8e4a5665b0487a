// What a reader of a reference book asks for beyond turning pages: find in the open
// topic, search the whole book, larger or smaller text. None of it shows until asked
// for, and none of it is kept after the run.

#include "BookSearchDialog.h"
#include "FindBar.h"
#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "TextZoom.h"
#include "Unit1.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

using namespace Qt::Literals::StringLiterals;

void TForm1::installReadingAids()
{
    m_zoom = new TextZoom(ui->Memo1);

    const auto shortcut = [this](const QKeySequence &keys, auto action) {
        auto *key = new QShortcut(keys, this);
        connect(key, &QShortcut::activated, this, [action] { shell::runHandler(action); });
    };
    const auto toText = [this] { ui->PageControl1->setCurrentWidget(ui->TabSheet1); };

    shortcut(QKeySequence::Find, [this, toText] {
        toText();
        findBar()->open();
    });
    shortcut(QKeySequence::FindNext, [this] { findBar()->findNext(); });
    shortcut(QKeySequence::FindPrevious, [this] { findBar()->findPrevious(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] { bookSearch()->open(); });
    shortcut(QKeySequence::ZoomIn, [this] { m_zoom->zoomIn(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { m_zoom->zoomIn(); });
    shortcut(QKeySequence::ZoomOut, [this] { m_zoom->zoomOut(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { m_zoom->reset(); });
}

// The bar and the dialog are built when first asked for, so that a reader who never
// searches does not pay for them at start.
FindBar *TForm1::findBar()
{
    if (!m_findBar)
        m_findBar = new FindBar(ui->Memo1);
    return m_findBar;
}

BookSearchDialog *TForm1::bookSearch()
{
    if (!m_bookSearch) {
        m_bookSearch = new BookSearchDialog(this);
        m_bookSearch->setEdition(m_edition);
        connect(m_bookSearch, &BookSearchDialog::hitChosen, this,
            [this](const content::BookHit &hit) { shell::runHandler([&] { showHit(hit); }); });
    }
    return m_bookSearch;
}

void TForm1::showHit(const content::BookHit &hit)
{
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);

    // Chosen as the reader would choose it: the list's selection changes and its own
    // handler fills the view. A topic already chosen is shown afresh only when the
    // reader has typed over it.
    if (selectedTopic() != hit.topic) {
        ui->ListBox1->setCurrentRow(hit.topic);
        ui->ListBox1->scrollToItem(ui->ListBox1->currentItem());
    } else if (ui->Memo1->document()->isModified()) {
        ListBox1Click();
    }

    const QTextDocument *document = ui->Memo1->document();
    const auto at = [document](const content::TextPlace &place) {
        return document->findBlockByNumber(place.line).position() + static_cast<int>(place.column);
    };
    QTextCursor words(ui->Memo1->document());
    words.setPosition(at(hit.from));
    words.setPosition(at(hit.to), QTextCursor::KeepAnchor);
    ui->Memo1->setTextCursor(words);
    ui->Memo1->centerCursor();
    keepClearOfSearch(words);
}

// The search window stays open for the next hit, so it must not hide this one: it moves
// aside, or where the screen has no room beside the text, the words move to the top of
// the view and the window below them.
void TForm1::keepClearOfSearch(const QTextCursor &hit)
{
    if (!m_bookSearch || !m_bookSearch->isVisible())
        return;
    const QScreen *screen = m_bookSearch->screen();
    const QRect available = screen->availableGeometry();
    const auto wordsOnScreen = [this, &hit] {
        QTextCursor start = hit;
        start.setPosition(hit.selectionStart());
        QTextCursor end = hit;
        end.setPosition(hit.selectionEnd());
        const QRect area = ui->Memo1->cursorRect(start).united(ui->Memo1->cursorRect(end));
        return QRect(ui->Memo1->viewport()->mapToGlobal(area.topLeft()), area.size());
    };
    const QRect frame = m_bookSearch->frameGeometry();
    if (!frame.intersects(wordsOnScreen()))
        return;
    std::optional<QPoint> place
        = placement::clearOf(wordsOnScreen(), frameGeometry(), frame.size(), available);
    if (!place) {
        QScrollBar *scroll = ui->Memo1->verticalScrollBar();
        scroll->setValue(ui->Memo1->document()->findBlock(hit.selectionStart()).blockNumber());
        place = placement::clearOf(wordsOnScreen(), frameGeometry(), frame.size(), available);
    }
    if (place)
        m_bookSearch->move(*place);
}
