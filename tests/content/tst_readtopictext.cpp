/*
 * Tests content::ReadTopicText and the byte-to-text step beneath it, content::topicTextFromBytes.
 * Topic index n is looked up as resource Resource_<n+1> in a ResourceDirectory. The bytes are
 * decoded by their byte order mark, or as code page 936 when there is none, and turned into lines
 * ended by CRLF. A missing resource throws ResourceNotFound with a message naming it. The shipped
 * topics are checked for layout, chapter lists, marks and sizes, while fixtures under :/fixtures
 * and hand-made byte rows pin down the decoding and break rules case by case.
 */
#include "ReadTopicText.h"
#include "TextChecks.h"
#include "TopicTable.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using content::ReadTopicText;

class ReadTopicTextTest : public QObject
{
    Q_OBJECT

private slots:
    void shippedTopic_data();
    void shippedTopic();
    void chapterListsItsSections_data();
    void chapterListsItsSections();
    void marks();
    void notFound_data();
    void notFound();
    void transform_data();
    void transform();
    void lookupIgnoresCase_data();
    void lookupIgnoresCase();
    void ownResources();
    void sectionsKeepTheirFirstEditionDepth();
};

namespace {

const QString CrLf = u"\r\n"_s;
const QString Indent = u"\u3000\u3000"_s;

// Returns the what() text of a thrown ResourceNotFound, or an empty string when the call returns
// normally; any other exception passes through to QtTest.
QString errorOf(auto &&call)
{
    try {
        call();
    } catch (const content::ResourceNotFound &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

void ReadTopicTextTest::shippedTopic_data()
{
    QTest::addColumn<int>("index");
    // Rows are named by index and table entry, so a failure points at its topic.
    for (int index = 0; index < content::TopicCount; ++index)
        QTest::addRow(
            "%d %s", index, qPrintable(content::TopicEntries[std::size_t(index)].toString()))
            << index;
}

void ReadTopicTextTest::shippedTopic()
{
    QFETCH(int, index);
    const QString text = ReadTopicText(index);

    QVERIFY(text.startsWith(content::topicTitle(index) + CrLf));
    // Every topic ends with exactly the three breaks that are chopped off below.
    QVERIFY(text.endsWith(CrLf + CrLf + CrLf));
    QVERIFY(!text.contains(u"<br>"_s));
    QVERIFY(!hasLoneBreak(text));
    // A replacement character would mean some bytes failed to decode.
    QVERIFY(!text.contains(QChar::ReplacementCharacter));

    // Every line after the title carries the book's indent; the last three breaks end it.
    const QStringList lines = text.chopped(3 * CrLf.size()).split(CrLf);
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(Indent), qPrintable(u"line %1"_s.arg(i + 1)));

    // A second read must match the first, so reading leaves no state that changes the text.
    QCOMPARE(ReadTopicText(index), text);
}

void ReadTopicTextTest::chapterListsItsSections_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < content::TopicCount; ++index) {
        // Only chapters get a row; sections are covered by shippedTopic.
        if (content::isChapter(index))
            QTest::addRow("%d", index) << index;
    }
}

void ReadTopicTextTest::chapterListsItsSections()
{
    QFETCH(int, index);
    QString expected = content::topicTitle(index);
    // A chapter's text is exactly its title and one indented line per section entry, in
    // chapterSections order.
    for (int section : content::chapterSections(index))
        expected += CrLf + Indent + content::TopicEntries[std::size_t(section)].toString();
    QCOMPARE(ReadTopicText(index), expected + CrLf + CrLf + CrLf);
}

void ReadTopicTextTest::marks()
{
    for (int index = 0; index < content::TopicCount; ++index) {
        const QString text = ReadTopicText(index);
        const bool listRich
            = std::ranges::find(content::ListRichTopics, index) != content::ListRichTopics.end();
        // The list mark after an indent must appear in exactly the topics named by ListRichTopics.
        QVERIFY2(text.contains(Indent + QChar(content::ListItemMark)) == listRich,
            qPrintable(QString::number(index)));
        // Only the last topic carries the closing mark, and it carries it twice.
        QCOMPARE(text.count(QChar(content::ClosingMark)), index == content::TopicCount - 1 ? 2 : 0);
    }
    // For topic 33 the two marks sit right before the three final breaks.
    QVERIFY(ReadTopicText(33).endsWith(QString(2, content::ClosingMark) + CrLf + CrLf + CrLf));
}

