#pragma once

#include "BookPacker.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

// The book's house style: one way to write each thing, over and above the form that the
// packer keeps. What follows from the text alone (units, figures, ranges, punctuation, the
// shape of a recipe) is one table of rules in HouseStyle.cpp, each a pattern or a small
// predicate with the texts it reads; what the editors settle lives in tables beside the
// book (content/style/): one term for one thing, one answer per fact, and the standard
// cautions that alone may repeat word for word.
namespace content {

struct HouseStyle
{
    // A word the book does not use, the word it uses instead, and the forms in which the
    // other word may still stand, such as an explanation on first use: "中风（脑卒中）".
    struct Term
    {
        QString variant;
        QString preferred;
        QStringList allowedForms;
    };

    // A fact the book states in several topics. A sentence that touches it (the trigger
    // matches) must give the settled answer (the required pattern matches).
    struct Fact
    {
        QString name;
        QRegularExpression trigger;
        QRegularExpression required;
        QString answer;
    };

    QList<Term> terms;
    QList<Fact> facts;
    QList<QString> standardCautions;

    // Reads terms.tsv, facts.tsv and standard-cautions.txt from the folder. A row that
    // cannot be used is reported with its file and line.
    static HouseStyle load(const QString &folder, QList<PackError> &errors);
};

// One topic's source as the packer read it: its list index, and its lines, line 1 being
// the title.
struct TopicSource
{
    QString fileName;
    QList<QString> lines;
    int index = -1;
};

// The recipe topics: the sections of the chapter on food remedies.
bool isRecipeTopic(int index);

// The recipes for diabetic readers, which give carbohydrate per serving.
inline constexpr int DiabetesRecipes = 30;

// The most characters a paragraph may hold: readers take in about 250 at once.
inline constexpr qsizetype LongestParagraph = 300;

QList<PackError> checkHouseStyle(const TopicSource &topic, const HouseStyle &style);

// The shortest sentence that may not appear twice in the whole book, standard cautions
// aside. Shorter ones ("每日1次。") recur naturally.
inline constexpr qsizetype ShortestUniqueSentence = 14;

QList<PackError> checkRepeatedSentences(const QList<TopicSource> &book, const HouseStyle &style);

} // namespace content
