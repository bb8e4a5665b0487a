#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <utility>

// Makes an edition in Traditional characters from the book's Simplified text, for the
// build. No phrase list made for other kinds of text decides the book's words: OpenCC's
// character table gives each character its Traditional forms, the edition's variant table
// (Taiwan's or Hong Kong's) its local shape, and the book's own word table, reviewed entry
// by entry, decides every character that has more than one form and says every word and
// fact that is different there ("拨打120" is "撥打119" in Taiwan).
//
// Every character pair the conversion used is counted, so that the build can hold it
// against the reviewed list; forms known to be wrong are refused wherever they appear.
namespace content {

class EditionMaker
{
public:
    struct Fault
    {
        QString place; // "file:line"
        QString message;
    };

    // Tables as OpenCC writes its dictionaries in text ("简<TAB>繁 繁…", one a line).
    struct Tables
    {
        QString characters; // Simplified to Traditional, OpenCC's STCharacters
        QString reverse; // Traditional to Simplified, OpenCC's TSCharacters
        QString variants; // the edition's local forms, OpenCC's TWVariants or HKVariants
        QString words; // the book's own word table (see content/editions/words.tsv)
        QString knownBad; // forms that must not appear (content/editions/known-bad.tsv)
        int wordColumn = 1; // 1 for Taiwan, 2 for Hong Kong (falls back to 1 when empty)
        QString edition; // "tw" or "hk": the rows of the known-bad table that apply
    };

    static std::optional<EditionMaker> make(const Tables &tables, QList<Fault> &faults);

    // The text in the edition's characters. Faults name the place given.
    QString convert(const QString &text, const QString &place, QList<Fault> &faults);

    // A new topic: a word whose row gives a note for its first use (a drug's international
    // name, where a reader there knows it by another) carries the note again.
    void beginTopic() { m_noted.clear(); }

    // Counts of the character pairs used: every pair whose two sides differ, and every
    // pair of a character that has more than one Traditional form.
    using Pair = std::pair<char32_t, char32_t>;
    const QMap<Pair, int> &pairs() const { return m_pairs; }
    // The first place each pair was used.
    const QHash<Pair, QString> &firstUse() const { return m_firstUse; }
    // Counts of the word table's rows that changed the words themselves (vocabulary and
    // facts), by their Simplified side.
    const QMap<QString, int> &wordsUsed() const { return m_wordsUsed; }

    // Whether a Traditional character is a form of the Simplified one, by OpenCC's tables.
    bool isFormOf(char32_t traditional, char32_t simplified) const;

    // The Simplified character a Traditional one stands for alone, or nothing.
    char32_t simplifiedOf(char32_t traditional) const;

    // The reviewed pairs, one "简 繁" a line.
    static QSet<Pair> readPairs(const QString &text);

private:
    struct Word
    {
        std::u32string from;
        std::u32string to;
        bool sameWords = false; // the same characters in another script, pair by pair
        std::u32string note; // said in brackets after the word's first use in a topic
    };

    char32_t variant(char32_t c) const { return m_variants.value(c, c); }
    void count(char32_t from, char32_t to, const QString &place);

    QHash<char32_t, std::u32string> m_characters;
    QHash<char32_t, std::u32string> m_reverse;
    QHash<char32_t, char32_t> m_variants;
    QHash<char32_t, QList<Word>> m_words; // by first character, longest first
    QList<std::pair<QString, QString>> m_knownBad; // form, why
    QMap<Pair, int> m_pairs;
    QHash<Pair, QString> m_firstUse;
    QMap<QString, int> m_wordsUsed;
    QSet<const Word *> m_noted;
};

} // namespace content
