#pragma once

#include <QStringView>

// The one way the reader finds words in a text: every occurrence, ignoring case, left to
// right and without overlap, as a reader counts them.
namespace content {

template <typename Visit> void forEachMatch(QStringView text, QStringView words, Visit &&visit)
{
    if (words.isEmpty())
        return;
    for (qsizetype at = text.indexOf(words, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(words, at + words.size(), Qt::CaseInsensitive))
        visit(at);
}

} // namespace content
