/*
 * Drives content::packTopic on single topics and the packing build step on a whole book. Each row
 * names a list index and some UTF-8 source text. packs expects no errors and exact code page 936
 * bytes. refuses expects no bytes and at least one error tied to a given line with a given
 * wording. The last test writes a full book to a temporary folder, runs the program named by
 * PACK_BOOK, and checks that it reports every broken file and writes nothing until all are mended.
 */
#include "BookPacker.h"
#include "HouseStyle.h"
#include "TopicTable.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using content::packTopic;

class BookPackerTest : public QObject
{
    Q_OBJECT

private slots:
    void packs_data();
    void packs();
    void refuses_data();
    void refuses();
    void buildStepNamesFileAndLine();
};

namespace {

// List indices into content::TopicEntries. Chapters, sections, list-rich sections and the book's
// last topic are each held to different rules.
constexpr int Chapter1 = 0;
constexpr int Section = 1; // 合理饮食才是养生之道
constexpr int ListRich = 5; // 食物相克
constexpr int LastTopic = 33; // 失眠食疗方

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

void BookPackerTest::packs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("packed");

    // The expected bytes show the title, then each later source line, the empty one included,
    // after "<br>" and the same leading bytes, and two "<br>" at the end.
    QTest::newRow("section")
        << Section << utf8(u"合理饮食才是养生之道\n第一段\n\n第二段\n"_s)
        << "\xBA\xCF\xC0\xED\xD2\xFB\xCA\xB3\xB2\xC5\xCA\xC7\xD1\xF8\xC9\xFA\xD6\xAE\xB5\xC0"
           "<br>\xA1\xA1\xA1\xA1\xB5\xDA\xD2\xBB\xB6\xCE"
           "<br>\xA1\xA1\xA1\xA1"
           "<br>\xA1\xA1\xA1\xA1\xB5\xDA\xB6\xFE\xB6\xCE<br><br>"_ba;
    // Without a final newline, the last line still packs as a paragraph followed by the closing
    // "<br><br>".
    QTest::newRow("no final newline")
        << Section << utf8(u"合理饮食才是养生之道\nA"_s)
        << "\xBA\xCF\xC0\xED\xD2\xFB\xCA\xB3\xB2\xC5\xCA\xC7\xD1\xF8\xC9\xFA\xD6\xAE\xB5\xC0"
           "<br>\xA1\xA1\xA1\xA1"
           "A<br><br>"_ba;
    QTest::newRow("list item mark")
        << ListRich << utf8(u"食物相克\n\uE609甲\n"_s)
        << "\xCA\xB3\xCE\xEF\xCF\xE0\xBF\xCB<br>\xA1\xA1\xA1\xA1\xA4\x63\xBC\xD7<br><br>"_ba;
    QTest::newRow("closing marks")
        << LastTopic << utf8(u"失眠食疗方\n完。\uE466\uE466\n"_s)
        << "\xCA\xA7\xC3\xDF\xCA\xB3\xC1\xC6\xB7\xBD<br>\xA1\xA1\xA1\xA1\xCD\xEA\xA1\xA3\xFD\xFD\xFD\xFD<br><br>"_ba;
}

void BookPackerTest::packs()
{
    QFETCH(int, index);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, packed);
    // The file name only labels errors, and every row here packs cleanly.
    const content::PackedTopic topic = packTopic(index, u"t.txt"_s, source);
    QCOMPARE(topic.errors.size(), 0);
    QCOMPARE(topic.bytes, packed);
}