void ReadTopicTextTest::notFound_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    // The message names Resource_<index+1>: -1 gives Resource_0, 34 gives Resource_35, -7 gives
    // Resource_-6.
    QTest::newRow("no selection") << -1 << u"Resource Resource_0 not found"_s;
    QTest::newRow("past the end") << 34 << u"Resource Resource_35 not found"_s;
    QTest::newRow("negative") << -7 << u"Resource Resource_-6 not found"_s;
    // INT_MAX + 1 = 2147483648 appears in the message, so the one is added without int overflow.
    QTest::newRow("largest index")
        << std::numeric_limits<int>::max() << u"Resource Resource_2147483648 not found"_s;
}

void ReadTopicTextTest::notFound()
{
    QFETCH(int, index);
    QFETCH(QString, message);
    QCOMPARE(errorOf([&] { ReadTopicText(index); }), message);
}

void ReadTopicTextTest::transform_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    const QString T = u"\u6807\u9898"_s; // 标题
    // Traced: the first <br> becomes one CRLF, the four bytes after it become Indent, and the
    // closing "<br><br>" gives two CRLF plus the line's own, three in all.
    QTest::newRow("worked result") << "\xB1\xEA\xCC\xE2<br>\xA1\xA1\xA1\xA1"
                                      "A<br><br>"_ba
                                   << T + CrLf + Indent + u"A"_s + CrLf + CrLf + CrLf;
    QTest::newRow("empty") << QByteArray() << QString();
    // Each line ends with one CRLF, so text without breaks gains one; empty input gets none.
    QTest::newRow("no breaks gains one") << "abc"_ba << u"abc\r\n"_s;
    QTest::newRow("upper and mixed case stay") << "a<BR>b<Br>c"_ba << u"a<BR>b<Br>c\r\n"_s;
    // Only the inner "<br>" matches; the "<br" it leaves behind is not scanned again.
    QTest::newRow("replacement never rescanned") << "<br<br>>"_ba << u"<br\r\n>\r\n"_s;
    QTest::newRow("adjacent marks") << "<br><br>"_ba << u"\r\n\r\n\r\n"_s;
    // CRLF, a lone CR and a lone LF each count as one break and each becomes CRLF; a text already
    // ending in a real break gains no extra one, unlike a text ending in <br>.
    QTest::newRow("real breaks") << "a\r\nb\rc\nd"_ba << u"a\r\nb\r\nc\r\nd\r\n"_s;
    QTest::newRow("ends with a break") << "a\n"_ba << u"a\r\n"_s;
    QTest::newRow("only a break") << "\n"_ba << u"\r\n"_s;
    QTest::newRow("empty lines kept") << "a\n\n\rb"_ba << u"a\r\n\r\n\r\nb\r\n"_s;
    QTest::newRow("LF CR is two breaks") << "a\n\rb"_ba << u"a\r\n\r\nb\r\n"_s;
    // A NUL ends the text, so later bytes, marks included, are dropped; with NUL first nothing is
    // left and no break is added.
    QTest::newRow("NUL ends the text") << QByteArray("ab\0<br>cd", 9) << u"ab\r\n"_s;
    QTest::newRow("NUL first") << QByteArray("\0ab", 3) << QString();
    // A lone CR, the mark and a lone LF give three breaks, because the mark keeps CR and LF from
    // pairing.
    QTest::newRow("break split by a mark") << "a\r<br>\nb"_ba << u"a\r\n\r\n\r\nb\r\n"_s;
    // Only the first UTF-8 byte order mark is dropped; a second one stays as U+FEFF.
    QTest::newRow("UTF-8 mark skipped") << "\xEF\xBB\xBF\xE4\xBD\xA0<br>"_ba << u"\u4F60\r\n\r\n"_s;
    QTest::newRow("UTF-8 second mark kept") << "\xEF\xBB\xBF\xEF\xBB\xBFx"_ba << u"\uFEFFx\r\n"_s;
    // A UTF-16 byte order mark sets the byte order; <br>, breaks and NUL are then matched on whole
    // characters.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEO\0<\0b\0r\0>\0K\0", 14) << u"O\r\nK\r\n"_s;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0O\0\n\0K", 8) << u"O\r\nK\r\n"_s;
    QTest::newRow("UTF-16 NUL") << QByteArray("\xFF\xFEO\0\0\0K\0", 8) << u"O\r\n"_s;
    // Without a byte order mark the bytes are read as code page 936, including its user-defined
    // ranges and four-byte sequences.
    QTest::newRow("code page 936") << "\xC4\xE3\xBA\xC3"_ba << u"\u4F60\u597D\r\n"_s;
    QTest::newRow("user-defined ranges") << "\xA4\x63\xFD\xFD"_ba << u"\uE609\uE466\r\n"_s;
    // Each cut or bad sequence yields U+FFFD in place, and decoding goes on after it.
    QTest::newRow("truncated two-byte") << "a\xC4"_ba << u"a\uFFFD\r\n"_s;
    QTest::newRow("lone trail byte") << "\xFF"_ba << u"\uFFFD\r\n"_s;
    QTest::newRow("four-byte sequence") << "\x81\x30\x81\x30"_ba << u"\u0080\r\n"_s;
    QTest::newRow("UTF-8 invalid bytes") << "\xEF\xBB\xBF\xC3("_ba << u"\uFFFD(\r\n"_s;
    // An odd trailing byte in UTF-16 becomes U+FFFD.
    QTest::newRow("odd UTF-16 length") << "\xFF\xFEO\0K"_ba << u"O\uFFFD\r\n"_s;
}

