#include "BookSearch.h"

#include "ReadTopicText.h"
#include "TextSearch.h"
#include "TopicTable.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

constexpr qsizetype ExcerptContext = 18;
constexpr QStringView LineBreak = u"\r\n";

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

    // One line of the list: a break inside the match and the indent after it become one
    // space.
    static const QRegularExpression breakAndIndent(u"\r\n\u3000*"_s);
    QString excerpt = text.sliced(start, end - start).toString();
    excerpt.replace(breakAndIndent, u" "_s);
    excerpt = excerpt.trimmed();
    while (excerpt.startsWith(u'\u3000'))
        excerpt.remove(0, 1);
    if (start > 0 && !isBreak(text[start - 1]))
        excerpt.prepend(u'…');
    if (end < text.size() && !isBreak(text[end]))
        excerpt.append(u'…');
    return excerpt;
}

// Turns positions in a text into lines and columns, walking forward only: the matches
// come in order.
class PlaceFinder
{
public:
    explicit PlaceFinder(QStringView text)
        : m_text(text)
    { }

    TextPlace placeOf(qsizetype position)
    {
        for (qsizetype at = m_text.indexOf(LineBreak, m_scanned); at >= 0 && at < position;
             at = m_text.indexOf(LineBreak, m_scanned)) {
            ++m_line;
            m_lineStart = at + LineBreak.size();
            m_scanned = m_lineStart;
        }
        m_scanned = std::max(m_scanned, m_lineStart);
        return { m_line, position - m_lineStart };
    }

private:
    QStringView m_text;
    int m_line = 0;
    qsizetype m_lineStart = 0;
    qsizetype m_scanned = 0;
};

} // namespace

QList<BookHit> searchTopic(int topic, QStringView text, QStringView words)
{
    QList<BookHit> hits;
    PlaceFinder places(text);
    forEachMatch(text, words, [&](qsizetype at) {
        const TextPlace from = places.placeOf(at);
        const TextPlace to = places.placeOf(at + words.size());
        hits.append({ topic, from, to, excerptAround(text, at, words.size()) });
    });
    return hits;
}

QList<BookHit> searchBook(QStringView words, const ResourceDirectory &resources)
{
    QList<BookHit> hits;
    if (words.isEmpty())
        return hits;
    for (int topic = 0; topic < TopicCount; ++topic)
        hits += searchTopic(topic, ReadTopicText(topic, resources), words);
    return hits;
}

} // namespace content
