#pragma once

#include <QByteArray>
#include <QString>

// The book's legacy code page: code page 936 with its user-defined ranges mapped to the
// private-use area, as GB18030 maps them (A4 63 is U+E609, FD FD is U+E466). It is fixed
// rather than taken from the user's locale, so that the book reads the same on every
// machine, Chinese or not.
//
// Qt's own GB18030 codec comes with ICU. Where Qt has none (a Qt built without ICU, as on
// Windows), tables made at build time from ICU's codec stand in and read every byte the
// same way.
namespace content {

// The text of the bytes. What the code page cannot map, and a sequence cut short at the
// end, each become U+FFFD: nothing is dropped.
QString decodeLegacy(QByteArrayView bytes);

// The bytes of the text; *mapped turns false when a character has none in the code page.
QByteArray encodeLegacy(QStringView text, bool *mapped = nullptr);

// Whether Qt's own codec does the work, rather than the tables.
bool legacyCodecIsQts();

} // namespace content
