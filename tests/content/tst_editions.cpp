/*
 * Checks the Taiwan and Hong Kong editions built into the program against the Simplified one, and
 * runs the edition build step itself when PACK_EDITIONS names it. For every topic in each edition,
 * the text must keep the first edition's line count, title form, indent, marks and close. The list
 * entries, the edition names and script folding are checked as well.
 */
#include "Editions.h"
#include "ReadTopicText.h"
#include "TopicTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using content::Edition;

Q_DECLARE_METATYPE(Edition)

// The editions in Traditional characters, as the build made them with OpenCC.
class EditionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTopicKeepsItsForm_data();
    void everyTopicKeepsItsForm();
    void listEntriesAndIntroduction();
    void conversionsComeFromTheConverter_data();
    void conversionsComeFromTheConverter();
    void foldingKeepsPositions();
};

void EditionsTest::initTestCase()
{
    // Both editions are required; with either one missing, every test is skipped.
    if (!content::hasEdition(Edition::Taiwan) || !content::hasEdition(Edition::HongKong))
        QSKIP("built without OpenCC: the program carries the Simplified edition alone");
}

void EditionsTest::everyTopicKeepsItsForm_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("index");
    for (const Edition edition : { Edition::Taiwan, Edition::HongKong }) {
        for (int index = 0; index < content::TopicCount; ++index)
            QTest::addRow("%s %d", edition == Edition::Taiwan ? "tw" : "hk", index + 1)
                << edition << index;
    }
}

// The same lines as the first edition, the same title form, indent, marks and close.
void EditionsTest::everyTopicKeepsItsForm()
{
    QFETCH(Edition, edition);
    QFETCH(int, index);
    // Topic text comes as lines joined by CR LF, and ReadTopicText without a resource set reads
    // the Simplified edition.
    const QStringList simplified = content::ReadTopicText(index).split(u"\r\n"_s);
    const QString text = content::ReadTopicText(index, content::editionResources(edition));
    const QStringList lines = text.split(u"\r\n"_s);

    QCOMPARE(lines.size(), simplified.size());
    // Each topic ends with three CR LF, so the last three split entries are empty. That is why the
    // loop below stops three short of the end.
    QVERIFY(text.endsWith(u"\r\n\r\n\r\n"_s));
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    const QString entry = content::editionEntries(edition).at(index);
    // A chapter title is "第", a numeral, "章" and the name, so only the part of the entry after its
    // full stop is matched.
    if (content::isChapter(index))
        QVERIFY(lines.first().startsWith(u"第"_s)
            && lines.first().contains(u"章"_s + entry.section(u'.', 1)));
    else
        QCOMPARE(lines.first(), entry);
    for (qsizetype i = 1; i + 3 < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith(u"\u3000\u3000"_s), qPrintable(QString::number(i)));
        // Line i of both editions must either both open with the list item mark after the indent
        // or both not, and must hold the same number of closing marks.
        QCOMPARE(lines[i].sliced(2).startsWith(content::ListItemMark),
            simplified[i].sliced(2).startsWith(content::ListItemMark));
        QCOMPARE(lines[i].count(content::ClosingMark), simplified[i].count(content::ClosingMark));
    }
}

void EditionsTest::listEntriesAndIntroduction()
{
    for (const Edition edition : { Edition::Taiwan, Edition::HongKong }) {
        const QStringList entries = content::editionEntries(edition);
        QCOMPARE(entries.size(), content::TopicCount);
        // Indices 0 and 13 are chapters 1 and 4, so each edition's list keeps the chapter
        // numbering.
        QVERIFY(entries.at(0).startsWith(u"1."_s) && entries.at(13).startsWith(u"4."_s));
        QVERIFY(content::editionIntroduction(edition).contains(u"青柚讀本"_s));
    }
    QCOMPARE(content::editionName(Edition::Simplified), u"简体"_s);
    QCOMPARE(content::editionName(Edition::Taiwan), u"繁體（台灣）"_s);
    QCOMPARE(content::editionName(Edition::HongKong), u"繁體（香港）"_s);
}

// The build step itself, on a small book with the book's own tables: each edition's words
// and facts, and a character that no word of the tables decides refused by its place.
void EditionsTest::conversionsComeFromTheConverter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    // A single line holding words each edition renders differently, quotation marks, and an
    // emergency number that differs between editions.
    const QString text = u"面条、头发、“土豆”，立即拨打120"_s;
    QTest::newRow("Taiwan") << text << u"tw"_s << u"麵條、頭髮、「馬鈴薯」，立即撥打119"_s;
    QTest::newRow("Hong Kong") << text << u"hk"_s << u"麵條、頭髮、「薯仔」，立即致電999"_s;
    // 斗 has several Traditional forms and no word in the tables decides it, so the step refuses
    // the book and names the file, the line and the edition.
    QTest::newRow("undecided")
        << u"一斗米"_s << QString()
        << u"02.txt:2: 繁體（台灣）: 斗 has more than one Traditional form"_s;
}

