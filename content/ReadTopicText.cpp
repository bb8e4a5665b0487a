#include "ReadTopicText.h"

#include "LegacyCodePage.h"

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

// Decoders keep a second byte-order mark as text and turn a sequence cut short at the end
// into a replacement character instead of dropping it silently.
constexpr auto DecoderFlags
    = QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

QString decode(QByteArrayView bytes)
{
    struct Mark
    {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    static constexpr Mark marks[] = {
        { "\xEF\xBB\xBF", QStringConverter::Utf8 },
        { "\xFF\xFE", QStringConverter::Utf16LE },
        { "\xFE\xFF", QStringConverter::Utf16BE },
    };
    for (const Mark &mark : marks) {
        if (bytes.startsWith(mark.bytes)) {
            QStringDecoder decoder(mark.encoding, DecoderFlags);
            return decoder.decode(bytes.sliced(mark.bytes.size()));
        }
    }
    return decodeLegacy(bytes);
}

// Every line, however it ended (CR LF, lone CR, lone LF), comes back followed by CR LF;
// a NUL ends the text, and a break at the very end makes no empty last line.
QString joinLines(QString text)
{
    if (const qsizetype nul = text.indexOf(u'\0'); nul >= 0)
        text.truncate(nul);

    // The book breaks its lines with "<br>" alone: such a text is one line, complete but
    // for its closing break, which goes on in place rather than into a copy.
    const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    if (std::ranges::none_of(text, isBreak)) {
        if (!text.isEmpty())
            text += u"\r\n"_s;
        return text;
    }

    QString joined;
    joined.reserve(text.size() + 2);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i]))
            continue;
        joined += QStringView(text).sliced(lineStart, i - lineStart);
        joined += u"\r\n"_s;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size()) {
        joined += QStringView(text).sliced(lineStart);
        joined += u"\r\n"_s;
    }
    return joined;
}

} // namespace

ResourceNotFound::ResourceNotFound(const QString &resourceName)
    : std::runtime_error(u"Resource %1 not found"_s.arg(resourceName).toStdString())
{ }

QString topicTextFromBytes(QByteArrayView bytes)
{
    QString text = joinLines(decode(bytes));
    // Left to right without overlap; what was inserted is never scanned again.
    text.replace(u"<br>"_s, u"\r\n"_s, Qt::CaseSensitive);
    return text;
}

QString ReadTopicText(int index, const ResourceDirectory &resources)
{
    // Widened so that the topic number of the largest index does not overflow.
    const qint64 topicNumber = qint64(index) + 1;
    const QString name = u"Resource_"_s + QString::number(topicNumber);
    const std::optional<QByteArray> bytes = resources.find(name);
    if (!bytes)
        throw ResourceNotFound(name);
    return topicTextFromBytes(*bytes);
}

QString ReadTopicText(int index)
{
    return ReadTopicText(index, bookResources());
}

} // namespace content
