// Build step: the book's editions in Traditional characters.
//   pack-editions <OpenCC tables> <edition tables> <book folder> <window definition> <output>
// Converts the 34 topics, their titles and list entries and the window's introduction
// for Taiwan and for Hong Kong with EditionMaker: OpenCC's character tables (STCharacters,
// TSCharacters, TWVariants, HKVariants, as text, in the first folder) and the book's own
// tables (words.tsv, known-bad.tsv, pairs-tw.txt, pairs-hk.txt, in the second). Each
// converted topic must keep the book's form and fit GB18030, every character pair must
// be one the reviewed list holds, and no known wrong form may appear; a fault is named as
// "file:line: message" and nothing is written.
//
// Written: each edition's RESOURCE_1 … RESOURCE_34, ENTRIES and INTRODUCTION in a folder
// of its own (tw, hk); USED, the pairs and words each edition used with their counts;
// and FOLD, which pairs each Traditional character with the Simplified one it stood for
// most often, or failing that the one OpenCC gives it alone, so that a search finds words
// typed in either script.

#include "BookPacker.h"
#include "EditionMaker.h"
#include "TopicTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Edition
{
    QString folder;
    QString variants;
    int wordColumn;
    QString name;
};

const Edition Editions[] = {
    { u"tw"_s, u"TWVariants.txt"_s, 1, u"繁體（台灣）"_s },
    { u"hk"_s, u"HKVariants.txt"_s, 2, u"繁體（香港）"_s },
};

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<QString> readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << path << ": " << file.errorString() << '\n';
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

// The introduction the text view shows at start, as the window definition holds it.
std::optional<QString> introduction(const QString &definition)
{
    QFile file(definition);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << definition << ": " << file.errorString() << '\n';
        return std::nullopt;
    }
    QXmlStreamReader xml(&file);
    QString widget;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"widget"_s) {
            widget = xml.attributes().value(u"name"_s).toString();
        } else if (widget == u"Memo1"_s && xml.name() == u"property"_s
            && xml.attributes().value(u"name"_s) == u"plainText"_s && xml.readNextStartElement()) {
            return xml.readElementText();
        }
    }
    err() << definition << ": no introduction in Memo1's plainText\n";
    return std::nullopt;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    err() << path << ": " << file.errorString() << '\n';
    return false;
}

