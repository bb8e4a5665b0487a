/*
 * Searches every topic of the current edition for the typed words and lists each hit, drawn by the
 * hitrows delegate with the words in bold. Activating a row, or stepping to it with F3, Shift+F3
 * or the buttons, emits hitChosen with that hit. Each change of the words or of the edition reruns
 * search, which fills the list and m_found in the same order, so a row's number is its hit's index
 * in m_found, and choose depends on that.
 */
#include "BookSearchDialog.h"

#include "HandlerErrors.h"
#include "HitRows.h"
#include "ReadTopicText.h"
#include "TopicTable.h"
#include "WindowPlacement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The words as the status line repeats them: a long paste is cut short there.
constexpr qsizetype ShownWords = 16;

QString shortened(const QString &words)
{
    // Words of up to 16 characters show whole; a 20-character paste shows its first 16 and an
    // ellipsis.
    return words.size() <= ShownWords ? words : words.first(ShownWords) + u'…';
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the tool window with no minimise
// or maximise button.
BookSearchDialog::BookSearchDialog(QWidget *parent)
    : QDialog(parent,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_words(new QLineEdit(this))
    , m_hits(new QListWidget(this))
    , m_status(new QLabel(this))
    , m_previous(new QToolButton(this))
    , m_next(new QToolButton(this))
{
    setObjectName(u"BookSearch"_s);
    resize(460, 380);

    m_words->setObjectName(u"SearchText"_s);
    m_words->setClearButtonEnabled(true);
    m_hits->setObjectName(u"SearchHits"_s);
    m_hits->setUniformItemSizes(true);
    m_hits->setTextElideMode(Qt::ElideRight);
    m_hits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_hits->setItemDelegate(new hitrows::Delegate(m_hits));
    m_status->setObjectName(u"SearchStatus"_s);
    // An ignored horizontal policy keeps a long status text from widening the dialog.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_previous->setObjectName(u"SearchPrevious"_s);
    m_next->setObjectName(u"SearchNext"_s);
    for (QToolButton *button : { m_previous, m_next })
        button->setFocusPolicy(Qt::NoFocus);
    retranslate();

    auto *footer = new QHBoxLayout;
    footer->addWidget(m_status, 1);
    footer->addWidget(m_previous);
    footer->addWidget(m_next);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_words);
    column->addWidget(m_hits, 1);
    column->addLayout(footer);

    // Each keystroke searches the whole book again, and runHandler shows anything that search
    // throws.
    connect(m_words, &QLineEdit::textChanged, this,
        [this] { shell::runHandler([this] { search(); }); });
    connect(m_words, &QLineEdit::returnPressed, this, [this] {
        // Return hands the first hit to the list, so that a second Return activates it; with no
        // hits it does nothing.
        if (m_hits->count() > 0) {
            m_hits->setCurrentRow(0);
            m_hits->setFocus();
        }
    });
    connect(m_hits, &QListWidget::itemActivated, this,
        [this] { shell::runHandler([this] { choose(); }); });
    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(+1); });
}

// The window's texts in the language of the edition shown, set again when it changes.
void BookSearchDialog::retranslate()
{
    setWindowTitle(tr("全书搜索"));
    setAccessibleDescription(
        tr("在全书34个章节中查找文字，选择一条结果即可打开该章节并定位到找到的地方"));
    m_words->setPlaceholderText(tr("输入要在全书中查找的文字"));
    m_words->setAccessibleName(tr("搜索内容"));
    m_words->setAccessibleDescription(tr("输入文字后即列出全书中所有出现的地方"));
    m_hits->setAccessibleName(tr("搜索结果"));
    m_hits->setAccessibleDescription(
        tr("每条结果注明所在章节和前后文；回车或双击打开，F3 下一处，Shift+F3 上一处"));
    m_previous->setText(tr("上一处"));
    m_previous->setAccessibleDescription(tr("打开上一条结果（Shift+F3）"));
    m_next->setText(tr("下一处"));
    m_next->setAccessibleDescription(tr("打开下一条结果（F3）"));
    showStatus();
}

void BookSearchDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool BookSearchDialog::event(QEvent *event)
{
    // The reader's window keeps its shortcuts working while this tool window is active;
    // here F3 and Shift+F3 step through the hits instead of the find bar's matches.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key to keyPressEvent here rather than fire
        // the reader's window shortcut.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::FindNext) || key->matches(QKeySequence::FindPrevious)) {
            event->accept();
            return true;
        }
    }
    return QDialog::event(event);
}

void BookSearchDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::FindNext))
        step(+1);
    else if (event->matches(QKeySequence::FindPrevious))
        step(-1);
    else
        QDialog::keyPressEvent(event);
}

void BookSearchDialog::open()
{
    // First shown beside the reader's window where the screen has room, so that it hides
    // none of the text.
    if (!m_placed) {
        m_placed = true;
        // The reader's frame is passed as both rectangles; if clearOf finds no place, the dialog
        // stays where the window system puts it, and m_placed keeps later opens where the reader
        // left it.
        const QRect reader = parentWidget()->window()->frameGeometry();
        const QSize frame = frameGeometry().size();
        if (const auto place = placement::clearOf(
                reader, reader, frame, parentWidget()->screen()->availableGeometry()))
            move(*place);
    }
    show();
    raise();
    activateWindow();
    m_words->setFocus();
    m_words->selectAll();
}

void BookSearchDialog::step(int direction)
{
    const int count = m_hits->count();
    if (count == 0)
        return;
    const int row = m_hits->currentRow();
    m_hits->setCurrentRow(
        row < 0 ? (direction > 0 ? 0 : count - 1) : (row + direction + count) % count);
    shell::runHandler([this] { choose(); });
}

void BookSearchDialog::setEdition(content::Edition edition)
{
    m_edition = edition;
    search();
}

void BookSearchDialog::search()
{
    m_hits->clear();
    QString words = m_words->text().trimmed();
    // A line break pasted into the words matches a line break of the book.
    words.replace(u"\r\n"_s, u"\n"_s);
    words.replace(u'\r', u'\n');
    // \r\n is folded first so that the next steps do not double it: "a\rb" and "a\r\nb" both end
    // as "a\r\nb", the break the topic text is split on below.
    words.replace(u'\n', u"\r\n"_s);
    if (words.isEmpty()) {
        m_found.clear();
        m_status->clear();
        return;
    }
    // The book searched topic by topic, as the book search does, so that each topic's text
    // is at hand for its hits' rows. Each row shows whole in its tooltip.
    m_found.clear();
    const content::ResourceDirectory &resources = content::editionResources(m_edition);
    const QStringList entries = content::editionEntries(m_edition);
    // Hits are appended in topic order, one list row per hit, so row n of the list is m_found[n].
    for (int topic = 0; topic < content::TopicCount; ++topic) {
        const QString text = content::ReadTopicText(topic, resources);
        const QList<content::BookHit> hits = content::searchTopic(topic, text, words);
        if (hits.isEmpty())
            continue;
        // Split on the same \r\n, these are the lines that a hit's from and to line numbers index
        // in rowOf.
        const QStringList lines = text.split(u"\r\n"_s);
        for (const content::BookHit &hit : hits) {
            auto *item
                = new QListWidgetItem(u"%1：%2"_s.arg(entries.at(topic), hit.excerpt), m_hits);
            item->setToolTip(item->text());
            // RowRole holds topic, before, words and after as four strings; the delegate draws
            // anything of another shape as plain text.
            item->setData(
                hitrows::RowRole, hitrows::toData(hitrows::rowOf(hit, entries.at(topic), lines)));
        }
        m_found += hits;
    }
    showStatus();
}

void BookSearchDialog::showStatus()
{
    // The words are read again from the line edit, so retranslate can call this before any search
    // has run.
    const QString words = m_words->text().trimmed();
    if (words.isEmpty())
        m_status->clear();
    else if (m_found.isEmpty())
        m_status->setText(tr("全书中没有找到“%1”").arg(shortened(words)));
    else
        m_status->setText(tr("共 %1 处").arg(m_found.size()));
}

void BookSearchDialog::choose()
{
    const int row = m_hits->currentRow();
    // A current row of -1, or one beyond m_found, emits nothing.
    if (row >= 0 && row < m_found.size())
        emit hitChosen(m_found[row]);
}

#include "moc_BookSearchDialog.cpp"
