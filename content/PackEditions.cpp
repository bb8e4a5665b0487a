// Build step: the book's editions in Traditional characters, made with OpenCC.
//   pack-editions <opencc> <book folder> <window definition> <output folder>
// Converts the 34 topics, their titles and list entries and the window's introduction
// with OpenCC, once with Taiwan's phrasing (s2twp) and once for Hong Kong (s2hk). Each
// converted topic must keep the book's form and fit GB18030; a fault is named as
// "file:line: message" and nothing is written. Each edition's RESOURCE_1 … RESOURCE_34,
// ENTRIES and INTRODUCTION go to a folder of its own (tw, hk). FOLD pairs each
// Traditional character of the editions with the Simplified one it stood for most often
// in the conversion, or failing that the one OpenCC gives it alone, so that a search
// finds words typed in either script.

#include "BookPacker.h"
#include "TopicTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Edition
{
    QString folder;
    QString config;
    QString name;
};

const Edition Editions[] = {
    { u"tw"_s, u"s2twp.json"_s, u"繁體（台灣）"_s },
    { u"hk"_s, u"s2hk.json"_s, u"繁體（香港）"_s },
};

// Parts of the text OpenCC converts in one run, each opened by a line of its own that
// OpenCC leaves as it is.
const QString Marker = u"@@"_s;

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

