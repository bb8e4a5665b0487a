/*
 * Reads the topic table's entries as chapters or sections. An entry whose text before its first
 * dot parses as a positive integer is a chapter, titled "第N章" followed by the rest of the entry. A
 * chapter's sections are the entries after it, up to the next chapter or the table's end.
 */
#include "TopicTable.h"

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

// The book has four chapters; a fifth would need its numeral here.
constexpr std::array<QChar, 4> ChineseNumerals { u'一', u'二', u'三', u'四' };

// Gives 0 when the entry has no dot, starts with one, or has a non-numeric head; for example,
// "2.Foo" gives 2.
int chapterNumber(QStringView entry)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot <= 0)
        return 0;
    bool ok = false;
    const int number = entry.first(dot).toInt(&ok);
    return ok ? number : 0;
}

} // namespace

bool isChapter(int index)
{
    return chapterNumber(TopicEntries.at(static_cast<std::size_t>(index))) > 0;
}

QString topicTitle(int index)
{
    const QStringView entry = TopicEntries.at(static_cast<std::size_t>(index));
    const int number = chapterNumber(entry);
    if (number == 0)
        return entry.toString();
    const QStringView name = entry.sliced(entry.indexOf(u'.') + 1);
    return u"第"_s + ChineseNumerals.at(static_cast<std::size_t>(number - 1)) + u"章"_s
        + name.toString();
}

QList<int> chapterSections(int chapterIndex)
{
    QList<int> sections;
    // If chapters stand at 0 and 5, chapter 0's sections are entries 1 to 4.
    for (int index = chapterIndex + 1; index < TopicCount && !isChapter(index); ++index)
        sections.append(index);
    return sections;
}

} // namespace content
