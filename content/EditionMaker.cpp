/*
 * Converts the book's Simplified text into one Traditional edition, using OpenCC's character
 * tables, the edition's variant table and the book's own word table. make reads every table,
 * collects each bad row as a fault, and returns nothing if it added any fault. convert then walks
 * the text one code point at a time. At each position it takes the longest word-table row that
 * starts there; otherwise it takes the character's first Traditional form. The result then goes
 * through the variant table and the quotation-mark swap. convert keeps state across calls: pair
 * counts, first-use places, word-row counts, and the rows whose note has already been shown, which
 * beginTopic clears.
 */
#include "EditionMaker.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

std::u32string codePoints(QStringView text)
{
    // UTF-32 makes a character outside the BMP one unit, so key sizes, word lengths and convert's
    // indexes count characters rather than UTF-16 units.
    return text.toString().toStdU32String();
}

QString fromCodePoints(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// The rows of a tab-separated table, without comments and empty lines, each with its
// line number.
QList<std::pair<int, QStringList>> rows(const QString &table)
{
    QList<std::pair<int, QStringList>> result;
    // Line numbers count every line, skipped ones too, so the first line of the file is 1. Only
    // the emptiness and comment test uses the trimmed line; the columns are split from the line as
    // written.
    const QStringList lines = table.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        result.append({ static_cast<int>(i + 1), lines[i].split(u'\t') });
    }
    return result;
}

// OpenCC's text dictionaries: a key, a tab, its values separated by blanks. Only keys of
// one character are read: the tables used here are character tables.
QHash<char32_t, std::u32string> characterTable(const QString &text)
{
    QHash<char32_t, std::u32string> table;
    for (const QString &line : text.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // Skips lines with no tab and lines that begin with one, which would have an empty key.
        if (tab <= 0)
            continue;
        const std::u32string key = codePoints(QStringView(line).first(tab));
        if (key.size() != 1)
            continue;
        std::u32string values;
        // The forms are joined in the order listed, so front() is the first listed form. For
        // example, "A<TAB>B CD E" gives key A the forms "BE", because CD has two characters and is
        // dropped.
        for (const QString &value : line.sliced(tab + 1).split(u' ', Qt::SkipEmptyParts)) {
            const std::u32string one = codePoints(value);
            if (one.size() == 1)
                values += one;
        }
        // A key left with no one-character form is not stored, so value() on it yields an empty
        // string.
        if (!values.empty())
            table.insert(key.front(), values);
    }
    return table;
}

// Straight quotation marks of Simplified text become the corner brackets that Taiwan and
// Hong Kong write; nested ones the double corner brackets.
char32_t quotation(char32_t c)
{
    switch (c) {
    case U'“':
        return U'「';
    case U'”':
        return U'」';
    case U'‘':
        return U'『';
    case U'’':
        return U'』';
    default:
        return c;
    }
}

} // namespace

