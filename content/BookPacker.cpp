/*
 * Checks one topic's UTF-8 source against the packed form and, only if every check passes, encodes
 * it. packTopic strips a byte-order mark and one final newline, splits the rest into lines,
 * decodes each line, and then compares the title and a chapter's contents against the edition's
 * titles. A TopicChecker carries the topic's index, file name and edition through the
 * per-character checks and gathers every error instead of stopping at the first. The caller gets
 * all of a file's errors from one run, together with the lines as read.
 */
#include "BookPacker.h"

#include "LegacyCodePage.h"
#include "TopicTable.h"

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

constexpr QByteArrayView LineMark = "<br>";
constexpr QByteArrayView Indent = "\xA1\xA1\xA1\xA1";
constexpr QByteArrayView Closing = "<br><br>";

// True when the topic's index appears in ListRichTopics.
bool isListRich(int index)
{
    return std::ranges::find(ListRichTopics, index) != ListRichTopics.end();
}

bool isLastTopic(int index)
{
    return index == TopicCount - 1;
}

// Formats a character as at least four upper-case hex digits, so 0x3000 gives "U+3000" and 0x41
// gives "U+0041".
QString codePoint(char32_t c)
{
    return u"U+%1"_s.arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper();
}

class TopicChecker
{
public:
    TopicChecker(int index, const QString &fileName, const EditionForm &edition)
        : m_index(index)
        , m_fileName(fileName)
        , m_edition(edition)
    { }

    // Errors only accumulate here; packTopic empties them once with takeErrors before deciding
    // whether to encode.
    void fail(int line, const QString &message) { m_errors.append({ m_fileName, line, message }); }
    QList<PackError> takeErrors() { return std::move(m_errors); }

    // A character the book may hold: one that the edition's code page keeps (code page
    // 936, in one or two bytes, for the first edition), or one of the two marks where it
    // belongs.
    void checkCharacters(int line, const QString &text, bool lastLine)
    {
        qsizetype position = 0;
        // Iterates whole code points, so a character outside the Basic Multilingual Plane is
        // checked once rather than as two surrogates.
        for (const char32_t c : QStringView(text).toUcs4()) {
            const QString shown = codePoint(c);
            if (c == ListItemMark) {
                if (!isListRich(m_index))
                    fail(line,
                        u"the list item mark %1 belongs to the list-rich sections only"_s.arg(
                            shown));
                else if (position != 0)
                    fail(line, u"the list item mark %1 may only open a paragraph"_s.arg(shown));
            } else if (c == ClosingMark) {
                // The mark is refused unless it is in the last topic, on its last line, and that
                // line ends with the mark twice.
                if (!isLastTopic(m_index) || !lastLine || !text.endsWith(QString(2, ClosingMark)))
                    fail(line,
                        u"the closing mark %1 belongs only at the end of the book's last paragraph"_s
                            .arg(shown));
            } else if (c < 0x20 || c == 0x7F) {
                fail(line, u"control character %1"_s.arg(shown));
            } else if ((c >= 0xE000 && c <= 0xF8FF) || !fitsCodePage(c)) {
                fail(line,
                    u"%1 \u201C%2\u201D is not in %3"_s.arg(shown, QString::fromUcs4(&c, 1),
                        m_edition.fourByteCodes ? u"GB18030"_s : u"code page 936"_s));
            }
            // Counts UTF-16 units rather than code points, so position 0 still means the line's
            // first character after a supplementary one.
            position += c > 0xFFFF ? 2 : 1;
        }
    }

private:
    // ASCII always fits. Beyond U+FFFF nothing fits unless the edition allows four-byte codes.
    // Otherwise the character must map, and for code page 936 it must take at most two bytes.
    bool fitsCodePage(char32_t c)
    {
        if (c < 0x80)
            return true;
        if (c > 0xFFFF && !m_edition.fourByteCodes)
            return false;
        bool mapped = false;
        const QString one = QString::fromUcs4(&c, 1);
        const QByteArray bytes = encodeLegacy(one, &mapped);
        return mapped && (m_edition.fourByteCodes || bytes.size() <= 2);
    }

    int m_index;
    QString m_fileName;
    const EditionForm &m_edition;
    QList<PackError> m_errors;
};

} // namespace

QString PackError::toString() const
{
    return u"%1:%2: %3"_s.arg(fileName).arg(line).arg(message);
}

QString topicSourceName(int index)
{
    return u"%1.txt"_s.arg(index + 1, 2, 10, QChar(u'0'));
}

