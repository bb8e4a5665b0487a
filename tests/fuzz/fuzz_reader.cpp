// Feeds arbitrary bytes through the whole topic reader: each input becomes a resource of
// the fuzzer's own, found by name and read by ReadTopicText exactly as a topic is.
// Besides crashes and sanitizer reports, it checks what every result must be.

#include "OneFileResource.h"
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
    const OneFileResource resource(
        u"RESOURCE_1"_s, QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const content::ResourceDirectory own(resource.root());

    const QString text = content::ReadTopicText(0, own);
    if (text.contains(u"<br>"_s))
        fail("the text holds a \"<br>\"");
    if (hasLoneBreak(text))
        fail("the text holds a lone CR or LF");
    if (!text.isEmpty() && !text.endsWith(u"\r\n"_s))
        fail("the text does not end with CR LF");
    if (content::ReadTopicText(0, own) != text)
        fail("a second call gives another text");
    return 0;
}