std::optional<EditionMaker> EditionMaker::make(const Tables &tables, QList<Fault> &faults)
{
    EditionMaker maker;
    maker.m_characters = characterTable(tables.characters);
    maker.m_reverse = characterTable(tables.reverse);
    // Only the first form of each variant row is kept. An empty variant table is allowed; the
    // check below covers only the two character tables.
    const QHash<char32_t, std::u32string> variants = characterTable(tables.variants);
    for (auto v = variants.cbegin(); v != variants.cend(); ++v)
        maker.m_variants.insert(v.key(), v->front());
    if (maker.m_characters.isEmpty() || maker.m_reverse.isEmpty()) {
        faults.append({ u"characters"_s, u"OpenCC's character tables are empty"_s });
        return std::nullopt;
    }

    // The fault list may already hold the caller's faults, so success is judged by whether this
    // call added any. Every row is still read, so all bad rows are reported at once.
    const std::size_t faultsBefore = static_cast<std::size_t>(faults.size());
    QHash<QString, int> seen;
    for (const auto &[line, row] : rows(tables.words)) {
        const QString place = u"words.tsv:%1"_s.arg(line);
        if (row.size() < 2 || row.size() > 3 || row[0].isEmpty() || row[1].isEmpty()) {
            faults.append({ place,
                u"a row is the Simplified words, a tab, the Traditional "
                u"words, and optionally a tab and Hong Kong's own"_s });
            continue;
        }
        // A Simplified side may appear only once; the fault names the line that first decided it.
        if (seen.contains(row[0])) {
            faults.append({ place,
                u"%1 is decided twice (also on line %2)"_s.arg(row[0]).arg(seen[row[0]]) });
            continue;
        }
        seen.insert(row[0], line);
        // For example, with wordColumn 2 (Hong Kong), a two-column row, or a row whose third
        // column is empty, takes column 1.
        const QString target = tables.wordColumn < row.size() && !row[tables.wordColumn].isEmpty()
            ? row[tables.wordColumn]
            : row[1];
        // "=": the words are the same as elsewhere, converted character by character, in
        // this edition; the row is for the other one.
        if (target == u"="_s)
            continue;
        // "乙醯胺酚〔acetaminophen〕": the word, and its note on first use in a topic.
        Word word { codePoints(row[0]), codePoints(target), false, {} };
        // open > 0 requires at least one character before the bracket. For example, "X〔Y〕" gives
        // the form "X" and the note "Y".
        if (const qsizetype open = target.indexOf(u'〔'); open > 0 && target.endsWith(u'〕')
            && target.count(u'〔') == 1 && target.count(u'〕') == 1) {
            word.to = codePoints(QStringView(target).first(open));
            word.note = codePoints(QStringView(target).sliced(open + 1).chopped(1));
        } else if (target.contains(u'〔') || target.contains(u'〕')) {
            faults.append({ place, u"a note in 〔〕 stands once, at the end of the words"_s });
            continue;
        }
        // A sameWords row maps each character to the same character, or to a form of it directly
        // or through its variant. Such rows are counted pair by pair in count; all other rows are
        // counted in m_wordsUsed instead.
        word.sameWords = word.from.size() == word.to.size()
            && std::ranges::equal(word.from, word.to, [&maker](char32_t s, char32_t t) {
                   return s == t || maker.isFormOf(t, s) || maker.isFormOf(maker.variant(t), s);
               });
        // A character kept as itself keeps its shape too, whatever the variant table says
        // (排泄 is written with 泄 in Taiwan, though 洩 is its variant elsewhere).
        if (word.from.size() == 1 && word.to == word.from)
            maker.m_variants.remove(word.from.front());
        // row[0] is non-empty, so from has a first character to key by.
        maker.m_words[word.from.front()].append(std::move(word));
    }
    for (QList<Word> &words : maker.m_words) {
        // Longest first, so the first row in convert that matches as a prefix is the longest
        // match. Rows of equal length keep their table order.
        std::ranges::stable_sort(
            words, [](const Word &a, const Word &b) { return a.from.size() > b.from.size(); });
    }

    for (const auto &[line, row] : rows(tables.knownBad)) {
        const QString place = u"known-bad.tsv:%1"_s.arg(line);
        if (row.size() != 3 || row[0].isEmpty()
            || !QList { u"tw"_s, u"hk"_s, u"tw hk"_s }.contains(row[1])) {
            faults.append({ place,
                u"a row is the wrong form, a tab, the editions it is wrong in (tw, hk or "
                u"\"tw hk\"), a tab, and why"_s });
            continue;
        }
        // A plain substring test, so the row "tw hk" applies to both editions.
        if (row[1].contains(tables.edition))
            maker.m_knownBad.append({ row[0], row[2] });
    }
    if (static_cast<std::size_t>(faults.size()) != faultsBefore)
        return std::nullopt;
    return maker;
}

bool EditionMaker::isFormOf(char32_t traditional, char32_t simplified) const
{
    // Either direction counts: the Traditional form listed under the Simplified one, or the
    // Simplified one listed under the Traditional form.
    return m_characters.value(simplified).find(traditional) != std::u32string::npos
        || m_reverse.value(traditional).find(simplified) != std::u32string::npos;
}