void BookPackerTest::refuses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << Section << QByteArray() << 1 << u"empty"_s;
    QTest::newRow("title differs")
        << Section << utf8(u"合理饮食\n正文\n"_s) << 1 << u"differs from its list entry"_s;
    // A chapter's text must open with its topicTitle form, not with the list entry, and the
    // message shows the title expected.
    QTest::newRow("chapter titled as its entry")
        << Chapter1 << utf8(u"1.日常饮食与健康\n"_s) << 1 << u"第一章日常饮食与健康"_s;
    QTest::newRow("chapter missing a section")
        << Chapter1
        << utf8(u"第一章日常饮食与健康\n合理饮食才是养生之道\n人体不可或缺的食物营养素\n"_s) << 4
        << u"营养失调易导致疾病"_s;
    QTest::newRow("chapter with prose")
        << Chapter1
        << utf8(
               u"第一章日常饮食与健康\n合理饮食才是养生之道\n人体不可或缺的食物营养素\n营养失调易导致疾病\n多余\n"_s)
        << 5 << u"only its section titles"_s;
    QTest::newRow("stray mark-up")
        << Section << utf8(u"合理饮食才是养生之道\n一<br>二\n"_s) << 2 << u"<br>"_s;
    QTest::newRow("outside code page 936")
        << Section << utf8(u"合理饮食才是养生之道\n正文\n😀\n"_s) << 3 << u"U+1F600"_s;
    // U+0E01 has a four-byte form in GB18030 but none in code page 936, so it is refused just like
    // the emoji.
    QTest::newRow("four bytes in GB18030")
        << Section << utf8(u"合理饮食才是养生之道\n\u0E01\n"_s) << 2 << u"U+0E01"_s;
    QTest::newRow("other private use")
        << Section << utf8(u"合理饮食才是养生之道\n\uE000\n"_s) << 2 << u"U+E000"_s;
    QTest::newRow("list mark outside list-rich sections")
        << Section << utf8(u"合理饮食才是养生之道\n\uE609甲\n"_s) << 2 << u"list-rich"_s;
    QTest::newRow("list mark inside a paragraph")
        << ListRich << utf8(u"食物相克\n\uE609甲\n乙\uE609\n"_s) << 3 << u"open a paragraph"_s;
    QTest::newRow("list-rich without items")
        << ListRich << utf8(u"食物相克\n甲\n"_s) << 1 << u"none found"_s;
    // The two closing marks are allowed only in the book's last topic.
    QTest::newRow("closing mark elsewhere")
        << Section << utf8(u"合理饮食才是养生之道\n\uE466\uE466\n"_s) << 2 << u"closing mark"_s;
    QTest::newRow("book without its close")
        << LastTopic << utf8(u"失眠食疗方\n完。\n"_s) << 2 << u"two closing marks"_s;
    QTest::newRow("indented") << Section << utf8(u"合理饮食才是养生之道\n\u3000\u3000正文\n"_s) << 2
                              << u"indent"_s;
    QTest::newRow("carriage return")
        << Section << utf8(u"合理饮食才是养生之道\r\n正文\n"_s) << 1 << u"carriage return"_s;
    QTest::newRow("control character")
        << Section << utf8(u"合理饮食才是养生之道\n正\t文\n"_s) << 2 << u"control character"_s;
    QTest::newRow("invalid UTF-8") << Section << "\xBA\xCF\n"_ba << 1 << u"UTF-8"_s;
    QTest::newRow("byte-order mark")
        << Section << utf8(u"\uFEFF合理饮食才是养生之道\n正文\n"_s) << 1 << u"byte-order mark"_s;
}

void BookPackerTest::refuses()
{
    QFETCH(int, index);
    QFETCH(QByteArray, source);
    QFETCH(int, line);
    QFETCH(QString, message);

    const content::PackedTopic topic = packTopic(index, u"book/02.txt"_s, source);
    QVERIFY(topic.bytes.isEmpty());
    QVERIFY(!topic.errors.isEmpty());
    // A topic may carry several errors, and the row passes if any one of them has the expected
    // line and contains the expected words.
    const auto match = std::ranges::find_if(topic.errors, [&](const content::PackError &error) {
        return error.line == line && error.message.contains(message);
    });
    QVERIFY2(match != topic.errors.end(), qPrintable(topic.errors.first().toString()));
    // Errors read "file:line: message", the same form the build step prints.
    QVERIFY(match->toString().startsWith(u"book/02.txt:%1: "_s.arg(line)));
}

