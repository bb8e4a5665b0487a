/*
 * Tests EditionMaker, which turns Simplified text into a Traditional edition using character
 * tables, a table of words and a table of forms known to be wrong. make either builds a maker or
 * appends the faults it finds in the tables. convert returns the converted text and appends a
 * Fault, at the given place, for each character no word decides and each known wrong form it
 * meets. The maker counts the character pairs and words it uses, records where each pair is first
 * used, and beginTopic starts a new topic for notes.
 */
#include "EditionMaker.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using content::EditionMaker;

// The conversion into an edition in Traditional characters, on tables small enough to
// read: OpenCC's character tables cut down to the characters used here.
class EditionMakerTest : public QObject
{
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void faults_data();
    void faults();
    void countsPairsAndWords();
    void notesTheFirstUseInEachTopic();
};

namespace {

// Each row is a Simplified character, a tab, and its Traditional forms. 干 has three forms, so only
// a row of the words table can settle it.
const QString Characters = u"干\t幹 乾 干\n发\t發 髮\n里\t裏 里\n头\t頭\n燥\t燥\n扰\t擾\n"
                           u"拨\t撥\n打\t打\n药\t藥\n面\t面 麪\n条\t條\n"_s;
// Maps Traditional back to Simplified. One form may have several, as 乾 does with 干 and 乾.
const QString Reverse = u"幹\t干\n乾\t干 乾\n髮\t发\n發\t发\n裏\t里\n頭\t头\n擾\t扰\n撥\t拨\n"
                        u"藥\t药\n麪\t面\n麵\t面\n條\t条\n"_s;
const QString TaiwanVariants = u"裏\t裡\n麪\t麵\n"_s;
// Each row holds the Simplified words, a tab, the Traditional words, and optionally a tab and Hong
// Kong's own; lines opening with # are comments. The single-character row decides 干 on its own as
// 乾.
const QString Words = u"# a comment\n干\t乾\n干扰\t干擾\n发\t發\n头发\t頭髮\n里\t裏\n面\t面\n"
                      u"面条\t麪條\n拨打120\t撥打119\t致電999\n"_s;

// Builds a Taiwan maker. A fault in the tables stops the whole run, since every test needs a
// working maker.
EditionMaker taiwan(const QString &words = Words, const QString &knownBad = QString())
{
    QList<EditionMaker::Fault> faults;
    // "tw" also decides which known-bad rows apply, as faults_data shows.
    auto maker = EditionMaker::make(
        { Characters, Reverse, TaiwanVariants, words, knownBad, 1, u"tw"_s }, faults);
    if (!maker)
        qFatal("%s", qPrintable(faults.value(0).message));
    return *maker;
}

} // namespace

void EditionMakerTest::converts_data()
{
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("taiwan");
    QTest::newRow("a character's form decided by the table") << u"干燥"_s << u"乾燥"_s;
    QTest::newRow("the longest word wins") << u"干扰"_s << u"干擾"_s;
    QTest::newRow("words within words") << u"头发干"_s << u"頭髮乾"_s;
    // 里面条 splits into 里 and 面条, taking the longest word at each point, which gives 裏麪條. The Taiwan
    // variants then turn 裏 into 裡 and 麪 into 麵.
    QTest::newRow("local shapes after the table") << u"里面条"_s << u"裡麵條"_s;
    // A word row may change a fact, here the number to dial, and not only the characters.
    QTest::newRow("facts a reader acts on") << u"拨打120"_s << u"撥打119"_s;
    QTest::newRow("quotation marks") << u"“药‘头’”"_s << u"「藥『頭』」"_s;
    QTest::newRow("characters outside the tables stay") << u"5g，A"_s << u"5g，A"_s;
}

void EditionMakerTest::converts()
{
    QFETCH(QString, simplified);
    QFETCH(QString, taiwan);
    EditionMaker maker = ::taiwan();
    QList<EditionMaker::Fault> faults;
    // Any fault this conversion reports carries this place string.
    QCOMPARE(maker.convert(simplified, u"01.txt:2"_s, faults), taiwan);
    QVERIFY(faults.isEmpty());
}