char32_t EditionMaker::simplifiedOf(char32_t traditional) const
{
    const std::u32string forms = m_reverse.value(traditional);
    // Returns 0 for a character the reverse table does not know, and otherwise its first listed
    // Simplified form.
    return forms.empty() ? 0 : forms.front();
}

void EditionMaker::count(char32_t from, char32_t to, const QString &place)
{
    // A character kept as itself is counted only when it had a choice of forms. The counted pairs
    // are therefore the changes plus the characters with more than one form.
    if (from == to && m_characters.value(from).size() < 2)
        return;
    const Pair pair { from, to };
    if (++m_pairs[pair] == 1)
        m_firstUse.insert(pair, place);
}

QString EditionMaker::convert(const QString &text, const QString &place, QList<Fault> &faults)
{
    const std::u32string source = codePoints(text);
    std::u32string result;
    result.reserve(source.size());
    for (std::size_t i = 0; i < source.size();) {
        const Word *match = nullptr;
        const auto candidates = m_words.constFind(source[i]);
        if (candidates != m_words.cend()) {
            for (const Word &word : *candidates) {
                // substr stops at the end of the text, so a row longer than what remains never
                // compares equal.
                if (std::u32string_view(source).substr(i, word.from.size()) == word.from) {
                    match = &word;
                    break;
                }
            }
        }
        if (match) {
            for (std::size_t k = 0; k < match->to.size(); ++k) {
                const char32_t to = variant(match->to[k]);
                if (match->sameWords)
                    count(match->from[k], to, place);
                result += quotation(to);
            }
            // The note is shown once per topic, tracked by the row's address, in full-width
            // parentheses after the converted word.
            if (!match->note.empty() && !m_noted.contains(match)) {
                m_noted.insert(match);
                result += U'（' + match->note + U'）';
            }
            if (!match->sameWords)
                ++m_wordsUsed[fromCodePoints(match->from)];
            i += match->from.size();
            continue;
        }

        const char32_t c = source[i];
        const std::u32string forms = m_characters.value(c);
        // A character with more than one form that no word row covered is reported, but it is
        // still converted, with its first form. The excerpt shows up to 4 characters before it and
        // up to 9 in all. For example, at i = 10 in a 12-character text, it shows characters 6 to
        // 11.
        if (forms.size() > 1) {
            const std::u32string_view around = std::u32string_view(source).substr(
                i >= 4 ? i - 4 : 0, std::min<std::size_t>(9, source.size() - (i >= 4 ? i - 4 : 0)));
            QStringList shown;
            for (const char32_t form : forms)
                shown.append(fromCodePoints(std::u32string(1, form)));
            faults.append({ place,
                u"%1 has more than one Traditional form (%2) and no word of the table decides it "
                u"in \"%3\""_s.arg(fromCodePoints(std::u32string(1, c)), shown.join(u' '),
                    fromCodePoints(around)) });
        }
        // A character the table does not know is kept as itself. It is counted only if it had
        // several forms, so in practice it is not counted.
        const char32_t to = variant(forms.empty() ? c : forms.front());
        count(c, to, place);
        result += quotation(to);
        ++i;
    }

    const QString converted = fromCodePoints(result);
    // Known-bad forms are checked against the whole converted text, after the variant and
    // quotation steps, and give at most one fault per form for each call.
    for (const auto &[form, why] : std::as_const(m_knownBad)) {
        if (converted.contains(form))
            faults.append({ place, u"%1 is wrong here: %2"_s.arg(form, why) });
    }
    return converted;
}

QSet<EditionMaker::Pair> EditionMaker::readPairs(const QString &text)
{
    QSet<Pair> pairs;
    for (const auto &[line, row] : rows(text)) {
        // Only the first tab column is read, split on blanks. Tokens after the second are ignored,
        // as are pairs whose sides are not each one character.
        const QStringList sides = row.first().split(u' ', Qt::SkipEmptyParts);
        if (sides.size() < 2)
            continue;
        const std::u32string from = codePoints(sides[0]);
        const std::u32string to = codePoints(sides[1]);
        if (from.size() == 1 && to.size() == 1)
            pairs.insert({ from.front(), to.front() });
    }
    return pairs;
}

} // namespace content