// Built once on first use, from every topic's list title, with four-byte codes off.
const EditionForm &firstEdition()
{
    static const EditionForm first = [] {
        EditionForm edition;
        for (int index = 0; index < TopicCount; ++index)
            edition.titles.append(topicTitle(index));
        return edition;
    }();
    return first;
}

PackedTopic packTopic(
    int index, const QString &fileName, QByteArrayView source, const EditionForm &edition)
{
    TopicChecker checker(index, fileName, edition);
    const auto titleOf = [&edition](int topic) { return edition.titles.at(topic); };

    // The mark is reported but skipped, so the rest of the file is still checked.
    if (source.startsWith("\xEF\xBB\xBF")) {
        checker.fail(1, u"byte-order mark: save the file as UTF-8 without one"_s);
        source = source.sliced(3);
    }
    // Only one trailing newline is dropped, so a file ending in "\n\n" keeps an empty last line.
    if (source.endsWith('\n'))
        source.chop(1);
    if (source.isEmpty()) {
        checker.fail(
            1, u"empty: the first line must be the title \u201C%1\u201D"_s.arg(titleOf(index)));
        // An empty file returns no bytes and no lines.
        return { {}, checker.takeErrors(), {} };
    }

    QList<QString> lines;
    for (const QByteArray &raw : source.toByteArray().split('\n')) {
        const int line = static_cast<int>(lines.size()) + 1;
        // A new decoder for each line, so an invalid sequence is reported on its own line and does
        // not carry an error into the next.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(raw);
        if (utf8.hasError())
            checker.fail(line, u"not valid UTF-8"_s);
        if (text.contains(u'\r'))
            checker.fail(line, u"carriage return: save the file with LF line ends"_s);
        // Removed after being reported, so the later checks see the line without it.
        text.remove(u'\r');
        lines.append(std::move(text));
    }

    const QString title = titleOf(index);
    if (lines.first() != title) {
        checker.fail(1,
            isChapter(index)
                ? u"title \u201C%1\u201D differs from \u201C%2\u201D, the title of chapter \u201C%3\u201D"_s
                      .arg(lines.first(), title,
                          TopicEntries.at(static_cast<std::size_t>(index)).toString())
                : u"title \u201C%1\u201D differs from its list entry \u201C%2\u201D"_s.arg(
                    lines.first(), title));
    }

    if (isChapter(index)) {
        // A chapter's text is its table of contents and nothing else.
        const QList<int> sections = chapterSections(index);
        for (qsizetype i = 0; i < std::max(sections.size(), lines.size() - 1); ++i) {
            const int line = static_cast<int>(i) + 2;
            const QString expected = i < sections.size() ? titleOf(sections[i]) : QString();
            const QString found = i + 1 < lines.size() ? lines[i + 1] : QString();
            if (found != expected)
                checker.fail(line,
                    expected.isEmpty()
                        ? u"a chapter lists only its section titles; found \u201C%1\u201D"_s.arg(
                            found)
                        : u"the chapter's section %1 should be \u201C%2\u201D"_s.arg(i + 1).arg(
                            expected));
        }
    }

    bool hasListItem = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const QString &text = lines[i];
        if (text.contains(u"<br>"_s))
            checker.fail(
                line, u"stray \u201C<br>\u201D: a line break is a new line in the source"_s);
        if (i > 0 && !text.isEmpty() && text.front().isSpace())
            checker.fail(line, u"indented paragraph: the build adds the indent"_s);
        // The last-line flag is what allows the closing marks in the book's last topic.
        checker.checkCharacters(line, text, i + 1 == lines.size());
        hasListItem = hasListItem || text.startsWith(ListItemMark);
    }
    if (isListRich(index) && !hasListItem)
        checker.fail(1,
            u"a list-rich section opens its list items with the mark %1; none found"_s.arg(
                codePoint(ListItemMark)));
    if (isLastTopic(index) && !lines.last().endsWith(QString(2, ClosingMark)))
        checker.fail(static_cast<int>(lines.size()),
            u"the book's last paragraph ends with two closing marks %1"_s.arg(
                codePoint(ClosingMark)));

    // The lines are returned even when errors are found, but the bytes stay empty.
    PackedTopic packed { {}, checker.takeErrors(), lines };
    if (!packed.errors.isEmpty())
        return packed;

    // The title has no indent. Each later line, an empty one included, gets "<br>" and the indent.
    packed.bytes += encodeLegacy(lines.first());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        packed.bytes += LineMark;
        packed.bytes += Indent;
        packed.bytes += encodeLegacy(lines[i]);
    }
    packed.bytes += Closing;
    return packed;
}

} // namespace content