void EditionMakerTest::faults_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("knownBad");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("message");
    QTest::newRow("an undecided character")
        << u"发\t發\n"_s << QString() << u"干燥"_s << u"01.txt:2"_s
        << u"干 has more than one Traditional form (幹 乾 干) and no word of the table decides it "
           u"in \"干燥\""_s;
    QTest::newRow("a known wrong form in this edition")
        << Words << u"麵條\ttw hk\tnot in this book\n"_s << u"面条"_s << u"01.txt:2"_s
        << u"麵條 is wrong here: not in this book"_s;
    // The maker is built for tw, so a row that is wrong only in hk raises nothing.
    QTest::newRow("a known wrong form in the other edition")
        << Words << u"麵條\thk\tnot in that book\n"_s << u"面条"_s << QString() << QString();
    // Faults in the tables take the table's file and row as their place, whatever text is
    // converted.
    QTest::newRow("a word decided twice")
        << u"干\t乾\n干\t幹\n"_s << QString() << QString() << u"words.tsv:2"_s
        << u"干 is decided twice (also on line 1)"_s;
    QTest::newRow("a row without its Traditional words")
        << u"干\n"_s << QString() << QString() << u"words.tsv:1"_s
        << u"a row is the Simplified words, a tab, the Traditional words, and optionally a tab "
           u"and Hong Kong's own"_s;
    QTest::newRow("a note inside the words")
        << u"药片\t藥〔tablet〕錠\n"_s << QString() << QString() << u"words.tsv:1"_s
        << u"a note in 〔〕 stands once, at the end of the words"_s;
    QTest::newRow("a known-bad row for no edition")
        << Words << u"乾擾\tmainland\twhy\n"_s << QString() << u"known-bad.tsv:1"_s
        << u"a row is the wrong form, a tab, the editions it is wrong in (tw, hk or \"tw hk\"), a "
           u"tab, and why"_s;
}

void EditionMakerTest::faults()
{
    QFETCH(QString, words);
    QFETCH(QString, knownBad);
    QFETCH(QString, text);
    QFETCH(QString, place);
    QFETCH(QString, message);
    QList<EditionMaker::Fault> faults;
    auto maker = EditionMaker::make(
        { Characters, Reverse, TaiwanVariants, words, knownBad, 1, u"tw"_s }, faults);
    // When make fails the text is never converted, so the table fault is the only one.
    if (maker)
        maker->convert(text, u"01.txt:2"_s, faults);
    if (message.isEmpty()) {
        QVERIFY(faults.isEmpty());
        return;
    }
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].place, place);
    QCOMPARE(faults[0].message, message);
}

void EditionMakerTest::countsPairsAndWords()
{
    EditionMaker maker = taiwan();
    QList<EditionMaker::Fault> faults;
    maker.convert(u"干扰，头发干，拨打120"_s, u"01.txt:3"_s, faults);
    // After one conversion: 干扰 keeps 干 because its word row says so, 头发干 gives 頭, 髮 and 乾, and
    // 拨打120 is counted only as a word.
    const auto &pairs = maker.pairs();
    // A character with several forms counts even where it stays as it is; a fact changed
    // for the edition is a word of the table, not a pair of characters.
    QCOMPARE(pairs.value({ U'干', U'干' }), 1);
    QCOMPARE(pairs.value({ U'干', U'乾' }), 1);
    QCOMPARE(pairs.value({ U'发', U'髮' }), 1);
    QCOMPARE(pairs.value({ U'头', U'頭' }), 1);
    QVERIFY(!pairs.contains({ U'拨', U'撥' }));
    QCOMPARE(maker.wordsUsed().value(u"拨打120"_s), 1);
    QCOMPARE(maker.firstUse().value({ U'发', U'髮' }), u"01.txt:3"_s);
    // Comment and blank lines are skipped, and each remaining row is one space-separated pair.
    QCOMPARE(EditionMaker::readPairs(u"# pairs\n干 乾\n发 髮\n\n"_s).size(), 2);
}

void EditionMakerTest::notesTheFirstUseInEachTopic()
{
    // The 药片 row ends with a note in 〔〕, the only place a note may stand.
    EditionMaker maker = taiwan(Words + u"药\t藥\n药片\t藥錠〔tablet〕\n"_s);
    QList<EditionMaker::Fault> faults;
    // Within one topic only the first use gets the note, shown in （）, even across convert calls
    // with different places.
    QCOMPARE(maker.convert(u"药片，药片"_s, u"01.txt:2"_s, faults), u"藥錠（tablet），藥錠"_s);
    QCOMPARE(maker.convert(u"药片"_s, u"01.txt:3"_s, faults), u"藥錠"_s);
    maker.beginTopic();
    // After beginTopic the note is shown again.
    QCOMPARE(maker.convert(u"药片"_s, u"02.txt:2"_s, faults), u"藥錠（tablet）"_s);
    QVERIFY(faults.isEmpty());
}

QTEST_GUILESS_MAIN(EditionMakerTest)
#include "tst_editionmaker.moc"
