#include "HouseStyle.h"

#include "TopicTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

// Two neighbouring numerals, or the set phrase 三五, make an estimate ("两三天",
// "七八分钟"), which Chinese writes in words.
// An estimate may go on to a larger order: "两三百", "八九十".
bool isEstimate(QStringView run)
{
    static const QStringList estimates { u"一二"_s, u"一两"_s, u"两三"_s, u"二三"_s, u"三四"_s,
        u"四五"_s, u"五六"_s, u"六七"_s, u"七八"_s, u"八九"_s, u"三五"_s };
    return run.size() >= 2 && estimates.contains(run.first(2))
        && (run.size() == 2 || QStringView(u"十百千万").contains(run[2]));
}

// A paragraph's sentences, each with its closing punctuation.
QStringList sentencesOf(const QString &paragraph)
{
    QStringList sentences;
    qsizetype start = 0;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph[i];
        if (c == u'。' || c == u'！' || c == u'？' || i + 1 == paragraph.size()) {
            // Closing quotes and brackets belong to the sentence they close.
            while (i + 1 < paragraph.size() && QStringView(u"”’）」").contains(paragraph[i + 1]))
                ++i;
            sentences.append(paragraph.sliced(start, i + 1 - start));
            start = i + 1;
        }
    }
    return sentences;
}

// What two sentences are compared by: without the list mark and a leading label such as
// 【注意】, which only say where the sentence stands.
QString comparable(QString sentence)
{
    sentence = sentence.trimmed();
    if (sentence.startsWith(ListItemMark))
        sentence.remove(0, 1);
    if (sentence.startsWith(u'【')) {
        const qsizetype close = sentence.indexOf(u'】');
        if (close > 0)
            sentence.remove(0, close + 1);
    }
    return sentence.trimmed();
}

QString quoted(QStringView text)
{
    return u"\u201C"_s + text.toString() + u"\u201D"_s;
}

// The texts a rule reads. Every topic has paragraphs and sentences; a recipe topic adds its
// opening (its first three paragraphs), each recipe's sections and each whole recipe, from
// 【原料】 on; the recipes for diabetic readers are read once more as such.
enum class Where {
    Paragraph,
    Sentence,
    Opening,
    Ingredients,
    Method,
    Usage,
    Effect,
    Caution,
    Recipe,
    DiabetesRecipe
};

struct Section
{
    QString label;
    Where where;
};

// Every recipe goes on in this order.
const QList<Section> RecipeShape { { u"【原料】"_s, Where::Ingredients },
    { u"【做法】"_s, Where::Method }, { u"【用法】"_s, Where::Usage },
    { u"【功效】"_s, Where::Effect }, { u"【注意】"_s, Where::Caution } };

// How a pattern's matches make faults: Each match is one; the First match alone is one, a
// text holding one at most; a text Missing any match holds one.
enum class Count { Each, First, Missing };

struct Rule;

// What a rule finds in a text: for each fault, what its message shows as %1.
using Find = QStringList (*)(const Rule &rule, const QString &text, const HouseStyle &style);

// A match that is no fault, for what a pattern cannot say.
using Exempt = bool (*)(QStringView text, const QRegularExpressionMatch &match);

// A pattern as the table writes it, a string, compiled once with the table.
struct Pattern : QRegularExpression
{
    Pattern(const QString &text = {})
        : QRegularExpression(text)
    { }
};

struct Rule
{
    QString name; // the kind of fault, which opens its message
    Where where;
    Count count;
    Pattern pattern;
    QString message; // %1 shows what was found
    Exempt exempt = nullptr;
    Find find = nullptr; // for a rule that needs more than its pattern
};

QStringList matches(const Rule &rule, const QString &text)
{
    QStringList found;
    for (const auto &match : rule.pattern.globalMatch(text)) {
        if (rule.exempt && rule.exempt(text, match))
            continue;
        if (rule.count == Count::Missing)
            return {};
        found.append(quoted(match.captured()));
        if (rule.count == Count::First)
            break;
    }
    if (rule.count == Count::Missing)
        return { QString() };
    return found;
}

// A paragraph a reader can take in at once: about 250 characters, never more than
// LongestParagraph.
QStringList tooLong(const Rule &, const QString &text, const HouseStyle &)
{
    if (text.size() > LongestParagraph)
        return { QString::number(text.size()) };
    return {};
}

