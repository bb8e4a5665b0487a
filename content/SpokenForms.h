#pragma once

#include "Editions.h"

#include <QList>
#include <QString>
#include <QStringView>

// What a voice is given when a topic is read aloud. The book sets its figures as the
// Dietary Guidelines do ("5g", "140/90mmHg", "5%～10%"), which a speech engine spells out
// or misreads; a reader says them in words, in the words of the edition shown. The written
// text keeps its positions: a sentence names its place in the text, so that what is heard
// is what is highlighted.
namespace content {

struct SpokenSentence
{
    qsizetype from = 0; // the written sentence in the text given, in UTF-16 positions
    qsizetype to = 0; // exclusive
    QString spoken;

    friend bool operator==(const SpokenSentence &, const SpokenSentence &) = default;
};

// The sentences of text[from, to) as written, in order: each ends after 。！？；… (and
// the closing quotes or brackets that follow) or at a line's end, with the spaces and
// list marks around it left outside. A sentence nothing of which is heard is left out.
QList<SpokenSentence> spokenSentences(
    QStringView text, qsizetype from, qsizetype to, Edition edition);

// One piece of written text as a reader says it: a unit after a figure in words ("5g" is
// "5克"), a percentage and a blood pressure in words ("百分之五", "一百四十、九十"), a range
// with 到, signs in words, and marks and quotation marks silent. The rest is unchanged.
QString spokenForm(QStringView written, Edition edition);

} // namespace content
