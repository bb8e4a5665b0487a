#include "FindBar.h"

#include "ViewLines.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Typing into a large text shows each keystroke at once; the count follows when the
// typing pauses.
constexpr int RecountDelay = 150;

} // namespace

FindBar::FindBar(QPlainTextEdit *view)
    : QFrame(view)
    , m_view(view)
    , m_words(new QLineEdit(this))
    , m_count(new QLabel(this))
    , m_previous(new QToolButton(this))
    , m_next(new QToolButton(this))
    , m_close(new QToolButton(this))
    , m_recount(new QTimer(this))
{
    setObjectName(u"FindBar"_s);
    setAutoFillBackground(true);

    m_words->setObjectName(u"FindText"_s);
    m_words->setClearButtonEnabled(true);
    m_count->setObjectName(u"FindCount"_s);
    m_count->setMinimumWidth(110);
    m_previous->setObjectName(u"FindPrevious"_s);
    m_next->setObjectName(u"FindNext"_s);
    m_close->setObjectName(u"FindClose"_s);
    for (QToolButton *button : { m_previous, m_next, m_close })
        button->setFocusPolicy(Qt::NoFocus);
    retranslate();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(m_words, 1);
    row->addWidget(m_count);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addWidget(m_close);

    m_recount->setSingleShot(true);
    m_recount->setInterval(RecountDelay);
    connect(m_recount, &QTimer::timeout, this, [this] {
        search();
        highlightInView();
        showCount();
    });

    connect(m_words, &QLineEdit::textEdited, this, &FindBar::wordsEdited);
    connect(m_previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(m_close, &QToolButton::clicked, this, &FindBar::dismiss);
    connect(m_view, &QPlainTextEdit::textChanged, this, &FindBar::textChanged);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible())
            highlightInView();
    });
    m_view->installEventFilter(this);
    hide();
}

void FindBar::open()
{
    // The bar covers the view's last lines; the view may then scroll on past its end, so
    // that no line has to stay under the bar.
    m_view->setCenterOnScroll(true);
    placeOverView();
    show();
    viewlines::setCoveredBelow(m_view, height());
    raise();
    m_words->setFocus();
    m_words->selectAll();
    if (m_stale)
        search();
    highlightInView();
    showCount();
}

void FindBar::dismiss()
{
    hide();
    viewlines::setCoveredBelow(m_view, 0);
    m_recount->stop();
    viewlines::setHighlights(m_view, viewlines::Layer::Found, {});
    m_view->setCenterOnScroll(false);
    m_view->setFocus();
}

void FindBar::findNext()
{
    step(+1);
}

void FindBar::findPrevious()
{
    step(-1);
}

QString FindBar::countText() const
{
    return m_count->text();
}

// The bar's texts in the language of the edition shown, set again when it changes.
void FindBar::retranslate()
{
    setAccessibleName(tr("查找栏"));
    setAccessibleDescription(tr("在当前显示的正文中查找文字"));
    m_words->setPlaceholderText(tr("在本节中查找"));
    m_words->setAccessibleName(tr("查找内容"));
    m_count->setAccessibleDescription(tr("查找结果"));
    m_previous->setText(tr("上一处"));
    m_previous->setAccessibleDescription(tr("跳到上一处匹配（Shift+F3）"));
    m_next->setText(tr("下一处"));
    m_next->setAccessibleDescription(tr("跳到下一处匹配（F3）"));
    m_close->setText(tr("关闭"));
    m_close->setAccessibleName(tr("关闭查找栏"));
    m_close->setAccessibleDescription(tr("关闭查找栏（Esc）"));
    showCount();
}

void FindBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize && isVisible()) {
        placeOverView();
        highlightInView();
    }
    // Esc closes the bar from the text as from the bar itself; with the bar closed the
    // view keeps the key.
    if (watched == m_view && event->type() == QEvent::KeyPress && isVisible()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        dismiss();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        step(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : +1);
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

// The reader's words, with any line break pasted into them written as the view writes
// one, so that a search may cross from one paragraph into the next.
QString FindBar::words() const
{
    QString words = m_words->text();
    words.replace(u"\r\n"_s, u"\n"_s);
    words.replace(u'\r', u'\n');
    words.replace(QChar::ParagraphSeparator, u'\n');
    return words;
}

// The reader's own search: the first match from the caret on becomes the current one.
void FindBar::wordsEdited()
{
    search();
    m_matches.startFrom(m_view->textCursor().selectionStart());
    if (m_matches.current() >= 0) {
        selectCurrent();
    } else {
        // Nothing stays selected that would look like a match.
        QTextCursor cursor = m_view->textCursor();
        cursor.setPosition(cursor.selectionStart());
        m_view->setTextCursor(cursor);
    }
    highlightInView();
    showCount();
}

// The text changed under the bar: what was found no longer holds, but the caret and the
// view are the reader's.
void FindBar::textChanged()
{
    m_stale = true;
    m_matches.forgetCurrent();
    if (!isVisible())
        return;
    viewlines::setHighlights(m_view, viewlines::Layer::Found, {});
    m_recount->start();
}

void FindBar::search()
{
    m_matches.search(m_view, words());
    m_stale = false;
    m_recount->stop();
}

void FindBar::step(int direction)
{
    if (m_stale)
        search();
    if (m_matches.isEmpty()) {
        showCount();
        return;
    }
    // With nothing current since the text changed, it goes on from where the reader is.
    m_matches.step(direction, m_view->textCursor().selectionStart());
    selectCurrent();
    if (isVisible())
        highlightInView();
    showCount();
}

void FindBar::selectCurrent()
{
    const QTextCursor match = m_matches.currentMatch(m_view->document());
    m_view->setTextCursor(match);
    viewlines::scrollTo(
        m_view, match, viewlines::visibleHeight(m_view), viewlines::Placement::Centred);
    emit matchSelected();
}

void FindBar::highlightInView()
{
    viewlines::setHighlights(m_view, viewlines::Layer::Found, m_matches.highlightsInView(m_view));
}

void FindBar::showCount()
{
    QString count;
    if (m_words->text().isEmpty())
        count.clear();
    else if (m_matches.isEmpty())
        count = tr("没有找到");
    else if (m_matches.current() >= 0)
        count = tr("第 %1 / %2 处").arg(m_matches.current() + 1).arg(m_matches.size());
    else
        count = tr("共 %1 处").arg(m_matches.size());
    m_count->setText(count);
    // A screen reader speaks a change in the description of what has focus: the count
    // reaches the reader while typing.
    m_words->setAccessibleDescription(count.isEmpty()
            ? tr("输入要在本节中查找的文字；回车查找下一处，Shift+回车查找上一处")
            : count);
}

void FindBar::placeOverView()
{
    const QRect area = m_view->viewport()->geometry();
    const int height = sizeHint().height();
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    if (isVisible())
        viewlines::setCoveredBelow(m_view, height);
}

#include "moc_FindBar.cpp"
