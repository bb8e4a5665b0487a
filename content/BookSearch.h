#pragma once

#include "ResourceDirectory.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace content {

// A place in a topic's display text as a text view holds it: the line (each CR LF of the
// text ends one) and the column within that line.
struct TextPlace
{
    int line = 0;
    qsizetype column = 0;

    friend bool operator==(const TextPlace &, const TextPlace &) = default;
};

// One place where a search found its words: the topic's list index, where the match
// starts and ends, and a short excerpt of the line around it.
struct BookHit
{
    int topic = -1;
    TextPlace from;
    TextPlace to;
    QString excerpt;
};

// Every occurrence of the words in one topic's display text.
QList<BookHit> searchTopic(int topic, QStringView text, QStringView words);

// Every occurrence of the words in the whole book, ignoring case, topic by topic in list
// order. Reads each topic through ReadTopicText, so that what is found is what is shown.
QList<BookHit> searchBook(QStringView words, const ResourceDirectory &resources = bookResources());

} // namespace content
