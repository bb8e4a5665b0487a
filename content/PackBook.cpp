// Build step: packs the book's 34 sources into the files the program embeds.
//   pack-book <book folder> <style folder> <output folder>
// Writes RESOURCE_1 … RESOURCE_34 when every source keeps the book's form and its house
// style; otherwise names each fault as "file:line: message" and writes nothing.
//   pack-book <book folder> <style folder>
// Checks only, and prints each topic's packed size against its first edition's: what an
// editor runs while writing.

#include "BookPacker.h"
#include "HouseStyle.h"
#include "TopicTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace {

void printSizes(QTextStream &out, const QList<QByteArray> &packed)
{
    for (int index = 0; index < content::TopicCount; ++index) {
        const auto size = packed[index].size();
        const int floor = content::FirstEditionBytes.at(static_cast<std::size_t>(index));
        const bool section = !content::isChapter(index);
        out << content::topicSourceName(index) << '\t' << size << '\t'
            << (section ? u"%1 first edition%2"_s.arg(floor).arg(
                    size < floor ? u", %1 short"_s.arg(floor - size) : QString())
                        : u"chapter"_s)
            << '\t' << content::TopicEntries.at(static_cast<std::size_t>(index)) << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        err << "usage: pack-book <book folder> <style folder> [<output folder>]\n";
        return 2;
    }
    const QDir book(args[1]);

    QList<content::PackError> errors;
    const content::HouseStyle style = content::HouseStyle::load(args[2], errors);

    QList<QByteArray> packed;
    QList<content::TopicSource> sources;
    for (int index = 0; index < content::TopicCount; ++index) {
        const QString path = book.filePath(content::topicSourceName(index));
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            errors.append({ path, 1,
                u"missing topic %1 \u201C%2\u201D: %3"_s.arg(index + 1)
                    .arg(content::TopicEntries.at(static_cast<std::size_t>(index)))
                    .arg(source.errorString()) });
            packed.append(QByteArray());
            continue;
        }
        content::PackedTopic topic = content::packTopic(index, path, source.readAll());
        errors += topic.errors;
        sources.append({ path, std::move(topic.lines), index });
        errors += content::checkHouseStyle(sources.last(), style);
        packed.append(std::move(topic.bytes));
    }
    errors += content::checkRepeatedSentences(sources, style);

    for (const content::PackError &error : errors)
        err << error.toString() << '\n';

    if (args.size() == 3) {
        QTextStream out(stdout);
        printSizes(out, packed);
        out << (errors.isEmpty() ? u"no faults\n"_s : u"%1 faults\n"_s.arg(errors.size()));
        return errors.isEmpty() ? 0 : 1;
    }
    if (!errors.isEmpty())
        return 1;

    const QDir output(args[3]);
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
