#include "LegacyCodePage.h"

#include "Gb18030Table.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace content {

namespace {

constexpr char CodecName[] = "GB18030";
// A second byte-order mark stays in the text as U+FEFF.
constexpr auto Flags = QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

} // namespace

bool legacyCodecIsQts()
{
    static const bool available = QStringDecoder(CodecName).isValid();
    return available;
}

QString decodeLegacy(QByteArrayView bytes)
{
    if (!legacyCodecIsQts())
        return gb18030::decode(bytes);
    // ICU keeps a sequence cut short at the end as pending state and never reports it. A
    // closing NUL completes it as an error, shown as U+FFFD; the NUL comes off again.
    QByteArray terminated;
    terminated.reserve(bytes.size() + 1);
    terminated.append(bytes).append('\0');
    QStringDecoder decoder(CodecName, Flags);
    QString text = decoder.decode(terminated);
    text.chop(1);
    return text;
}

QByteArray encodeLegacy(QStringView text, bool *mapped)
{
    if (!legacyCodecIsQts())
        return gb18030::encode(text, mapped);
    // The packer asks for every character of the book; one encoder serves them all.
    thread_local QStringEncoder encoder(CodecName, Flags);
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (mapped)
        *mapped = !encoder.hasError();
    return bytes;
}

} // namespace content
