// Feeds arbitrary bytes through the topic reader's steps after lookup, which take any
// bytes at all. Besides crashes and sanitizer reports, it checks what every result must be.

#include "ReadTopicText.h"
#include "TextChecks.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void fail(const char *property)
{
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = content::topicTextFromBytes(bytes);
    if (text.contains(u"<br>"_s))
        fail("the text holds a \"<br>\"");
    if (hasLoneBreak(text))
        fail("the text holds a lone CR or LF");
    if (!text.isEmpty() && !text.endsWith(u"\r\n"_s))
        fail("the text does not end with CR LF");
    if (content::topicTextFromBytes(bytes) != text)
        fail("a second call gives another text");
    return 0;
}
