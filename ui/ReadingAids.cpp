// What a reader of a reference book asks for beyond turning pages: find in the open
// topic, search the whole book, larger or smaller text. None of it shows until asked
// for, and none of it is kept after the run.

#include "BookSearchDialog.h"
#include "FindBar.h"
#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "TextZoom.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QShortcut>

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
        connect(m_bookSearch, &BookSearchDialog::hitChosen, this,
            [this](int topic, qsizetype position, qsizetype length) {
                shell::runHandler([&] { showHit(topic, position, length); });
            });
    }
    return m_bookSearch;
}

void TForm1::showHit(int topic, qsizetype position, qsizetype length)
{
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    const QString text = content::ReadTopicText(topic);

    // Chosen as the reader would choose it: the list's selection changes and its own
    // handler fills the view. A topic already chosen is shown afresh only when the
    // reader has typed over it.
    if (selectedTopic() != topic) {
        ui->ListBox1->setCurrentRow(topic);
        ui->ListBox1->scrollToItem(ui->ListBox1->currentItem());
    } else if (ui->Memo1->toPlainText() != QString(text).replace(u"\r\n"_s, u"\n"_s)) {
        ListBox1Click();
    }

    // The view keeps one character for each CR LF of the topic's text.
    const auto breaksBefore = text.first(position).count(u"\r\n"_s);
    QTextCursor hit(ui->Memo1->document());
    hit.setPosition(static_cast<int>(position - breaksBefore));
    hit.setPosition(static_cast<int>(position - breaksBefore + length), QTextCursor::KeepAnchor);
    ui->Memo1->setTextCursor(hit);
    ui->Memo1->centerCursor();
}
