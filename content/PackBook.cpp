// Build step: packs the book's 34 sources into the files the program embeds.
//   pack-book <book folder> <output folder>
// Writes RESOURCE_1 … RESOURCE_34 when every source keeps the book's form; otherwise
// names each fault as "file:line: message" and writes nothing.

#include "BookPacker.h"
#include "TopicTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: pack-book <book folder> <output folder>\n";
        return 2;
    }
    const QDir book(args[1]);
    const QDir output(args[2]);

    QList<QByteArray> packed;
    QList<content::PackError> errors;
    for (int index = 0; index < content::TopicCount; ++index) {
        const QString path = book.filePath(content::topicSourceName(index));
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            errors.append({ path, 1,
                u"missing topic %1 \u201C%2\u201D: %3"_s.arg(index + 1)
                    .arg(content::TopicEntries.at(static_cast<std::size_t>(index)))
                    .arg(source.errorString()) });
            continue;
        }
        content::PackedTopic topic = content::packTopic(index, path, source.readAll());
        errors += topic.errors;
        packed.append(std::move(topic.bytes));
    }

    for (const content::PackError &error : errors)
        err << error.toString() << '\n';
    if (!errors.isEmpty())
        return 1;

    if (!output.mkpath(u"."_s)) {
        err << output.path() << ": cannot create the output folder\n";
        return 1;
    }
    for (int index = 0; index < content::TopicCount; ++index) {
        QSaveFile file(output.filePath(u"RESOURCE_%1"_s.arg(index + 1)));
        if (!file.open(QIODevice::WriteOnly) || file.write(packed[index]) != packed[index].size()
            || !file.commit()) {
            err << file.fileName() << ": " << file.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}