void BookPackerTest::buildStepNamesFileAndLine()
{
    // PACK_BOOK holds the path of the built packing program, and BOOK_STYLE, read below, holds the
    // folder of the house style tables.
    if (qEnvironmentVariableIsEmpty("PACK_BOOK"))
        QSKIP("the build step runs on the build machine and is tested in its build");
    // A book with one source that breaks the form, one that breaks the house style and
    // one missing: the build step names all three and writes nothing.
    QTemporaryDir book;
    QTemporaryDir output;
    QVERIFY(book.isValid() && output.isValid());
    // Each topic gets a minimal source that passes the checks, with three exceptions: index 3
    // carries stray "<br>", index 9 a unit written in words, and index 20 is left unwritten.
    for (int index = 0; index < content::TopicCount; ++index) {
        if (index == 20)
            continue;
        // As the expected messages below show, topicSourceName gives index 3 the file 04.txt,
        // index 9 the file 10.txt and index 20 the file 21.txt.
        QFile file(QDir(book.path()).filePath(content::topicSourceName(index)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString text = content::topicTitle(index) + u'\n';
        if (content::isChapter(index)) {
            for (int section : content::chapterSections(index))
                text += content::topicTitle(section) + u'\n';
        } else if (std::ranges::find(content::ListRichTopics, index)
            != content::ListRichTopics.end()) {
            text += u"\uE609项\n"_s;
        } else if (index == content::TopicCount - 1) {
            // The last topic must end with its two closing marks.
            text += u"就医。\n完。\uE466\uE466\n"_s;
        } else if (content::isRecipeTopic(index)) {
            // A recipe topic must open with the sentence on when to see a doctor.
            text += u"出现下列情况请及时就医。\n"_s;
        } else {
            text += index == 3 ? u"正文<br>\n"_s
                : index == 9   ? u"正文\n约300克。\n"_s
                               : u"正文\n"_s;
        }
        file.write(text.toUtf8());
    }

    const QString style = qEnvironmentVariable("BOOK_STYLE");
    QProcess pack;
    pack.start(qEnvironmentVariable("PACK_BOOK"), { book.path(), style, output.path() });
    // The program is waited on without a time limit.
    QVERIFY(pack.waitForFinished(-1));
    QCOMPARE(pack.exitStatus(), QProcess::NormalExit);
    // Exit code 1 means the book was refused, and all three faults must appear in standard error
    // from this one run.
    QCOMPARE(pack.exitCode(), 1);
    const QString errors = QString::fromUtf8(pack.readAllStandardError());
    QVERIFY2(errors.contains(QDir(book.path()).filePath(u"04.txt"_s) + u":2: stray"_s),
        qPrintable(errors));
    QVERIFY2(errors.contains(QDir(book.path()).filePath(u"10.txt"_s) + u":3: units: “300克”"_s),
        qPrintable(errors));
    QVERIFY2(errors.contains(QDir(book.path()).filePath(u"21.txt"_s) + u":1: missing topic 21"_s),
        qPrintable(errors));
    // The refused book leaves the output folder empty.
    QVERIFY(QDir(output.path()).isEmpty());

    // Mended, the same book packs into its 34 resources.
    QFile mend(QDir(book.path()).filePath(u"04.txt"_s));
    QVERIFY(mend.open(QIODevice::WriteOnly));
    // The stray mark-up is dropped and the unit is written as a symbol, "300g", which the house
    // style accepts.
    mend.write((content::topicTitle(3) + u"\n正文\n"_s).toUtf8());
    mend.close();
    QFile mendStyle(QDir(book.path()).filePath(u"10.txt"_s));
    QVERIFY(mendStyle.open(QIODevice::WriteOnly));
    mendStyle.write((content::topicTitle(9) + u"\n正文\n约300g。\n"_s).toUtf8());
    mendStyle.close();
    QFile missing(QDir(book.path()).filePath(u"21.txt"_s));
    QVERIFY(missing.open(QIODevice::WriteOnly));
    // Topic 21 now exists, opening with the recipe topic's doctor sentence.
    missing.write((content::topicTitle(20) + u"\n出现下列情况请及时就医。\n"_s).toUtf8());
    missing.close();

    pack.start(qEnvironmentVariable("PACK_BOOK"), { book.path(), style, output.path() });
    QVERIFY(pack.waitForFinished(-1));
    QCOMPARE(pack.exitCode(), 0);
    // One file is written per topic, TopicCount files in all.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).size(), content::TopicCount);
}

QTEST_GUILESS_MAIN(BookPackerTest)
#include "tst_bookpacker.moc"
