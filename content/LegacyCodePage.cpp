#include "LegacyCodePage.h"

namespace content {

namespace {
constexpr auto Flags
    = QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;
}

QStringDecoder legacyCodePageDecoder()
{
    QStringDecoder decoder(LegacyCodePageName, Flags);
    // Qt reaches GB18030 through ICU; a Qt built without it cannot read the book at all.
    Q_ASSERT_X(decoder.isValid(), "legacyCodePageDecoder", "Qt lacks the GB18030 codec");
    return decoder;
}

QStringEncoder legacyCodePageEncoder()
{
    QStringEncoder encoder(LegacyCodePageName, Flags);
    Q_ASSERT_X(encoder.isValid(), "legacyCodePageEncoder", "Qt lacks the GB18030 codec");
    return encoder;
}

} // namespace content
