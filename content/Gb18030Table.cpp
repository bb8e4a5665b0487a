/*
 * Decodes and encodes GB18030 with generated tables: one table indexed by lead and trail byte for
 * the two-byte codes, runs for the four-byte codes of the BMP, and arithmetic for the planes
 * beyond it. decode reads with a NUL appended, so a sequence cut short fails the same way at the
 * end as in the middle. encode looks code points up in a reverse table, built once on first use
 * from the decoding tables.
 */
#include "Gb18030Table.h"

#include <QHash>

#include <algorithm>

namespace content::gb18030 {

namespace {

constexpr char16_t Replacement = 0xFFFD;
// 90 30 81 30 is U+10000; the planes beyond the first follow in order up to U+10FFFF.
constexpr std::uint32_t SupplementaryStart = ((0x90 - 0x81) * 10) * 126 * 10;
constexpr char32_t LastCodePoint = 0x10FFFF;

bool isLead(uchar b)
{
    return b >= 0x81 && b <= 0xFE;
}

bool isTrail(uchar b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE);
}

bool isDigit(uchar b)
{
    return b >= 0x30 && b <= 0x39;
}

int trailOffset(uchar b)
{
    // For example, trail 0x40 to 0x7E maps to offsets 0 to 62, and 0x80 to 0xFE maps to 63 to 189,
    // so 190 offsets in all (TrailCount).
    return b <= 0x7E ? b - 0x40 : b - 0x80 + (0x7E - 0x40 + 1);
}

std::uint32_t linearIndex(uchar b1, uchar b2, uchar b3, uchar b4)
{
    // For example, 81 30 81 30 gives index 0, 81 30 81 31 gives 1, and 81 31 81 30 gives 1260.
    return ((std::uint32_t(b1 - 0x81) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 + (b4 - 0x30);
}

char32_t fourByteCodePoint(std::uint32_t index)
{
    if (index < FourByteEnd) {
        const FourByteRun *end = FourByteRuns + FourByteRunCount;
        // upper_bound finds the first run that starts after the index, and stepping back one gives
        // the run that holds it. This needs the runs sorted by index.
        const FourByteRun *run = std::upper_bound(FourByteRuns, end, index,
                                     [](std::uint32_t i, const FourByteRun &r) { return i < r.index; })
            - 1;
        return run->codePoint == Replacement ? Replacement : run->codePoint + (index - run->index);
    }
    // Indexes from FourByteEnd up to SupplementaryStart, and past U+10FFFF, map to nothing.
    if (index >= SupplementaryStart && index - SupplementaryStart <= LastCodePoint - 0x10000)
        return 0x10000 + (index - SupplementaryStart);
    return Replacement;
}

void append(QString &text, char32_t codePoint)
{
    if (codePoint > 0xFFFF) {
        text += QChar::highSurrogate(codePoint);
        text += QChar::lowSurrogate(codePoint);
    } else {
        text += QChar(static_cast<char16_t>(codePoint));
    }
}

// The bytes of every mapped code point but ASCII, made once from the decoding tables.
const QHash<char32_t, QByteArray> &encodings()
{
    static const QHash<char32_t, QByteArray> table = [] {
        QHash<char32_t, QByteArray> bytes;
        // Two-byte codes go in first, and four-byte codes are added only for code points not yet
        // present, so the two-byte code wins. Among two-byte duplicates, insert keeps the later
        // code.
        for (int lead = 0; lead < LeadCount; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F)
                    continue;
                const char16_t c = TwoByte[lead * TrailCount + trailOffset(uchar(trail))];
                const char code[] = { char(0x81 + lead), char(trail) };
                if (c != Replacement)
                    bytes.insert(c, QByteArray(code, sizeof code));
            }
        }
        for (int i = 0; i < FourByteRunCount; ++i) {
            const std::uint32_t end = i + 1 < FourByteRunCount ? FourByteRuns[i + 1].index : FourByteEnd;
            for (std::uint32_t index = FourByteRuns[i].index; index < end; ++index) {
                // A run mapped to U+FFFD has no code point to encode, so the whole run is skipped.
                if (FourByteRuns[i].codePoint == Replacement)
                    break;
                const char32_t c = FourByteRuns[i].codePoint + (index - FourByteRuns[i].index);
                if (!bytes.contains(c))
                    bytes.insert(c, fourByteCode(index));
            }
        }
        return bytes;
    }();
    return table;
}

} // namespace

QString decode(QByteArrayView input)
{
    // As ICU reads it with the reader's closing NUL: a sequence cut short at the end meets
    // the NUL and fails there.
    QByteArray bytes = input.toByteArray();
    bytes.append('\0');
    // Reads past the end return 0. The appended NUL is never a trail byte or a digit, so a
    // truncated sequence always fails at it.
    const auto at = [&bytes](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : uchar(0); };

    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar b1 = at(i);
        // The appended NUL also lands here: no multi-byte branch can consume it, so it is always
        // the last character, and the chop below removes it.
        if (b1 < 0x80) {
            text += QLatin1Char(char(b1));
            ++i;
        } else if (!isLead(b1)) {
            text += QChar(Replacement);
            ++i;
        } else if (const uchar b2 = at(i + 1); isTrail(b2)) {
            text += QChar(TwoByte[(b1 - 0x81) * TrailCount + trailOffset(b2)]);
            i += 2;
        } else if (b2 == 0xFF) {
            // ICU takes a lead and 0xFF as one bad pair.
            text += QChar(Replacement);
            i += 2;
        } else if (isDigit(b2) && isLead(at(i + 2)) && isDigit(at(i + 3))) {
            append(text, fourByteCodePoint(linearIndex(b1, b2, at(i + 2), at(i + 3))));
            i += 4;
        } else {
            // A bad sequence spends its lead alone; what follows is read afresh.
            text += QChar(Replacement);
            ++i;
        }
    }
    // The closing NUL, read as itself, is no part of the text.
    text.chop(1);
    return text;
}

QByteArray encode(QStringView text, bool *mapped)
{
    if (mapped)
        *mapped = true;
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    const QHash<char32_t, QByteArray> &table = encodings();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A valid surrogate pair is encoded as one code point; the loop skips its low half.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (QChar::isSurrogate(c)) {
            // Half a pair is no character.
            bytes += '?';
            if (mapped)
                *mapped = false;
        } else if (c < 0x80) {
            bytes += char(c);
        } else if (const auto found = table.constFind(c); found != table.constEnd()) {
            bytes += *found;
        } else if (c >= 0x10000 && c <= LastCodePoint) {
            // For example, U+10000 gives index 189000, and fourByteCode writes that as 90 30 81
            // 30.
            bytes += fourByteCode(SupplementaryStart + (c - 0x10000));
        } else {
            // A BMP code point that is in neither table has no bytes.
            bytes += '?';
            if (mapped)
                *mapped = false;
        }
    }
    return bytes;
}

} // namespace content::gb18030
