#include "BookSearch.h"

#include "ReadTopicText.h"
#include "TopicTable.h"

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

constexpr qsizetype ExcerptContext = 18;

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The match with some text on each side, kept within its own line and stripped of the
// paragraph indent; "…" marks where the line goes on.
QString excerptAround(QStringView text, qsizetype position, qsizetype length)
{
    qsizetype start = position;
    while (start > 0 && position - start < ExcerptContext && !isBreak(text[start - 1]))
        --start;
    qsizetype end = position + length;
    while (end < text.size() && end - position - length < ExcerptContext && !isBreak(text[end]))
        ++end;

    QString excerpt = text.sliced(start, end - start).toString().trimmed();
    while (excerpt.startsWith(u'\u3000'))
        excerpt.remove(0, 1);
    if (start > 0 && !isBreak(text[start - 1]))
        excerpt.prepend(u'…');
    if (end < text.size() && !isBreak(text[end]))
        excerpt.append(u'…');
    return excerpt;
}

} // namespace

QList<BookHit> searchBook(QStringView words, const ResourceDirectory &resources)
{
    QList<BookHit> hits;
    if (words.isEmpty())
        return hits;
    for (int topic = 0; topic < TopicCount; ++topic) {
        const QString text = ReadTopicText(topic, resources);
        for (qsizetype at = text.indexOf(words, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(words, at + words.size(), Qt::CaseInsensitive))
            hits.append({ topic, at, words.size(), excerptAround(text, at, words.size()) });
    }
    return hits;
}

} // namespace content
