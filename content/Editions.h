#pragma once

#include "ResourceDirectory.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The book in Simplified characters, as first published, and in Traditional characters
// with Taiwan's or Hong Kong's phrasing. The Traditional editions are made at build time
// by OpenCC from the Simplified one and carried as resources of their own, beside the
// first edition's; nothing is converted at run time. A build without OpenCC carries the
// first edition alone.
namespace content {

enum class Edition { Simplified, Taiwan, HongKong };
inline constexpr std::array<Edition, 3> AllEditions { Edition::Simplified, Edition::Taiwan,
    Edition::HongKong };

// "简体", "繁體（台灣）", "繁體（香港）".
QString editionName(Edition edition);

bool hasEdition(Edition edition);

// The edition's 34 topics, read by ReadTopicText as the first edition's are.
const ResourceDirectory &editionResources(Edition edition);

// The topic list's entries in the edition's characters.
QStringList editionEntries(Edition edition);

// The window's introduction in the edition's characters; empty for the first edition,
// whose introduction is the window definition's own.
QString editionIntroduction(Edition edition);

// The text with every Traditional character of the editions written as its Simplified
// one, character for character, so that words typed in either script find each other.
// Positions do not move.
QString foldScripts(QString text);

} // namespace content