std::optional<QString> convert(const QString &opencc, const QString &config, const QString &text)
{
    QProcess process;
    process.start(opencc, { u"-c"_s, config });
    process.write(text.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        err() << opencc << " -c " << config << ": "
              << QString::fromUtf8(process.readAllStandardError()).trimmed() << '\n';
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Characters one a line through a conversion: what each becomes on its own.
std::optional<QHash<char16_t, QString>> eachAlone(
    const QString &opencc, const QString &config, const QList<char16_t> &characters)
{
    QString lines;
    for (const char16_t c : characters)
        lines += QChar(c) + u"\n"_s;
    const std::optional<QString> converted = convert(opencc, config, lines);
    if (!converted)
        return std::nullopt;
    const QStringList back = converted->split(u'\n');
    QHash<char16_t, QString> alone;
    for (qsizetype i = 0; i < characters.size() && i < back.size(); ++i)
        alone.insert(characters[i], back[i]);
    return alone;
}

struct Book
{
    QStringList entries;
    QStringList titles;
    QString introduction;
    QStringList topics;
};

QString bundled(const Book &book)
{
    QStringList parts { Marker + u"entries"_s, book.entries.join(u'\n'), Marker + u"titles"_s,
        book.titles.join(u'\n'), Marker + u"introduction"_s, book.introduction };
    for (int index = 0; index < content::TopicCount; ++index)
        parts << Marker + u"topic"_s << book.topics[index];
    return parts.join(u'\n') + u'\n';
}

// The parts again, as the bundle held them; nothing when OpenCC changed its shape.
std::optional<Book> unbundled(const QString &converted)
{
    QList<QStringList> parts;
    for (const QString &line : converted.split(u'\n')) {
        if (line.startsWith(Marker))
            parts.append(QStringList());
        else if (!parts.isEmpty())
            parts.last().append(line);
    }
    if (parts.size() != 3 + content::TopicCount)
        return std::nullopt;
    parts.last().removeLast(); // the bundle's closing line break
    Book book { parts[0], parts[1], parts[2].join(u'\n'), {} };
    for (qsizetype i = 3; i < parts.size(); ++i)
        book.topics.append(parts[i].join(u'\n'));
    return book;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    err() << path << ": " << file.errorString() << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        err()
            << "usage: pack-editions <opencc> <book folder> <window definition> <output folder>\n";
        return 2;
    }
    const QString opencc = args[1];
    const QDir bookFolder(args[2]);
    const QDir output(args[4]);

    Book book;
    for (int index = 0; index < content::TopicCount; ++index) {
        book.entries.append(content::TopicEntries.at(std::size_t(index)).toString());
        book.titles.append(content::topicTitle(index));
        const std::optional<QString> source
            = readUtf8(bookFolder.filePath(content::topicSourceName(index)));
        if (!source)
            return 1;
        QString text = *source;
        if (text.endsWith(u'\n'))
            text.chop(1);
        book.topics.append(text);
    }
    const std::optional<QString> intro = introduction(args[3]);
    if (!intro)
        return 1;
    book.introduction = *intro;

    // Where a line kept its length through the conversion, its characters stand side by
    // side: each Traditional character with the Simplified ones it stood for.
    using Pairs = QHash<char16_t, QHash<char16_t, int>>;
    const auto pairUp = [](Pairs &pairs, const QString &simplified, const QString &traditional) {
        const QStringList from = simplified.split(u'\n');
        const QStringList to = traditional.split(u'\n');
        for (qsizetype line = 0; line < from.size() && line < to.size(); ++line) {
            if (from[line].size() != to[line].size())
                continue;
            for (qsizetype i = 0; i < from[line].size(); ++i) {
                if (from[line][i] != to[line][i] && !to[line][i].isSurrogate()
                    && !from[line][i].isSurrogate())
                    ++pairs[to[line][i].unicode()][from[line][i].unicode()];
            }
        }
    };
    QList<Pairs> sideBySide;
    QString traditional;
    bool faults = false;
    for (const Edition &edition : Editions) {
        const std::optional<QString> converted = convert(opencc, edition.config, bundled(book));
        if (!converted)
            return 1;
        const std::optional<Book> result = unbundled(*converted);
        if (!result) {
            err() << opencc << " -c " << edition.config
                  << ": the parts of the book came back changed\n";
            return 1;
        }

        const content::EditionForm form { result->titles, true };
        QList<QByteArray> packed;
        for (int index = 0; index < content::TopicCount; ++index) {
            const QString source = bookFolder.filePath(content::topicSourceName(index));
            if (result->topics[index].count(u'\n') != book.topics[index].count(u'\n')) {
                err() << source << ":1: " << edition.name << ": the conversion changed the lines\n";
                faults = true;
                continue;
            }
            content::PackedTopic topic
                = content::packTopic(index, source, result->topics[index].toUtf8(), form);
            for (const content::PackError &error : std::as_const(topic.errors)) {
                err() << error.fileName << ':' << error.line << ": " << edition.name << ": "
                      << error.message << '\n';
                faults = true;
            }
            packed.append(topic.bytes);
        }
        if (faults)
            continue;

        const QDir folder(output.filePath(edition.folder));
        if (!folder.mkpath(u"."_s))
            return 1;
        for (int index = 0; index < content::TopicCount; ++index) {
            if (!write(folder.filePath(u"RESOURCE_%1"_s.arg(index + 1)), packed[index]))
                return 1;
        }
        if (!write(folder.filePath(u"ENTRIES"_s), result->entries.join(u'\n').toUtf8())
            || !write(folder.filePath(u"INTRODUCTION"_s), result->introduction.toUtf8()))
            return 1;
        traditional += result->entries.join(QString()) + result->introduction
            + result->topics.join(QString());
        Pairs &pairs = sideBySide.emplace_back();
        pairUp(pairs, book.entries.join(u'\n'), result->entries.join(u'\n'));
        pairUp(pairs, book.introduction, result->introduction);
        for (int index = 0; index < content::TopicCount; ++index)
            pairUp(pairs, book.topics[index], result->topics[index]);
    }
    if (faults)
        return 1;

    // A pair counts where it is the same character in two scripts (the Simplified one,
    // converted alone, becomes the Traditional one), not two words of different phrasing
    // ("添加" and "新增"). Each Traditional character folds to the Simplified one it stood
    // for most often.
    QHash<char16_t, QHash<char16_t, int>> stoodFor;
    for (qsizetype i = 0; i < sideBySide.size(); ++i) {
        QList<char16_t> simplified;
        for (const auto &counts : std::as_const(sideBySide[i]))
            simplified += counts.keys();
        const auto alone = eachAlone(opencc, Editions[i].config, simplified);
        if (!alone)
            return 1;
        for (auto pair = sideBySide[i].cbegin(); pair != sideBySide[i].cend(); ++pair) {
            for (auto from = pair->cbegin(); from != pair->cend(); ++from) {
                if (alone->value(from.key()) == QString(QChar(pair.key())))
                    stoodFor[pair.key()][from.key()] += from.value();
            }
        }
    }
    QString fold;
    for (auto character = stoodFor.cbegin(); character != stoodFor.cend(); ++character) {
        char16_t most = 0;
        int count = 0;
        for (auto simplified = character->cbegin(); simplified != character->cend(); ++simplified) {
            if (simplified.value() > count) {
                most = simplified.key();
                count = simplified.value();
            }
        }
        fold += QString(QChar(character.key())) + QChar(most) + u'\n';
    }

    // Every other character of the editions alone, back to Simplified.
    QList<char16_t> others;
    for (const QChar c : std::as_const(traditional)) {
        if (c.unicode() >= 0x80 && !c.isSurrogate() && !stoodFor.contains(c.unicode())
            && !others.contains(c.unicode()))
            others.append(c.unicode());
    }
    const auto simplified = eachAlone(opencc, u"t2s.json"_s, others);
    if (!simplified)
        return 1;
    for (const char16_t c : std::as_const(others)) {
        const QString back = simplified->value(c);
        if (back.size() == 1 && back[0] != QChar(c))
            fold += QString(QChar(c)) + back + u'\n';
    }
    return write(output.filePath(u"FOLD"_s), fold.toUtf8()) ? 0 : 1;
}
