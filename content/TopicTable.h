#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

// The book's table of contents: the entries of the window's topic list, in list order.
// Topic number = list index + 1, and nothing but the position ties an entry to its text.
// This is the only copy: the packer checks the book's titles against it, and the window
// fills its list from it.
namespace content {

inline constexpr int TopicCount = 34;

inline constexpr std::array<QStringView, TopicCount> TopicEntries {
    u"1.日常饮食与健康",
    u"合理饮食才是养生之道",
    u"人体不可或缺的食物营养素",
    u"营养失调易导致疾病",
    u"2.食物相克与相宜",
    u"食物相克",
    u"食物的最佳搭配",
    u"食物与药物的最佳搭配",
    u"3.日常饮食与常见病",
    u"常见病的最佳食物需求",
    u"药物与食物",
    u"常见病与食物相克",
    u"不同食物的营养功效",
    u"4.食物偏方治疗疾病",
    u"感冒食疗方",
    u"头痛食疗方",
    u"咳嗽食疗方",
    u"哮喘食疗方",
    u"肠炎食疗方",
    u"慢性胃炎食疗方",
    u"胃痛食疗方",
    u"消化不良食疗方",
    u"便秘食疗方",
    u"贫血食疗方",
    u"高血压食疗方",
    u"低血压食疗方",
    u"眩晕食疗方",
    u"动脉硬化食疗方",
    u"高脂血症食疗方",
    u"冠心病食疗方",
    u"糖尿病食疗方",
    u"肾炎食疗方",
    u"中风后遗症食疗方",
    u"失眠食疗方",
};

// Each topic's size in the first edition, in bytes of packed code page 936 text. The
// second edition keeps every section at least this deep; chapters list only their
// sections and may differ.
inline constexpr std::array<int, TopicCount> FirstEditionBytes { 144, 11628, 10734, 22204, 110,
    64645, 35638, 17898, 134, 22658, 25418, 47442, 54361, 428, 6818, 5244, 5043, 5031, 3064, 3770,
    4483, 5986, 4900, 5184, 5670, 2495, 3193, 4770, 3736, 5331, 4809, 4538, 2643, 3878 };

// The book's two marks, private-use characters that code page 936 keeps in its
// user-defined ranges: one opens each list item of the list-rich sections, and two of the
// other close the book.
inline constexpr char16_t ListItemMark = u'\uE609';
inline constexpr char16_t ClosingMark = u'\uE466';
inline constexpr std::array<int, 6> ListRichTopics { 5, 6, 7, 10, 11, 12 };

// The chapter of food remedies, whose sections are recipe topics.
inline constexpr int RecipeChapter = 13;

// Chapter entries carry their number and a full stop ("1."); sections carry no number.
bool isChapter(int index);

// The title a topic's text opens with: the entry itself for a section, and for a chapter
// "第" + the chapter number as a Chinese numeral + "章" + the chapter name.
QString topicTitle(int index);

// The list indices of a chapter's sections, in order.
QList<int> chapterSections(int chapterIndex);

} // namespace content
