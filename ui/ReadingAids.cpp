// What a reader of a reference book asks for beyond turning pages: find in the open
// topic, search the whole book, larger or smaller text. None of it shows until asked
// for, and none of it is kept after the run.

#include "BookSearchDialog.h"
#include "FindBar.h"
#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "TextZoom.h"
#include "Unit1.h"
#include "ViewLines.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The status bar's notice follows the size the reader chose for the text, in proportion
// from its own, as far as the bar has room for its words; never smaller than the window's
// definition sets it.
void fitNoticeToZoom(QLabel *notice, int smallest, int textSize, int usualTextSize)
{
    const QRect room = notice->contentsRect();
    int size = std::max(smallest, (smallest * textSize + usualTextSize / 2) / usualTextSize);
    for (QFont font = notice->font(); size > smallest; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.height() <= room.height()
            && metrics.horizontalAdvance(notice->text()) <= room.width())
            break;
    }
    if (notice->font().pixelSize() != size)
        notice->setStyleSheet(u"#StatusNotice { font-size: %1px; }"_s.arg(size));
}

// How much height the search window gives up at a time when the screen has no room for it.
constexpr int SearchShrinkStep = 8;

// The part of the text view the reader sees, from its top: the find bar, when open, lies
// over its bottom.
int visibleText(const QPlainTextEdit *view, const FindBar *bar)
{
    return viewlines::visibleHeight(view, bar ? bar->coveredHeight() : 0);
}

} // namespace

void TForm1::installReadingAids()
{
    m_zoom = new TextZoom(ui->Memo1);

    // Every change of zoom lays the text out anew, however it came: keys, wheel or reset.
    auto *notice = ui->StatusBar1->findChild<QLabel *>(u"StatusNotice"_s);
    notice->ensurePolished();
    const int smallest = notice->font().pixelSize();
    connect(ui->Memo1->document()->documentLayout(), &QAbstractTextDocumentLayout::update, notice,
        [this, notice, smallest] {
            fitNoticeToZoom(notice, smallest, m_zoom->pixelSize(), ui->Memo1->font().pixelSize());
        });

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
    if (!m_findBar) {
        m_findBar = new FindBar(ui->Memo1);
        // A match in the topic may no more hide under the search window than a hit.
        connect(m_findBar, &FindBar::matchSelected, this,
            [this] { keepClearOfSearch(ui->Memo1->textCursor()); });
    }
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
    viewlines::scrollTo(
        ui->Memo1, words, visibleText(ui->Memo1, m_findBar), viewlines::Placement::Centred);
    keepClearOfSearch(words);
}

// The search window stays open for the next hit, so it must not hide this one nor the
// line before it: it moves aside, or where the screen has no room beside the text, the
// words move near the top or the bottom of the view and the window below or above them.
void TForm1::keepClearOfSearch(const QTextCursor &hit)
{
    if (!m_bookSearch || !m_bookSearch->isVisible())
        return;
    const QRect available = m_bookSearch->screen()->availableGeometry();
    const auto wordsOnScreen = [this, &hit] {
        const QRect lines = viewlines::selectionLines(ui->Memo1, hit, true);
        return QRect(ui->Memo1->viewport()->mapToGlobal(lines.topLeft()), lines.size());
    };
    const QSize frame = m_bookSearch->frameGeometry().size();
    if (!m_bookSearch->frameGeometry().intersects(wordsOnScreen()))
        return;
    std::optional<QPoint> place
        = placement::clearOf(wordsOnScreen(), frameGeometry(), frame, available);
    for (const viewlines::Placement where :
        { viewlines::Placement::NearTop, viewlines::Placement::NearBottom }) {
        if (place)
            break;
        viewlines::scrollTo(ui->Memo1, hit, visibleText(ui->Memo1, m_findBar), where);
        place = placement::clearOf(wordsOnScreen(), frameGeometry(), frame, available);
    }
    // A screen too small for both, as a small laptop's with large text: the search window
    // gives up height, as little as it must and no more than leaves a few hits in view,
    // below the words near the top of the view.
    if (!place) {
        viewlines::scrollTo(
            ui->Memo1, hit, visibleText(ui->Memo1, m_findBar), viewlines::Placement::NearTop);
        const int frameHeight = frame.height() - m_bookSearch->height();
        const int least = m_bookSearch->minimumSizeHint().height() + frameHeight;
        for (int height = frame.height() - SearchShrinkStep; !place && height >= least;
             height -= SearchShrinkStep) {
            place = placement::clearOf(
                wordsOnScreen(), frameGeometry(), QSize(frame.width(), height), available);
            if (place)
                m_bookSearch->resize(m_bookSearch->width(), height - frameHeight);
        }
    }
    if (place)
        m_bookSearch->move(*place);
}