// A caution names people by signs they know in themselves; a traditional diagnosis may
// stand only in brackets beside those signs.
QStringList outsideBrackets(const Rule &rule, const QString &text, const HouseStyle &)
{
    qsizetype depth = 0;
    QString outside;
    for (const QChar c : text) {
        if (c == u'（')
            ++depth;
        else if (c == u'）' && depth > 0)
            --depth;
        else if (depth == 0)
            outside += c;
    }
    return matches(rule, outside);
}

// The recipe's lines from 【原料】 on, one a line: the first section out of its place.
QStringList missingSection(const Rule &, const QString &recipe, const HouseStyle &)
{
    const QStringList lines = recipe.split(u'\n');
    for (qsizetype step = 1; step < RecipeShape.size(); ++step) {
        if (step >= lines.size() || !lines[step].startsWith(RecipeShape[step].label))
            return { RecipeShape[step].label };
    }
    return {};
}

// Terms and facts are the editors' tables; each row names itself in the fault.
QStringList terms(const Rule &, const QString &text, const HouseStyle &style)
{
    QStringList found;
    for (const HouseStyle::Term &term : style.terms) {
        if (!text.contains(term.variant))
            continue;
        // The preferred word may contain the variant ("反式脂肪酸"), and an explanation
        // may name it; neither is a use of the variant.
        QString rest = text;
        for (const QString &form : term.allowedForms)
            rest.replace(form, u"\uFFFC"_s);
        rest.replace(term.preferred, u"\uFFFC"_s);
        if (rest.contains(term.variant))
            found += u"%1: the book writes %2"_s.arg(quoted(term.variant),
                term.allowedForms.isEmpty() ? quoted(term.preferred)
                                            : quoted(term.preferred) + u" (or "_s
                        + term.allowedForms.join(u", "_s) + u")"_s);
    }
    return found;
}

QStringList facts(const Rule &, const QString &sentence, const HouseStyle &style)
{
    QStringList found;
    for (const HouseStyle::Fact &fact : style.facts) {
        if (fact.trigger.match(sentence).hasMatch() && !fact.required.match(sentence).hasMatch())
            found += u"%1: the book's one answer is %2"_s.arg(fact.name, quoted(fact.answer));
    }
    return found;
}

bool estimate(QStringView, const QRegularExpressionMatch &match)
{
    return isEstimate(match.capturedView(1));
}

// Standard numbers such as "GB 28050-2011" or "WS/T 428-2013" keep their hyphen.
bool standardNumber(QStringView text, const QRegularExpressionMatch &match)
{
    static const QRegularExpression name(u"[A-Z]{1,4}(?:/[A-Z])?\\s?$"_s);
    return name.match(text.first(match.capturedStart())).hasMatch();
}

bool perServing(QStringView text, const QRegularExpressionMatch &)
{
    return text.contains(u"每份"_s);
}

const QString Chinese = u"[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"_s;
const QString AsciiBesideChinese = u"(?<=%1)[,;:?!()]|[,;:?!()](?=%1)"_s.arg(Chinese);

// A text told to use full-width punctuation is told nothing more about its punctuation.
bool toldFullWidth(QStringView text, const QRegularExpressionMatch &)
{
    static const QRegularExpression ascii(AsciiBesideChinese);
    return ascii.match(text).hasMatch();
}

// Between a figure and its unit, or a range's two ends, any space counts, the ideographic
// and no-break ones too: the source holds one form.
const QString Space = u"[\\s\\x{00A0}\\x{2002}-\\x{200B}\\x{202F}\\x{3000}]"_s;
// A unit in words is found past any whitespace after its figure, as QChar::isSpace sees it.
const QString Blank = u"[\\t-\\r\\x{85}\\p{Z}]"_s;
const QString Numerals = u"〇零一二两三四五六七八九十百千万"_s;
const QString UnitWords
    = u"(?:毫米汞柱|摄氏度|毫摩尔|微摩尔|毫克|微克|千克|公斤|毫升|厘米|毫米|千卡|大卡|卡路里|克|升)"_s;

