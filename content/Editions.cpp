/*
 * Describes each edition through a fixed table indexed by the enumeration, and reads a Traditional
 * edition's entries and introduction from its resource folder. The Simplified edition has no
 * folder and falls back to the book's built-in resources and topic entries. foldScripts maps each
 * UTF-16 unit through a 65,536-entry table, built on first use from the FOLD resource.
 */
#include "Editions.h"

#include "TopicTable.h"

#include <QFile>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

struct EditionFacts
{
    QStringView name;
    QStringView folder;
};

// In the order of the enumeration.
constexpr EditionFacts Facts[] {
    { u"简体", u"" },
    { u"繁體（台灣）", u":/editions/tw" },
    { u"繁體（香港）", u":/editions/hk" },
};

const EditionFacts &factsOf(Edition edition)
{
    // The index is the enumeration's value, so Facts must keep the enumeration's order.
    return Facts[static_cast<std::size_t>(edition)];
}

QString folderOf(Edition edition)
{
    return factsOf(edition).folder.toString();
}

QString resourceText(Edition edition, const QString &name)
{
    QFile file(folderOf(edition) + u'/' + name);
    // A file that is missing or cannot be read gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One entry for every UTF-16 unit: folding a text is one look-up a character.
const std::array<char16_t, 0x10000> &foldTable()
{
    static const auto table = [] {
        // Every unit starts mapped to itself, so a unit the FOLD resource does not name folds to
        // itself.
        auto fold = std::make_unique<std::array<char16_t, 0x10000>>();
        for (std::size_t c = 0; c < fold->size(); ++c)
            (*fold)[c] = static_cast<char16_t>(c);
        QFile pairs(u":/editions/FOLD"_s);
        if (pairs.open(QIODevice::ReadOnly)) {
            for (const QString &pair : QString::fromUtf8(pairs.readAll()).split(u'\n')) {
                // Only lines of exactly two UTF-16 units count, so a character outside the BMP
                // cannot be folded; every other line is ignored.
                if (pair.size() == 2)
                    (*fold)[pair[0].unicode()] = pair[1].unicode();
            }
        }
        return fold;
    }();
    return *table;
}

} // namespace

QString editionName(Edition edition)
{
    return factsOf(edition).name.toString();
}

bool hasEdition(Edition edition)
{
    // A Traditional edition counts as present when its ENTRIES file exists.
    return edition == Edition::Simplified || QFile::exists(folderOf(edition) + u"/ENTRIES"_s);
}

const ResourceDirectory &editionResources(Edition edition)
{
    // Both directories are built once, on the first call.
    static const ResourceDirectory taiwan(folderOf(Edition::Taiwan));
    static const ResourceDirectory hongKong(folderOf(Edition::HongKong));
    switch (edition) {
    case Edition::Taiwan:
        return taiwan;
    case Edition::HongKong:
        return hongKong;
    case Edition::Simplified:
        break;
    }
    return bookResources();
}

QStringList editionEntries(Edition edition)
{
    if (edition != Edition::Simplified) {
        const QStringList entries = resourceText(edition, u"ENTRIES"_s).split(u'\n');
        // Anything but exactly TopicCount lines falls back to the Simplified entries. A missing
        // file splits into one empty entry, and a trailing newline adds one more entry.
        if (entries.size() == TopicCount)
            return entries;
    }
    QStringList entries;
    for (const QStringView entry : TopicEntries)
        entries.append(entry.toString());
    return entries;
}

QString editionIntroduction(Edition edition)
{
    return edition == Edition::Simplified ? QString() : resourceText(edition, u"INTRODUCTION"_s);
}

QString foldScripts(QString text)
{
    const auto &fold = foldTable();
    // Each unit is replaced by exactly one unit, which is why positions do not move.
    for (QChar &c : text)
        c = QChar(fold[c.unicode()]);
    return text;
}

} // namespace content