void ReadTopicTextTest::transform()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(content::topicTextFromBytes(bytes), expected);
}

void ReadTopicTextTest::lookupIgnoresCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower") << u"resource_7"_s;
    QTest::newRow("as asked") << u"Resource_7"_s;
    QTest::newRow("as stored") << u"RESOURCE_7"_s;
}

void ReadTopicTextTest::lookupIgnoresCase()
{
    QFETCH(QString, name);
    // Lookup ignores case: all three spellings find the same bytes as the upper-case name.
    const std::optional<QByteArray> found = content::bookResources().find(name);
    QVERIFY(found);
    QCOMPARE(*found, *content::bookResources().find(u"RESOURCE_7"_s));
    // Resource_0 and Resource_35 are absent, and a path-like name is not resolved into the
    // resource.
    QVERIFY(!content::bookResources().find(u"Resource_0"_s));
    QVERIFY(!content::bookResources().find(u"Resource_35"_s));
    QVERIFY(!content::bookResources().find(u"../rcdata/RESOURCE_7"_s));
}

void ReadTopicTextTest::ownResources()
{
    // A ResourceDirectory can point at any Qt resource path, and ReadTopicText takes it in place
    // of the book's own.
    const content::ResourceDirectory fixtures(u":/fixtures"_s);
    QCOMPARE(ReadTopicText(0, fixtures), u"Title\r\n\u3000\u3000A\r\n\r\n\r\n"_s);
    // No title or indent is added to this fixture, so those come from the resource bytes, not from
    // ReadTopicText.
    QCOMPARE(ReadTopicText(1, fixtures), u"one\r\ntwo\r\nthree\r\nfour\r\n"_s);
    QCOMPARE(ReadTopicText(2, fixtures), QString());
    // The fixture goes through the same code page decoding as the book, with both marks kept.
    QCOMPARE(
        ReadTopicText(6, fixtures), u"\u4F60\u597D\r\n\u3000\u3000\uE609\r\n\uE466\r\n\r\n\r\n"_s);
    // The missing fixture is named with index + 1, as the book's own resources are.
    QCOMPARE(errorOf([&] { ReadTopicText(3, fixtures); }), u"Resource Resource_4 not found"_s);
}

// The second edition is at least as deep as the first in every section; chapters list
// only their sections.
void ReadTopicTextTest::sectionsKeepTheirFirstEditionDepth()
{
    for (int index = 0; index < content::TopicCount; ++index) {
        if (content::isChapter(index))
            continue;
        // Sizes are of the packed resource bytes as stored, not of the decoded text.
        const auto packed = content::bookResources().find(u"Resource_%1"_s.arg(index + 1));
        QVERIFY(packed);
        const int floor = content::FirstEditionBytes.at(std::size_t(index));
        QVERIFY2(packed->size() >= floor,
            qPrintable(u"%1: %2 bytes, first edition %3"_s
                           .arg(content::TopicEntries.at(std::size_t(index)))
                           .arg(packed->size())
                           .arg(floor)));
    }
}

QTEST_GUILESS_MAIN(ReadTopicTextTest)
#include "tst_readtopictext.moc"
