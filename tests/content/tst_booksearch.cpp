/*
 * Checks content::searchTopic on small hand-built topics and content::searchBook on the whole
 * book. A hit carries its topic number, a from and a to TextPlace giving line and column in the
 * topic's text, and an excerpt. The tests fix how columns count the indent, how excerpts are cut
 * or joined across lines, and that matching ignores case.
 */
#include "BookSearch.h"
#include "ReadTopicText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using content::BookHit;
using content::TextPlace;

// TextPlace has to be registered as a metatype before it can be a QTest column.
Q_DECLARE_METATYPE(TextPlace)

class BookSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void searchTopic_data();
    void searchTopic();
    void everyMatchOfALine();
    void wholeBookAgreesWithTheTopics();
};

namespace {

// A topic as ReadTopicText gives it: title, then indented lines, CR LF after each.
QString topic(const QStringList &lines)
{
    QString text = lines.first() + u"\r\n"_s;
    // Columns in hits count these two indent characters, but excerpts leave them out.
    for (const QString &line : lines.sliced(1))
        text += u"\u3000\u3000"_s + line + u"\r\n"_s;
    return text;
}

} // namespace

void BookSearchTest::searchTopic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::addColumn<TextPlace>("from");
    QTest::addColumn<TextPlace>("to");
    QTest::addColumn<QString>("excerpt");

    // Thirty characters, the two-character target, then thirty more. With the indent, the target
    // sits at columns 32 to 34.
    const QString longLine
        = u"一二三四五六七八九十"_s.repeated(3) + u"目标"_s + u"甲乙丙丁戊己庚辛壬癸"_s.repeated(3);
    QTest::newRow("in the title") << topic({ u"感冒食疗方"_s, u"正文"_s }) << u"食疗"_s
                                  << TextPlace { 0, 2 } << TextPlace { 0, 4 } << u"感冒食疗方"_s;
    QTest::newRow("indent stripped, short line whole")
        << topic({ u"标题"_s, u"甲乙丙丁"_s }) << u"乙丙"_s << TextPlace { 1, 3 }
        << TextPlace { 1, 5 } << u"甲乙丙丁"_s;
    // The excerpt keeps 18 characters on each side, longLine 12 to 29 before and 32 to 49 after,
    // and marks each cut with an ellipsis.
    QTest::newRow("long line cut on both sides")
        << topic({ u"标题"_s, longLine }) << u"目标"_s << TextPlace { 1, 32 } << TextPlace { 1, 34 }
        << u"…"_s + longLine.sliced(12, 18) + u"目标"_s + longLine.sliced(32, 18) + u"…"_s;
    QTest::newRow("at a line's start, cut after only")
        << topic({ u"标题"_s, u"开头"_s + longLine }) << u"开头"_s << TextPlace { 1, 2 }
        << TextPlace { 1, 4 } << u"开头"_s + longLine.first(18) + u"…"_s;
    QTest::newRow("across a line break")
        << topic({ u"合理饮食才是养生之道"_s, u"人体需要"_s }) << u"之道\r\n\u3000\u3000人体"_s
        << TextPlace { 0, 8 } << TextPlace { 1, 4 } << u"合理饮食才是养生之道 人体需要"_s;
    QTest::newRow("case ignored") << topic({ u"标题"_s, u"富含Vitamin C。"_s }) << u"vitamin c"_s
                                  << TextPlace { 1, 4 } << TextPlace { 1, 13 }
                                  << u"富含Vitamin C。"_s;
}

void BookSearchTest::searchTopic()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(TextPlace, from);
    QFETCH(TextPlace, to);
    QFETCH(QString, excerpt);

    const QList<BookHit> hits = content::searchTopic(7, text, words);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().topic, 7);
    QCOMPARE(hits.first().from, from);
    QCOMPARE(hits.first().to, to);
    QCOMPARE(hits.first().excerpt, excerpt);
}

void BookSearchTest::everyMatchOfALine()
{
    // In "盐盐少盐", after the indent, each 盐 is a separate hit at columns 2, 3 and 5, so hits may be
    // adjacent. Searching for empty words gives no hits.
    const QList<BookHit> hits
        = content::searchTopic(0, topic({ u"标题"_s, u"盐盐少盐"_s, u"盐"_s }), u"盐"_s);
    QList<TextPlace> places;
    for (const BookHit &hit : hits)
        places.append(hit.from);
    const QList<TextPlace> expected { { 1, 2 }, { 1, 3 }, { 1, 5 }, { 2, 2 } };
    QCOMPARE(places, expected);
    QVERIFY(content::searchTopic(0, topic({ u"标题"_s }), QString()).isEmpty());
}

// Every hit in the book names the place where its topic's own text holds the words.
void BookSearchTest::wholeBookAgreesWithTheTopics()
{
    const QList<BookHit> hits = content::searchBook(u"维生素C"_s);
    QVERIFY(hits.size() > 10);
    for (const BookHit &hit : hits) {
        // Splitting on CR LF yields the same line numbering that hit places use.
        const QStringList lines = content::ReadTopicText(hit.topic).split(u"\r\n"_s);
        QCOMPARE(hit.from.line, hit.to.line);
        // Uppercasing the found slice lets a match written with a lowercase c pass, and the
        // lowercase search must find the same number of hits.
        QCOMPARE(
            lines[hit.from.line].sliced(hit.from.column, hit.to.column - hit.from.column).toUpper(),
            u"维生素C"_s);
    }
    QCOMPARE(content::searchBook(u"维生素c"_s).size(), hits.size());
    QVERIFY(content::searchBook(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(BookSearchTest)
#include "tst_booksearch.moc"
