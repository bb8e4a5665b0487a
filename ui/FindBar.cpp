#include "FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor MatchColour(0xFF, 0xE8, 0x8C);
const QColor CurrentColour(0xF0, 0xA8, 0x3C);

} // namespace

FindBar::FindBar(QPlainTextEdit *view)
    : QFrame(view)
    , m_view(view)
    , m_words(new QLineEdit(this))
    , m_count(new QLabel(this))
    , m_previous(new QToolButton(this))
    , m_next(new QToolButton(this))
    , m_close(new QToolButton(this))
{
    setObjectName(u"FindBar"_s);
    setAccessibleName(u"查找栏"_s);
    setAccessibleDescription(u"在当前显示的正文中查找文字"_s);
    setAutoFillBackground(true);

    m_words->setObjectName(u"FindText"_s);
    m_words->setPlaceholderText(u"在本节中查找"_s);
    m_words->setClearButtonEnabled(true);
    m_words->setAccessibleName(u"查找内容"_s);
    m_words->setAccessibleDescription(
        u"输入要在本节中查找的文字；回车查找下一处，Shift+回车查找上一处"_s);
    m_count->setObjectName(u"FindCount"_s);
    m_count->setMinimumWidth(110);
    m_count->setAccessibleName(u"查找结果"_s);
    m_previous->setObjectName(u"FindPrevious"_s);
    m_previous->setText(u"上一处"_s);
    m_previous->setAccessibleName(u"上一处"_s);
    m_previous->setAccessibleDescription(u"跳到上一处匹配（Shift+F3）"_s);
    m_next->setObjectName(u"FindNext"_s);
    m_next->setText(u"下一处"_s);
    m_next->setAccessibleName(u"下一处"_s);
    m_next->setAccessibleDescription(u"跳到下一处匹配（F3）"_s);
    m_close->setObjectName(u"FindClose"_s);
    m_close->setText(u"关闭"_s);
    m_close->setAccessibleName(u"关闭查找栏"_s);
    m_close->setAccessibleDescription(u"关闭查找栏（Esc）"_s);
    for (QToolButton *button : { m_previous, m_next, m_close })
        button->setFocusPolicy(Qt::NoFocus);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 3, 6, 3);
    row->addWidget(m_words, 1);
    row->addWidget(m_count);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addWidget(m_close);

    connect(m_words, &QLineEdit::textChanged, this, &FindBar::search);
    connect(m_previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(m_close, &QToolButton::clicked, this, &FindBar::dismiss);
    // A new topic or the reader's own typing changes what there is to find.
    connect(m_view, &QPlainTextEdit::textChanged, this, [this] {
        if (isVisible())
            search();
    });
    m_view->installEventFilter(this);
    hide();
}

void FindBar::open()
{
    placeOverView();
    show();
    raise();
    m_words->setFocus();
    m_words->selectAll();
    search();
}

void FindBar::dismiss()
{
    hide();
    m_view->setExtraSelections({});
    m_view->setFocus();
}

void FindBar::findNext()
{
    if (m_matches.isEmpty())
        return;
    m_current = (m_current + 1) % m_matches.size();
    showCurrent();
}

void FindBar::findPrevious()
{
    if (m_matches.isEmpty())
        return;
    m_current = (m_current + m_matches.size() - 1) % m_matches.size();
    showCurrent();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize && isVisible())
        placeOverView();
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
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            findPrevious();
        else
            findNext();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void FindBar::search()
{
    const QString words = m_words->text();
    const QString text = m_view->toPlainText();
    m_matches.clear();
    if (!words.isEmpty()) {
        for (qsizetype at = text.indexOf(words, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(words, at + words.size(), Qt::CaseInsensitive))
            m_matches.append(at);
    }

    // Start from the first match at or after the reader's place in the text.
    const qsizetype from = m_view->textCursor().selectionStart();
    const auto first = std::ranges::lower_bound(m_matches, from);
    m_current
        = m_matches.isEmpty() ? -1 : (first == m_matches.end() ? 0 : first - m_matches.begin());
    showCurrent();
}

void FindBar::showCurrent()
{
    const qsizetype length = m_words->text().size();
    QList<QTextEdit::ExtraSelection> highlights;
    highlights.reserve(m_matches.size());
    for (qsizetype i = 0; i < m_matches.size(); ++i) {
        QTextEdit::ExtraSelection highlight;
        highlight.cursor = QTextCursor(m_view->document());
        highlight.cursor.setPosition(static_cast<int>(m_matches[i]));
        highlight.cursor.setPosition(
            static_cast<int>(m_matches[i] + length), QTextCursor::KeepAnchor);
        highlight.format.setBackground(i == m_current ? CurrentColour : MatchColour);
        highlights.append(highlight);
    }
    m_view->setExtraSelections(highlights);

    if (m_words->text().isEmpty()) {
        m_count->clear();
    } else if (m_matches.isEmpty()) {
        m_count->setText(u"没有找到"_s);
        // Nothing stays selected that would look like a match.
        QTextCursor cursor = m_view->textCursor();
        cursor.clearSelection();
        m_view->setTextCursor(cursor);
    } else {
        m_count->setText(u"第 %1 / %2 处"_s.arg(m_current + 1).arg(m_matches.size()));
        QTextCursor cursor(m_view->document());
        cursor.setPosition(static_cast<int>(m_matches[m_current]));
        cursor.setPosition(
            static_cast<int>(m_matches[m_current] + length), QTextCursor::KeepAnchor);
        m_view->setTextCursor(cursor);
        m_view->centerCursor();
    }
}

void FindBar::placeOverView()
{
    const QRect area = m_view->viewport()->geometry();
    const int height = sizeHint().height();
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}