// The house style, one rule a row. Rows that read the same text report in this order.
const QList<Rule> &rules()
{
    using enum Where;
    using enum Count;
    static const QList<Rule> table {
        // After a numeral, units are symbols, set with the figure as the Guidelines set
        // them ("5g", "140/90mmHg"): a space there is a place where a line may break, and
        // a reader would find the figure at one line's end and its unit at the next one's.
        { u"units"_s, Paragraph, Each, u"[0-9０-９.]*[0-9０-９]"_s + Blank + u"*"_s + UnitWords,
            u"%1: after a numeral the unit is a symbol (g, mg, μg, kg, mL, L, cm, mm, kcal, ℃, mmHg, mmol/L)"_s },
        // The 千 of 千克 and 千卡 is the unit's; "几十克" and estimates stay in words.
        { u"units"_s, Paragraph, Each,
            u"(?<![几%1])((?:(?!千[克卡])[%1])+)"_s.arg(Numerals) + Blank + u"*"_s + UnitWords,
            u"%1: write the figure in Arabic numerals and the unit as a symbol, as in “15g”"_s,
            estimate },
        { u"units"_s, Paragraph, Each,
            u"(?<![A-Za-z\\d.])\\d+(?:\\.\\d+)?(?:/\\d+)?"_s + Space
                + u"+(?:μgDFE|μgRAE|mg|μg|kg|mL|mmHg|mmol/L|μmol/L|g/L|kcal|kJ|cm|mm|IU|g|L|m|%|℃)(?![A-Za-z])|μg"_s
                + Space + u"+(?:DFE|RAE)(?![A-Za-z])"_s,
            u"%1: set the figure and its unit together, as in “5g”, “140/90mmHg”"_s },
        { u"units"_s, Paragraph, First, u"\\x{00B5}"_s,
            u"the micro sign µ: write the Greek letter μ (U+03BC)"_s },

        // Figures are Arabic numerals; estimates and ordinals stay in words.
        { u"figures"_s, Paragraph, Each,
            u"(?<![第几%1])([%1]+)(?:个月|个?小时|个?钟头|分钟|秒钟|周岁|岁|%|℃|\\s?(?:mg|μg|kg|mL|mmHg|mmol|kcal|cm|mm|g|L)(?![A-Za-z]))"_s
                .arg(Numerals),
            u"%1 is a figure: write it in Arabic numerals, as in “40岁”, “3个月”"_s, estimate },
        { u"figures"_s, Paragraph, First, u"百分之"_s,
            u"“百分之…”: write percentages with %, as in “5%～10%”"_s },
        { u"figures"_s, Paragraph, First, u"[０-９]"_s, u"full-width digit %1: write 0 to 9"_s },

        // A range between two figures is written with "～", set without spaces as one word
        // to its reader, and a range of percentages carries % on both ends.
        { u"ranges"_s, Paragraph, Each,
            u"(?<![\\d.])\\d+(?:\\.\\d+)?(?:\\s?(?:%|℃|[A-Za-zμ/]+))?\\s*(?:-|－|–|—|〜|到|至)\\s*\\d"_s,
            u"%1: write a range with “～”, as in “1～2次”, “5～10g”"_s, standardNumber },
        { u"ranges"_s, Paragraph, Each,
            u"[\\d%℃A-Za-zμ]"_s + Space + u"+～|～"_s + Space + u"+\\d"_s,
            u"%1: a range is set without spaces, as in “2～3次”, “120～200g”"_s },
        { u"ranges"_s, Paragraph, Each, u"(?<![\\d.])\\d+(?:\\.\\d+)?～\\d+(?:\\.\\d+)?%"_s,
            u"%1: a range of percentages carries % on both ends, as in “5%～10%”"_s },

        { u"punctuation"_s, Paragraph, First, AsciiBesideChinese,
            u"%1 beside Chinese text: use full-width punctuation"_s },
        { u"punctuation"_s, Paragraph, First, u"\""_s, u"straight quotes: use “ ” and ‘ ’"_s,
            toldFullWidth },
        { u"punctuation"_s, Paragraph, First, u"\\.\\.\\."_s,
            u"“...”: write the ellipsis as “……”"_s, toldFullWidth },
        { u"punctuation"_s, Paragraph, First, u"~"_s,
            u"“~”: write ranges with the full-width “～”"_s, toldFullWidth },
        { u"punctuation"_s, Paragraph, First, u"！！|！？|？！"_s, u"exclamation marks in series"_s,
            toldFullWidth },

        { u"terms"_s, Paragraph, Each, {}, u"%1"_s, nullptr, terms },

        // Approximate amounts and frequencies are figures too: "每周2～3次", not
        // "每周两三次". The Guidelines' "七八分饱" is a set phrase, not an amount.
        { u"figures"_s, Paragraph, Each,
            u"(?:一两|两三|二三|三四|四五|五六|六七|七八|八九|三五)[十百千万]?(?!分饱)(?:个月|个?小时|分钟|[次回天日周月年岁克斤片粒颗个只块根条杯碗勺匙滴口遍顿餐份种样瓣朵枚把句步层]|(?:mg|μg|kg|mL|g|L|%|℃)(?![A-Za-z]))"_s,
            u"%1: write an approximate amount in figures too, as in “2～3次”, “200～300g”"_s },
        // "约" and "左右" each say "about"; together they say it twice.
        { u"figures"_s, Paragraph, Each, u"约[^，。；：！？、（）]*?左右"_s,
            u"%1: “约” or “左右”, not both"_s },

        { u"paragraphs"_s, Paragraph, Each, {},
            u"%1 characters: split the paragraph (about 250 at most), a long run of signs "
            u"becoming a short lead and a list"_s,
            nullptr, tooLong },

        { u"facts"_s, Sentence, Each, {}, u"%1"_s, nullptr, facts },

        // A recipe topic opens with the signs that need a doctor, and every recipe has the
        // same shape: servings first, salt per serving, amount and frequency, a hedged
        // 功效 and a 注意 in plain signs.
        { u"recipes"_s, Opening, Missing, u"就医|120"_s,
            u"the topic opens with the signs that need a doctor (就医, 120)"_s },
        { u"recipes"_s, Ingredients, Missing, u"^【原料】\\d+人份[：（]"_s,
            u"【原料】 begins with the servings, as in “【原料】2人份：”"_s },
        { u"recipes"_s, Ingredients, First, u"盐\\s?\\d"_s,
            u"salt is given per serving, as in “盐2g（每份1g）”"_s, perServing },
        { u"recipes"_s, Usage, Missing,
            u"(?s)^(?=.*\\d)(?=.*(?:每|次|天|周|日|顿|餐|连续|连吃|连喝|期间))"_s,
            u"【用法】 says how much and how often (or how long), in figures, as in "
            u"“每次1碗，每天1次，连吃3～5天”"_s },
        { u"recipes"_s, Effect, Missing, u"传统|民间|中医"_s,
            u"【功效】 is said as traditional understanding (传统认为…, 民间常用于…)"_s },
        { u"recipes"_s, Caution, Each,
            u"脾胃虚寒|阴虚火旺|上火|胃热|肺热|内热|实热|虚寒|湿热|痰湿|气虚|血虚|阳虚|阴虚|火旺"_s,
            u"%1 in 【注意】: name the signs a reader knows in themselves "
            u"(“平时怕冷、吃凉的容易腹泻"
            u"的人”), the traditional term in brackets beside them if at all"_s,
            nullptr, outsideBrackets },
        { u"recipes"_s, Recipe, Each, {},
            u"a recipe goes on 【原料】【做法】【用法】【功效】【注意】 in this order; %1 is missing"_s,
            nullptr, missingSection },
        { u"recipes"_s, DiabetesRecipe, Missing, u"碳水化合物[^。；]*?\\d+(?:\\.\\d+)?g"_s,
            u"a recipe for diabetic readers gives its carbohydrate per serving, as in "
            u"“每份约含碳水化合物30g”"_s },
    };
    return table;
}

