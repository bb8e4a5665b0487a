/*
 * Checks the generated GB18030 tables in content::gb18030 against Qt's own legacy codec, reached
 * through content::decodeLegacy and content::encodeLegacy. The decode tests give both sides the
 * same bytes and compare the strings. The encode test compares the bytes and the mapped flag for
 * each code point. The first mismatch stops a test, with the input and both results printed
 * through shown and bytesShown, and init gates every test on content::legacyCodecIsQts.
 */
#include "Gb18030Table.h"
#include "LegacyCodePage.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace gb18030 = content::gb18030;

// The tables made at build time against ICU itself, through Qt: every byte sequence of the
// code page's forms, good and bad, reads the same, and every character writes the same.
class LegacyCodePageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyOneAndTwoByteSequence();
    void fourByteBoundaries();
    void everyCharacterEncodes();
    void bookMarks();
};

namespace {

// Formats each code point as upper-case hex of at least four digits, space separated: "AB" gives
// "0041 0042", and toUcs4 joins a surrogate pair into one point such as "1F600".
QString shown(const QString &text)
{
    QStringList points;
    for (const uint c : text.toUcs4())
        points += u"%1"_s.arg(c, 4, 16, QChar(u'0')).toUpper();
    return points.join(u' ');
}

// Prints lower-case hex pairs split by spaces, so the bytes A4 63 print as "a4 63".
QString bytesShown(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' '));
}

} // namespace

void LegacyCodePageTest::init()
{
    // QtTest calls init before each test function, so a false result skips all four tests, not
    // only the first.
    if (!content::legacyCodecIsQts())
        QSKIP("this Qt has no GB18030 codec of its own to compare the tables with");
}

void LegacyCodePageTest::everyOneAndTwoByteSequence()
{
    // Covers 256 single bytes and all 65536 pairs, valid or not, so both sides' output for bad and
    // cut input is compared as well as their characters.
    for (int first = 0; first < 256; ++first) {
        const char one[] = { char(first) };
        QCOMPARE(gb18030::decode(QByteArrayView(one, 1)), content::decodeLegacy(QByteArrayView(one, 1)));
        for (int second = 0; second < 256; ++second) {
            const char code[] = { char(first), char(second) };
            const QByteArrayView bytes(code, 2);
            const QString table = gb18030::decode(bytes);
            const QString icu = content::decodeLegacy(bytes);
            // QFAIL with a built message rather than QCOMPARE, so the failure names the bytes in
            // hex; the first mismatch ends the function.
            if (table != icu)
                QFAIL(qPrintable(u"%1: tables %2, ICU %3"_s.arg(bytesShown(bytes), shown(table), shown(icu))));
        }
    }
}

void LegacyCodePageTest::fourByteBoundaries()
{
    // Every edge of every run, of the first plane, and of the planes beyond.
    QList<std::uint32_t> indices;
    for (int i = 0; i < gb18030::FourByteRunCount; ++i) {
        const std::uint32_t start = gb18030::FourByteRuns[i].index;
        // The guard keeps index 0 from wrapping to 0xFFFFFFFF; at worst 0 is tested twice.
        indices << start << start + 1 << (start > 0 ? start - 1 : 0);
    }
    // By the arithmetic of last, supplementary is the index of U+10000: last = 189000 + 0xFFFFF =
    // 1237575, the index of U+10FFFF.
    const std::uint32_t supplementary = 15 * 12600; // 90 30 81 30
    const std::uint32_t last = supplementary + 0x10FFFF - 0x10000; // E3 32 9A 35
    // Each edge is tested one below and one above as well; 126 * 12600 - 1 = 1587599 is the
    // highest index in the list.
    indices << gb18030::FourByteEnd - 1 << gb18030::FourByteEnd << gb18030::FourByteEnd + 1
            << supplementary - 1 << supplementary << supplementary + 1 << last - 1 << last
            << last + 1 << 126 * 12600 - 1;

    for (const std::uint32_t index : std::as_const(indices)) {
        const QByteArray code = gb18030::fourByteCode(index);
        // The code itself, cut short, and spoilt in its last two bytes.
        QList<QByteArray> variants { code, code.first(1), code.first(2), code.first(3) };
        for (const char bad : { '\x20', '\x7f', '\xff', '\x80' }) {
            // Both spoilt forms keep the original length: the bad byte replaces the third byte in
            // the first form and the fourth byte in the second.
            variants << code.first(2) + bad + code.sliced(3) << code.first(3) + bad;
        }
        for (const QByteArray &bytes : std::as_const(variants)) {
            // The trailing "A" shows whether a decoder swallows the byte after a bad or short
            // sequence, which both sides must do alike.
            const QString table = gb18030::decode(bytes + "A");
            const QString icu = content::decodeLegacy(bytes + "A");
            if (table != icu)
                QFAIL(qPrintable(u"%1: tables %2, ICU %3"_s.arg(bytesShown(bytes), shown(table), shown(icu))));
        }
    }
}

void LegacyCodePageTest::everyCharacterEncodes()
{
    // Steps by 1 through the BMP, then by 97 from U+10000, sampling 10811 supplementary points up
    // to U+10FFFA; U+0000 is not tried.
    for (char32_t c = 1; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 97) {
        // Surrogate code points are not characters on their own; a lone surrogate is checked once
        // after the loop.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString text = QString::fromUcs4(&c, 1);
        bool tableMapped = false;
        bool icuMapped = false;
        const QByteArray table = gb18030::encode(text, &tableMapped);
        const QByteArray icu = content::encodeLegacy(text, &icuMapped);
        // The bytes and the mapped flag must both agree, so an unmapped character must give the
        // same substitute bytes on each side.
        if (table != icu || tableMapped != icuMapped)
            QFAIL(qPrintable(u"U+%1: tables %2, ICU %3"_s.arg(uint(c), 4, 16, QChar(u'0')).arg(bytesShown(table), bytesShown(icu))));
    }
    // A lone surrogate has no bytes.
    bool mapped = true;
    // mapped starts true, so the check proves that encode cleared it.
    gb18030::encode(QString(QChar(0xD800)), &mapped);
    QVERIFY(!mapped);
}

// The book's two marks, in the code page's user-defined ranges.
void LegacyCodePageTest::bookMarks()
{
    // Both directions are checked with the exact bytes and code points the book uses.
    QCOMPARE(gb18030::decode("\xA4\x63\xFD\xFD"), u"\uE609\uE466"_s);
    QCOMPARE(gb18030::encode(u"\uE609\uE466"_s), "\xA4\x63\xFD\xFD"_ba);
}

QTEST_GUILESS_MAIN(LegacyCodePageTest)
#include "tst_legacycodepage.moc"