QString character(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Converts a text line by line, so that a fault names its line.
QString convertLines(content::EditionMaker &maker, const QString &text, const QString &file,
    QList<content::EditionMaker::Fault> &faults)
{
    QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = maker.convert(lines[i], u"%1:%2"_s.arg(file).arg(i + 1), faults);
    return lines.join(u'\n');
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        err() << "usage: pack-editions <OpenCC tables> <edition tables> <book folder> "
                 "<window definition> <output folder>\n";
        return 2;
    }
    const QDir opencc(args[1]);
    const QDir tables(args[2]);
    const QDir bookFolder(args[3]);
    const QDir output(args[5]);

    QStringList entries;
    QStringList titles;
    QStringList topics;
    for (int index = 0; index < content::TopicCount; ++index) {
        entries.append(content::TopicEntries.at(std::size_t(index)).toString());
        titles.append(content::topicTitle(index));
        const std::optional<QString> source
            = readUtf8(bookFolder.filePath(content::topicSourceName(index)));
        if (!source)
            return 1;
        QString text = *source;
        if (text.endsWith(u'\n'))
            text.chop(1);
        topics.append(text);
    }
    const std::optional<QString> intro = introduction(args[4]);
    const auto characters = readUtf8(opencc.filePath(u"STCharacters.txt"_s));
    const auto reverse = readUtf8(opencc.filePath(u"TSCharacters.txt"_s));
    const auto words = readUtf8(tables.filePath(u"words.tsv"_s));
    const auto knownBad = readUtf8(tables.filePath(u"known-bad.tsv"_s));
    if (!intro || !characters || !reverse || !words || !knownBad)
        return 1;

    bool failed = false;
    QString used;
    // Each Traditional character with the Simplified ones it stood for, and how often.
    QHash<char32_t, QHash<char32_t, int>> stoodFor;
    // Every character the editions hold.
    QSet<char32_t> traditional;
    std::optional<content::EditionMaker> lastMaker;
    for (const Edition &edition : Editions) {
        const auto variants = readUtf8(opencc.filePath(edition.variants));
        const auto reviewed = readUtf8(tables.filePath(u"pairs-%1.txt"_s.arg(edition.folder)));
        if (!variants || !reviewed)
            return 1;
        QList<content::EditionMaker::Fault> faults;
        std::optional<content::EditionMaker> maker
            = content::EditionMaker::make({ *characters, *reverse, *variants, *words, *knownBad,
                                              edition.wordColumn, edition.folder },
                faults);
        for (const auto &fault : std::as_const(faults))
            err() << tables.filePath(fault.place) << ": " << fault.message << '\n';
        if (!maker)
            return 1;

        const QString definition = QFileInfo(args[4]).fileName();
        const QStringList editionEntries
            = convertLines(*maker, entries.join(u'\n'), u"TopicTable.h"_s, faults).split(u'\n');
        const QStringList editionTitles
            = convertLines(*maker, titles.join(u'\n'), u"TopicTable.h"_s, faults).split(u'\n');
        const QString editionIntroduction = convertLines(*maker, *intro, args[4], faults);

        const content::EditionForm form { editionTitles, true };
        QList<QByteArray> packed;
        for (int index = 0; index < content::TopicCount; ++index) {
            const QString source = bookFolder.filePath(content::topicSourceName(index));
            maker->beginTopic();
            const QString text = convertLines(*maker, topics[index], source, faults);
            const content::PackedTopic topic
                = content::packTopic(index, source, text.toUtf8(), form);
            for (const content::PackError &error : topic.errors)
                faults.append({ u"%1:%2"_s.arg(error.fileName).arg(error.line), error.message });
            packed.append(topic.bytes);
            for (const char32_t c : text.toStdU32String())
                traditional.insert(c);
        }

        const QSet<content::EditionMaker::Pair> allowed
            = content::EditionMaker::readPairs(*reviewed);
        used += u"# %1: pairs used, with their counts\n"_s.arg(edition.name);
        for (auto pair = maker->pairs().cbegin(); pair != maker->pairs().cend(); ++pair) {
            const auto [from, to] = pair.key();
            used += u"%1 %2\t%3\n"_s.arg(character(from), character(to)).arg(pair.value());
            if (!allowed.contains(pair.key())) {
                faults.append({ maker->firstUse().value(pair.key()),
                    u"%1 → %2 is not in the reviewed pairs (pairs-%3.txt); used %4 times"_s
                        .arg(character(from), character(to), edition.folder)
                        .arg(pair.value()) });
            }
            if (from != to)
                stoodFor[to][from] += pair.value();
        }
        used += u"# %1: words the table changed, with their counts\n"_s.arg(edition.name);
        for (auto word = maker->wordsUsed().cbegin(); word != maker->wordsUsed().cend(); ++word)
            used += u"%1\t%2\n"_s.arg(word.key()).arg(word.value());

        for (const auto &fault : std::as_const(faults))
            err() << fault.place << ": " << edition.name << ": " << fault.message << '\n';
        if (!faults.isEmpty()) {
            failed = true;
            continue;
        }
        err() << edition.name << ": " << maker->pairs().size() << " character pairs, "
              << maker->wordsUsed().size() << " words of the table\n";

        const QDir folder(output.filePath(edition.folder));
        if (!folder.mkpath(u"."_s))
            return 1;
        for (int index = 0; index < content::TopicCount; ++index) {
            if (!write(folder.filePath(u"RESOURCE_%1"_s.arg(index + 1)), packed[index]))
                return 1;
        }
        if (!write(folder.filePath(u"ENTRIES"_s), editionEntries.join(u'\n').toUtf8())
            || !write(folder.filePath(u"INTRODUCTION"_s), editionIntroduction.toUtf8()))
            return 1;
        lastMaker = std::move(maker);
    }
    // What was used is written even when something failed: it is what a reviewer reads.
    if (!write(output.filePath(u"USED"_s), used.toUtf8()) || failed)
        return 1;

    // Each Traditional character folds to the Simplified one it stood for most often; the
    // corner brackets to the quotation marks they stood for.
    QString fold = u"「“\n」”\n『‘\n』’\n"_s;
    for (auto character = stoodFor.cbegin(); character != stoodFor.cend(); ++character) {
        char32_t most = 0;
        int count = 0;
        for (auto from = character->cbegin(); from != character->cend(); ++from) {
            if (from.value() > count || (from.value() == count && from.key() < most)) {
                most = from.key();
                count = from.value();
            }
        }
        fold += ::character(character.key()) + ::character(most) + u'\n';
    }
    // Every other character of the editions folds as OpenCC gives it alone.
    for (const char32_t c : std::as_const(traditional)) {
        if (stoodFor.contains(c))
            continue;
        const char32_t back = lastMaker->simplifiedOf(c);
        if (back && back != c && c < 0x10000 && back < 0x10000)
            fold += ::character(c) + ::character(back) + u'\n';
    }
    return write(output.filePath(u"FOLD"_s), fold.toUtf8()) ? 0 : 1;
}