// The rows of a table: tab-separated columns, "#" starting a comment line.
QList<std::pair<int, QStringList>> readTable(const QString &path, QList<PackError> &errors)
{
    QList<std::pair<int, QStringList>> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors.append({ path, 1, u"cannot read the house style's table: "_s + file.errorString() });
        return rows;
    }
    int line = 0;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        ++line;
        const QString text = QString::fromUtf8(raw);
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        rows.append({ line, text.split(u'\t') });
    }
    return rows;
}

} // namespace

HouseStyle HouseStyle::load(const QString &folder, QList<PackError> &errors)
{
    const QDir dir(folder);
    HouseStyle style;

    const QString termsPath = dir.filePath(u"terms.tsv"_s);
    for (const auto &[line, columns] : readTable(termsPath, errors)) {
        if (columns.size() < 2 || columns[0].isEmpty() || columns[1].isEmpty()) {
            errors.append({ termsPath, line,
                u"a term row is: variant, tab, preferred word[, tab, allowed form …]"_s });
            continue;
        }
        style.terms.append({ columns[0], columns[1], columns.sliced(2) });
    }

    const QString factsPath = dir.filePath(u"facts.tsv"_s);
    for (const auto &[line, columns] : readTable(factsPath, errors)) {
        if (columns.size() != 4) {
            errors.append({ factsPath, line,
                u"a fact row is: name, trigger, required pattern and answer, tab-separated"_s });
            continue;
        }
        Fact fact { columns[0], QRegularExpression(columns[1]), QRegularExpression(columns[2]),
            columns[3] };
        for (const QRegularExpression *pattern : { &fact.trigger, &fact.required }) {
            if (!pattern->isValid())
                errors.append({ factsPath, line,
                    u"pattern %1: %2"_s.arg(pattern->pattern(), pattern->errorString()) });
        }
        style.facts.append(std::move(fact));
    }

    const QString cautionsPath = dir.filePath(u"standard-cautions.txt"_s);
    for (const auto &[line, columns] : readTable(cautionsPath, errors))
        style.standardCautions.append(columns.join(u'\t').trimmed());
    return style;
}

