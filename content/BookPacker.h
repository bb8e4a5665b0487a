#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Turns the book's readable sources into the packed form the program embeds, and refuses
// a source that breaks that form.
//
// A source is UTF-8: the title on the first line, then one paragraph per line, an empty
// line for an empty line. Packed, it is code page 936 without a byte-order mark or any
// line break: the title, then for each later line "<br>" and a two-ideographic-space
// indent before the line, and "<br><br>" at the end.
namespace content {

struct PackError
{
    QString fileName;
    int line = 0;
    QString message;

    QString toString() const;
};

struct PackedTopic
{
    QByteArray bytes;
    QList<PackError> errors;
    // The source's lines as read, line 1 being the title, for the checks that go beyond
    // the form.
    QList<QString> lines;
};

// What one edition of the book keeps to: its topics' titles in list order, and its code
// page. The first edition keeps to code page 936; an edition in Traditional characters
// may need GB18030's four-byte codes for characters that code page 936 lacks.
struct EditionForm
{
    QStringList titles;
    bool fourByteCodes = false;
};

const EditionForm &firstEdition();

PackedTopic packTopic(int index, const QString &fileName, QByteArrayView source,
    const EditionForm &edition = firstEdition());

// The source file of a topic inside the book's folder: "01.txt" to "34.txt".
QString topicSourceName(int index);

} // namespace content
