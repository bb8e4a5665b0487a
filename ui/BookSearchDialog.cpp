#include "BookSearchDialog.h"

#include "BookSearch.h"
#include "HandlerErrors.h"
#include "TopicTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

enum HitRole { TopicRole = Qt::UserRole, PositionRole, LengthRole };

} // namespace

BookSearchDialog::BookSearchDialog(QWidget *parent)
    : QDialog(parent)
    , m_words(new QLineEdit(this))
    , m_hits(new QListWidget(this))
    , m_status(new QLabel(this))
{
    setObjectName(u"BookSearch"_s);
    setWindowTitle(u"全书搜索"_s);
    setAccessibleName(u"全书搜索"_s);
    setAccessibleDescription(
        u"在全书34个章节中查找文字，选择一条结果即可打开该章节并定位到找到的地方"_s);
    resize(520, 420);

    m_words->setObjectName(u"SearchText"_s);
    m_words->setPlaceholderText(u"输入要在全书中查找的文字"_s);
    m_words->setClearButtonEnabled(true);
    m_words->setAccessibleName(u"搜索内容"_s);
    m_words->setAccessibleDescription(u"输入文字后即列出全书中所有出现的地方"_s);
    m_hits->setObjectName(u"SearchHits"_s);
    m_hits->setAccessibleName(u"搜索结果"_s);
    m_hits->setAccessibleDescription(u"每条结果注明所在章节和前后文；回车或双击打开"_s);
    m_hits->setUniformItemSizes(true);
    m_status->setObjectName(u"SearchStatus"_s);
    m_status->setAccessibleName(u"搜索统计"_s);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_words);
    column->addWidget(m_hits, 1);
    column->addWidget(m_status);

    connect(m_words, &QLineEdit::textChanged, this,
        [this] { shell::runHandler([this] { search(); }); });
    connect(m_words, &QLineEdit::returnPressed, this, [this] {
        if (m_hits->count() > 0) {
            m_hits->setCurrentRow(0);
            m_hits->setFocus();
        }
    });
    connect(m_hits, &QListWidget::itemActivated, this,
        [this] { shell::runHandler([this] { choose(); }); });
}

void BookSearchDialog::open()
{
    show();
    raise();
    activateWindow();
    m_words->setFocus();
    m_words->selectAll();
}

void BookSearchDialog::search()
{
    m_hits->clear();
    const QString words = m_words->text().trimmed();
    if (words.isEmpty()) {
        m_status->clear();
        return;
    }
    const QList<content::BookHit> hits = content::searchBook(words);
    for (const content::BookHit &hit : hits) {
        const QString topic = content::TopicEntries[static_cast<std::size_t>(hit.topic)].toString();
        auto *item = new QListWidgetItem(u"%1：%2"_s.arg(topic, hit.excerpt), m_hits);
        item->setData(TopicRole, hit.topic);
        item->setData(PositionRole, hit.position);
        item->setData(LengthRole, hit.length);
    }
    m_status->setText(
        hits.isEmpty() ? u"全书中没有找到“%1”"_s.arg(words) : u"共 %1 处"_s.arg(hits.size()));
}

void BookSearchDialog::choose()
{
    const QListWidgetItem *item = m_hits->currentItem();
    if (!item)
        return;
    emit hitChosen(item->data(TopicRole).toInt(), item->data(PositionRole).value<qsizetype>(),
        item->data(LengthRole).value<qsizetype>());
}
