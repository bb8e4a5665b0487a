#pragma once

#include "ResourceDirectory.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace content {

// One place where a search found its words: the topic's list index, where the match lies
// in the topic's display text (as ReadTopicText returns it) and a short excerpt of the
// line around it.
struct BookHit
{
    int topic = -1;
    qsizetype position = 0;
    qsizetype length = 0;
    QString excerpt;
};

// Every occurrence of the words in the whole book, ignoring case, topic by topic in list
// order. Reads each topic through ReadTopicText, so that what is found is what is shown.
QList<BookHit> searchBook(QStringView words, const ResourceDirectory &resources = bookResources());

} // namespace content