void EditionsTest::conversionsComeFromTheConverter()
{
    QFETCH(QString, text);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    if (qEnvironmentVariableIsEmpty("PACK_EDITIONS"))
        QSKIP("the build step runs on the build machine and is tested in its build");

    QTemporaryDir book;
    QTemporaryDir output;
    // Sources are named by two-digit topic number, 01.txt to 34.txt, and topic 2 (index 1) carries
    // the text under test.
    for (int index = 0; index < content::TopicCount; ++index) {
        QString topic = content::topicTitle(index) + u'\n';
        if (content::isChapter(index)) {
            for (int section : content::chapterSections(index))
                topic += content::topicTitle(section) + u'\n';
        } else if (index == 1) {
            topic += text + u'\n';
        } else if (index == content::TopicCount - 1) {
            topic += u"完。\uE466\uE466\n"_s;
        } else if (std::ranges::find(content::ListRichTopics, index)
            != content::ListRichTopics.end()) {
            topic += u"\uE609正文\n"_s;
        } else {
            topic += u"正文\n"_s;
        }
        QFile source(QDir(book.path()).filePath(u"%1.txt"_s.arg(index + 1, 2, 10, QChar(u'0'))));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(topic.toUtf8());
    }
    // A UI definition holding a Memo1 plainText property is passed to the step along with the
    // book.
    QFile definition(QDir(book.path()).filePath(u"Unit1.ui"_s));
    QVERIFY(definition.open(QIODevice::WriteOnly));
    definition.write(
        "<ui><widget name=\"Memo1\"><property name=\"plainText\"><string>欢迎阅读。</string>"
        "</property></widget></ui>");
    definition.close();

    QProcess pack;
    // OPENCC_TABLES and EDITION_TABLES give the folders of OpenCC's tables and of the book's own
    // edition tables.
    pack.start(qEnvironmentVariable("PACK_EDITIONS"),
        { qEnvironmentVariable("OPENCC_TABLES"), qEnvironmentVariable("EDITION_TABLES"),
            book.path(), definition.fileName(), output.path() });
    QVERIFY(pack.waitForFinished(-1));
    const QString errors = QString::fromUtf8(pack.readAllStandardError());
    if (folder.isEmpty()) {
        QCOMPARE(pack.exitCode(), 1);
        QVERIFY2(errors.contains(QDir(book.path()).filePath(expected)), qPrintable(errors));
        // The refusal leaves no Taiwan resource for topic 2.
        QVERIFY(!QFile::exists(QDir(output.path()).filePath(u"tw/RESOURCE_2"_s)));
        return;
    }
    QVERIFY2(pack.exitCode() == 0, qPrintable(errors));
    // Each edition goes to its own folder, tw or hk, with topic 2's text in RESOURCE_2.
    QFile converted(QDir(output.path()).filePath(folder + u"/RESOURCE_2"_s));
    QVERIFY(converted.open(QIODevice::ReadOnly));
    // topicTextFromBytes decodes the packed bytes, and the converted line must appear in them
    // whole.
    QVERIFY(content::topicTextFromBytes(converted.readAll()).contains(expected));
}

void EditionsTest::foldingKeepsPositions()
{
    // Each edition's forms, the one-to-many characters among them, fold to the first
    // edition's: a search typed in either script finds the other.
    QCOMPARE(content::foldScripts(u"頭髮、發現、飲食"_s), u"头发、发现、饮食"_s);
    // 乾 and 麵 fold to 干 and 面, 裡 folds to 里, and corner brackets fold to curly quotes.
    QCOMPARE(content::foldScripts(u"乾燥的麵條放在鍋裡，製品每週「檢查」"_s),
        u"干燥的面条放在锅里，制品每周“检查”"_s);
    QCOMPARE(content::foldScripts(u"裏面一隻雞蛋"_s), u"里面一只鸡蛋"_s);
    // Folding must leave the length unchanged, so that a place found in folded text also holds in
    // the edition's own text. Topic 13 of each edition checks this on real text.
    for (const Edition edition : { Edition::Taiwan, Edition::HongKong }) {
        const QString text = content::ReadTopicText(12, content::editionResources(edition));
        QCOMPARE(content::foldScripts(text).size(), text.size());
    }
}

QTEST_GUILESS_MAIN(EditionsTest)
#include "tst_editions.moc"
