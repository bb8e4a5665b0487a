#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// GB18030 by table, for a Qt that has no codec of its own for it (a Qt built without
// ICU, as on Windows). The tables are made at build time from ICU's own codec by
// make-gb18030-table; this file only reads them. The decoder follows ICU step for step,
// invalid bytes included, so that the book reads the same with either.
namespace content::gb18030 {

// The two-byte codes: lead byte 0x81 to 0xFE, trail byte 0x40 to 0x7E or 0x80 to 0xFE.
inline constexpr int LeadCount = 0xFE - 0x81 + 1;
inline constexpr int TrailCount = (0x7E - 0x40 + 1) + (0xFE - 0x80 + 1);
extern const char16_t TwoByte[LeadCount * TrailCount];

// Four-byte codes count in order from 81 30 81 30, whose linear index is 0.
inline QByteArray fourByteCode(std::uint32_t index)
{
    const char code[] = { char(0x81 + index / 12600), char(0x30 + index / 1260 % 10),
        char(0x81 + index / 10 % 126), char(0x30 + index % 10) };
    return QByteArray(code, sizeof code);
}

// The four-byte codes of the Basic Multilingual Plane, 81 30 81 30 to 84 31 A4 39, in
// runs: from a run's first linear index on, consecutive codes map to consecutive code
// points, or all to U+FFFD where ICU maps none.
struct FourByteRun
{
    std::uint32_t index;
    char32_t codePoint;
};
inline constexpr std::uint32_t FourByteEnd = 39420;
extern const FourByteRun FourByteRuns[];
extern const int FourByteRunCount;

// The text of the bytes, as ICU reads them with a NUL after the last byte: what the code
// page cannot map, and a sequence cut short at the end, become U+FFFD.
QString decode(QByteArrayView bytes);

// The bytes of the text; *mapped turns false when a character has none (written as '?').
QByteArray encode(QStringView text, bool *mapped = nullptr);

} // namespace content::gb18030
