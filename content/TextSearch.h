#pragma once

#include "Editions.h"

#include <QStringView>

// The one way the reader finds words in a text: every occurrence, ignoring case and
// whether either is written in Simplified or Traditional characters, left to right and
// without overlap, as a reader counts them.
namespace content {

template <typename Visit> void forEachMatch(QStringView text, QStringView words, Visit &&visit)
{
    if (words.isEmpty())
        return;
    const QString foldedText = foldScripts(text.toString());
    const QString foldedWords = foldScripts(words.toString());
    for (qsizetype at = foldedText.indexOf(foldedWords, 0, Qt::CaseInsensitive); at >= 0;
         at = foldedText.indexOf(foldedWords, at + foldedWords.size(), Qt::CaseInsensitive))
        visit(at);
}

} // namespace content