bool isRecipeTopic(int index)
{
    static const QList<int> recipes = chapterSections(RecipeChapter);
    return recipes.contains(index);
}

QList<PackError> checkHouseStyle(const TopicSource &topic, const HouseStyle &style)
{
    QList<PackError> errors;
    const auto read = [&](Where where, qsizetype index, const QString &text) {
        for (const Rule &rule : rules()) {
            if (rule.where != where)
                continue;
            const QStringList found
                = rule.find ? rule.find(rule, text, style) : matches(rule, text);
            for (const QString &shown : found) {
                const QString message
                    = rule.message.contains(u"%1"_s) ? rule.message.arg(shown) : rule.message;
                errors.append(
                    { topic.fileName, static_cast<int>(index) + 1, rule.name + u": "_s + message });
            }
        }
    };

    const QList<QString> &lines = topic.lines;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        read(Where::Paragraph, i, lines[i]);
        for (const QString &sentence : sentencesOf(lines[i]))
            read(Where::Sentence, i, sentence);
    }
    if (!isRecipeTopic(topic.index))
        return errors;
    read(Where::Opening, 1, QStringList(lines.mid(1, 3)).join(u'\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].startsWith(RecipeShape.first().label))
            continue;
        // Its sections are read up to the first out of place, which the whole recipe names.
        for (qsizetype step = 0; step < RecipeShape.size() && i + step < lines.size()
             && lines[i + step].startsWith(RecipeShape[step].label);
             ++step)
            read(RecipeShape[step].where, i + step, lines[i + step]);
        const QString recipe = QStringList(lines.mid(i, RecipeShape.size())).join(u'\n');
        read(Where::Recipe, i, recipe);
        if (topic.index == DiabetesRecipes)
            read(Where::DiabetesRecipe, i, recipe);
    }
    return errors;
}

QList<PackError> checkRepeatedSentences(const QList<TopicSource> &book, const HouseStyle &style)
{
    struct Place
    {
        QString fileName;
        int line;
    };
    QHash<QString, Place> seen;
    QList<PackError> errors;
    for (const TopicSource &topic : book) {
        for (qsizetype i = 1; i < topic.lines.size(); ++i) {
            const int line = static_cast<int>(i) + 1;
            for (const QString &sentence : sentencesOf(topic.lines[i])) {
                const QString text = comparable(sentence);
                if (text.size() < ShortestUniqueSentence || style.standardCautions.contains(text))
                    continue;
                const auto first = seen.constFind(text);
                if (first == seen.constEnd()) {
                    seen.insert(text, { topic.fileName, line });
                    continue;
                }
                errors.append({ topic.fileName, line,
                    u"repeats: \u201C%1\u201D stands already at %2:%3; only the standard cautions repeat"_s
                        .arg(text, QFileInfo(first->fileName).fileName())
                        .arg(first->line) });
            }
        }
    }
    return errors;
}

} // namespace content
