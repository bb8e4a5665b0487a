#pragma once

#include <QStringDecoder>
#include <QStringEncoder>

namespace content {

// The book's legacy code page: code page 936 with its user-defined ranges mapped to the
// private-use area, as GB18030 maps them (A4 63 is U+E609, FD FD is U+E466). It is fixed
// rather than taken from the user's locale, so that the book reads the same on every
// machine, Chinese or not.
inline constexpr char LegacyCodePageName[] = "GB18030";

QStringDecoder legacyCodePageDecoder();
QStringEncoder legacyCodePageEncoder();

} // namespace content
