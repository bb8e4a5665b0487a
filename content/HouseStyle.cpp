#include "HouseStyle.h"

#include "TopicTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

// Chinese numerals as they write a figure; 几, 多 and 余 make a number approximate.
const QString Numerals = u"〇零一二两三四五六七八九十百千万"_s;

bool isDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

bool isNumeral(QChar c)
{
    return Numerals.contains(c);
}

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

bool isChinese(QChar c)
{
    return (c >= u'\u3000' && c <= u'\u9FFF') || (c >= u'\uFF00' && c <= u'\uFFEF');
}

struct Sentence
{
    QString text;
    int line = 0;
};

// A paragraph's sentences, each with its closing punctuation.
QList<Sentence> sentencesOf(const QString &paragraph, int line)
{
    QList<Sentence> sentences;
    qsizetype start = 0;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph[i];
        if (c == u'。' || c == u'！' || c == u'？' || i + 1 == paragraph.size()) {
            // Closing quotes and brackets belong to the sentence they close.
            while (i + 1 < paragraph.size() && QStringView(u"”’）」").contains(paragraph[i + 1]))
                ++i;
            sentences.append({ paragraph.sliced(start, i + 1 - start), line });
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

class StyleChecker
{
public:
    StyleChecker(const TopicSource &topic, const HouseStyle &style)
        : m_topic(topic)
        , m_style(style)
    { }

    QList<PackError> check()
    {
        for (qsizetype i = 1; i < m_topic.lines.size(); ++i) {
            m_line = static_cast<int>(i) + 1;
            const QString &text = m_topic.lines[i];
            checkUnits(text);
            checkFiguresInWords(text);
            checkRanges(text);
            checkPunctuation(text);
            checkTerms(text);
            checkEstimates(text);
            checkParagraph(text);
            for (const Sentence &sentence : sentencesOf(text, m_line))
                checkFacts(sentence.text);
        }
        if (isRecipeTopic(m_topic.index))
            checkRecipes();
        return std::move(m_errors);
    }

private:
    void fail(const QString &rule, const QString &message)
    {
        m_errors.append({ m_topic.fileName, m_line, rule + u": "_s + message });
    }

    // Every match of the pattern is a fault of the rule; the message shows it as %1.
    void failEach(const QString &rule, const QRegularExpression &pattern, const QString &text,
        const QString &message)
    {
        for (const auto &match : pattern.globalMatch(text))
            fail(rule, message.arg(quoted(match.captured())));
    }

    static QString quoted(QStringView text) { return u"\u201C"_s + text.toString() + u"\u201D"_s; }

    // After a numeral, units are symbols, set with the figure as the Guidelines set them
    // ("5g", "140/90mmHg"): a space there is a place where a line may break, and a reader
    // would find the figure at one line's end and its unit at the next one's start.
    void checkUnits(const QString &text)
    {
        static const QRegularExpression wordUnit(
            u"毫米汞柱|摄氏度|毫摩尔|微摩尔|毫克|微克|千克|公斤|毫升|厘米|毫米|千卡|大卡|卡路里|克|升"_s);
        for (const auto &match : wordUnit.globalMatch(text)) {
            qsizetype before = match.capturedStart();
            while (before > 0 && text[before - 1].isSpace())
                --before;
            if (before == 0)
                continue;
            const QChar previous = text[before - 1];
            if (!isDigit(previous) && !isNumeral(previous))
                continue;
            qsizetype run = before - 1;
            const auto inRun = isDigit(previous) ? isDigit : isNumeral;
            while (
                run > 0 && (inRun(text[run - 1]) || (isDigit(previous) && text[run - 1] == u'.')))
                --run;
            const QString written = text.sliced(run, match.capturedEnd() - run);
            if (isDigit(previous)) {
                fail(u"units"_s,
                    u"%1: after a numeral the unit is a symbol (g, mg, μg, kg, mL, L, cm, mm, kcal, ℃, mmHg, mmol/L)"_s
                        .arg(quoted(written)));
            } else if (!isEstimate(QStringView(text).sliced(run, before - run))
                && !(run > 0 && text[run - 1] == u'几')) {
                fail(u"units"_s,
                    u"%1: write the figure in Arabic numerals and the unit as a symbol, as in “15g”"_s
                        .arg(quoted(written)));
            }
        }

        // Any space counts, the ideographic and no-break ones too: the source holds one form.
        static const QRegularExpression spaced(
            u"(?<![A-Za-z\\d.])\\d+(?:\\.\\d+)?(?:/\\d+)?[\\s\\x{00A0}\\x{2002}-\\x{200B}\\x{202F}\\x{3000}]+(?:μgDFE|μgRAE|mg|μg|kg|mL|mmHg|mmol/L|μmol/L|g/L|kcal|kJ|cm|mm|IU|g|L|m|%|℃)(?![A-Za-z])|μg[\\s\\x{00A0}\\x{2002}-\\x{200B}\\x{202F}\\x{3000}]+(?:DFE|RAE)(?![A-Za-z])"_s);
        failEach(u"units"_s, spaced, text,
            u"%1: set the figure and its unit together, as in “5g”, “140/90mmHg”"_s);

        if (text.contains(u'\u00B5'))
            fail(u"units"_s, u"the micro sign µ: write the Greek letter μ (U+03BC)"_s);
    }

    // Figures are Arabic numerals; estimates and ordinals stay in words.
    void checkFiguresInWords(const QString &text)
    {
        static const QRegularExpression inWords(
            u"([〇零一二两三四五六七八九十百千万]+)(?:个月|个?小时|个?钟头|分钟|秒钟|周岁|岁|%|℃|\\s?(?:mg|μg|kg|mL|mmHg|mmol|kcal|cm|mm|g|L)(?![A-Za-z]))"_s);
        for (const auto &match : inWords.globalMatch(text)) {
            const qsizetype start = match.capturedStart();
            if (isEstimate(match.captured(1))
                || (start > 0 && QStringView(u"第几").contains(text[start - 1])))
                continue;
            fail(u"figures"_s,
                u"%1 is a figure: write it in Arabic numerals, as in “40岁”, “3个月”"_s.arg(
                    quoted(match.captured())));
        }
        if (text.contains(u"百分之"_s))
            fail(u"figures"_s, u"“百分之…”: write percentages with %, as in “5%～10%”"_s);
        for (const QChar c : text) {
            if (c >= u'０' && c <= u'９') {
                fail(u"figures"_s, u"full-width digit %1: write 0 to 9"_s.arg(quoted(QString(c))));
                break;
            }
        }
    }

    // A range between two figures is written with "～", and a range of percentages
    // carries % on both ends.
    void checkRanges(const QString &text)
    {
        static const QRegularExpression range(
            u"(?<![\\d.])\\d+(?:\\.\\d+)?(?:\\s?(?:%|℃|[A-Za-zμ/]+))?\\s*(?:-|－|–|—|〜|到|至)\\s*\\d"_s);
        // Standard numbers such as "GB 28050-2011" or "WS/T 428-2013" keep their hyphen.
        static const QRegularExpression standardNumber(u"[A-Z]{1,4}(?:/[A-Z])?\\s?$"_s);
        for (const auto &match : range.globalMatch(text)) {
            if (standardNumber.match(QStringView(text).first(match.capturedStart())).hasMatch())
                continue;
            fail(u"ranges"_s,
                u"%1: write a range with “～”, as in “1～2次”, “5～10g”"_s.arg(
                    quoted(match.captured())));
        }

        // A range is one word to its reader, as a figure with its unit is.
        static const QRegularExpression spacedRange(
            u"[\\d%℃A-Za-zμ][\\s\\x{00A0}\\x{2002}-\\x{200B}\\x{202F}\\x{3000}]+～|～[\\s\\x{00A0}\\x{2002}-\\x{200B}\\x{202F}\\x{3000}]+\\d"_s);
        failEach(u"ranges"_s, spacedRange, text,
            u"%1: a range is set without spaces, as in “2～3次”, “120～200g”"_s);

        static const QRegularExpression halfPercent(
            u"(?<![\\d.])\\d+(?:\\.\\d+)?～\\d+(?:\\.\\d+)?%"_s);
        failEach(u"ranges"_s, halfPercent, text,
            u"%1: a range of percentages carries % on both ends, as in “5%～10%”"_s);
    }

    // Approximate amounts and frequencies are figures too: "每周2～3次", not "每周两三次".
    // The Guidelines' "七八分饱" is a set phrase, not an amount.
    void checkEstimates(const QString &text)
    {
        static const QRegularExpression estimate(
            u"(?:一两|两三|二三|三四|四五|五六|六七|七八|八九|三五)[十百千万]?(?!分饱)(?:个月|个?小时|分钟|[次回天日周月年岁克斤片粒颗个只块根条杯碗勺匙滴口遍顿餐份种样瓣朵枚把句步层]|(?:mg|μg|kg|mL|g|L|%|℃)(?![A-Za-z]))"_s);
        failEach(u"figures"_s, estimate, text,
            u"%1: write an approximate amount in figures too, as in “2～3次”, “200～300g”"_s);

        // "约" and "左右" each say "about"; together they say it twice.
        static const QRegularExpression twice(u"约[^，。；：！？、（）]*?左右"_s);
        failEach(u"figures"_s, twice, text, u"%1: “约” or “左右”, not both"_s);
    }

    // A paragraph a reader can take in at once: about 250 characters, never more than
    // LongestParagraph.
    void checkParagraph(const QString &text)
    {
        if (text.size() > LongestParagraph)
            fail(u"paragraphs"_s,
                u"%1 characters: split the paragraph (about 250 at most), a long run of signs "
                u"becoming a short lead and a list"_s.arg(text.size()));
    }

    void checkPunctuation(const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!QStringView(u",;:?!()").contains(c))
                continue;
            const bool nextToChinese = (i > 0 && isChinese(text[i - 1]))
                || (i + 1 < text.size() && isChinese(text[i + 1]));
            if (nextToChinese) {
                fail(u"punctuation"_s,
                    u"%1 beside Chinese text: use full-width punctuation"_s.arg(
                        quoted(QString(c))));
                return;
            }
        }
        if (text.contains(u'"'))
            fail(u"punctuation"_s, u"straight quotes: use “ ” and ‘ ’"_s);
        if (text.contains(u"..."_s))
            fail(u"punctuation"_s, u"“...”: write the ellipsis as “……”"_s);
        if (text.contains(u'~'))
            fail(u"punctuation"_s, u"“~”: write ranges with the full-width “～”"_s);
        if (text.contains(u"！！"_s) || text.contains(u"！？"_s) || text.contains(u"？！"_s))
            fail(u"punctuation"_s, u"exclamation marks in series"_s);
    }

    void checkTerms(const QString &text)
    {
        for (const HouseStyle::Term &term : m_style.terms) {
            if (!text.contains(term.variant))
                continue;
            // The preferred word may contain the variant ("反式脂肪酸"), and an explanation
            // may name it; neither is a use of the variant.
            QString rest = text;
            for (const QString &form : term.allowedForms)
                rest.replace(form, u"\uFFFC"_s);
            rest.replace(term.preferred, u"\uFFFC"_s);
            if (rest.contains(term.variant))
                fail(u"terms"_s,
                    u"%1: the book writes %2"_s.arg(quoted(term.variant),
                        term.allowedForms.isEmpty() ? quoted(term.preferred)
                                                    : quoted(term.preferred) + u" (or "_s
                                + term.allowedForms.join(u", "_s) + u")"_s));
        }
    }

    // A recipe topic opens with the signs that need a doctor, and every recipe has the
    // same shape: servings first, salt per serving, a hedged 功效 and a 注意.
    void checkRecipes()
    {
        static const QStringList shape { u"【原料】"_s, u"【做法】"_s, u"【用法】"_s, u"【功效】"_s,
            u"【注意】"_s };
        static const QRegularExpression servings(u"^【原料】\\d+人份[：（]"_s);
        static const QRegularExpression salt(u"盐\\s?\\d"_s);
        static const QRegularExpression hedged(u"传统|民间|中医"_s);
        static const QRegularExpression carbohydrate(u"碳水化合物[^。；]*?\\d+(?:\\.\\d+)?g"_s);

        const QList<QString> &lines = m_topic.lines;
        const QString opening = QStringList(lines.mid(1, 3)).join(u'\n');
        if (!opening.contains(u"就医"_s) && !opening.contains(u"120"_s)) {
            m_line = 2;
            fail(u"recipes"_s, u"the topic opens with the signs that need a doctor (就医, 120)"_s);
        }
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!lines[i].startsWith(shape.first()))
                continue;
            m_line = static_cast<int>(i) + 1;
            if (!servings.match(lines[i]).hasMatch())
                fail(u"recipes"_s, u"【原料】 begins with the servings, as in “【原料】2人份：”"_s);
            if (salt.match(lines[i]).hasMatch() && !lines[i].contains(u"每份"_s))
                fail(u"recipes"_s, u"salt is given per serving, as in “盐2g（每份1g）”"_s);
            for (qsizetype step = 1; step < shape.size(); ++step) {
                if (i + step >= lines.size() || !lines[i + step].startsWith(shape[step])) {
                    m_line = static_cast<int>(i) + 1;
                    fail(u"recipes"_s,
                        u"a recipe goes on %1 in this order; %2 is missing"_s.arg(
                            shape.join(QString()), shape[step]));
                    break;
                }
                if (shape[step] == u"【功效】"_s && !hedged.match(lines[i + step]).hasMatch()) {
                    m_line = static_cast<int>(i + step) + 1;
                    fail(u"recipes"_s,
                        u"【功效】 is said as traditional understanding (传统认为…, 民间常用于…)"_s);
                }
                if (shape[step] == u"【用法】"_s) {
                    m_line = static_cast<int>(i + step) + 1;
                    checkUsage(lines[i + step]);
                }
                if (shape[step] == u"【注意】"_s) {
                    m_line = static_cast<int>(i + step) + 1;
                    checkCaution(lines[i + step]);
                }
            }
            if (m_topic.index == DiabetesRecipes) {
                m_line = static_cast<int>(i) + 1;
                const QString recipe = QStringList(lines.mid(i, shape.size())).join(u'\n');
                if (!carbohydrate.match(recipe).hasMatch())
                    fail(u"recipes"_s,
                        u"a recipe for diabetic readers gives its carbohydrate per serving, as "
                        u"in “每份约含碳水化合物30g”"_s);
            }
        }
    }

    // How much and how often: a figure, and a frequency or a duration.
    void checkUsage(const QString &usage)
    {
        static const QRegularExpression amount(u"\\d"_s);
        static const QRegularExpression often(u"每|次|天|周|日|顿|餐|连续|连吃|连喝|期间"_s);
        if (!amount.match(usage).hasMatch() || !often.match(usage).hasMatch())
            fail(u"recipes"_s,
                u"【用法】 says how much and how often (or how long), in figures, as in "
                u"“每次1碗，每天1次，连吃3～5天”"_s);
    }

    // A caution names people by signs they know in themselves; a traditional diagnosis may
    // stand only in brackets beside those signs.
    void checkCaution(const QString &caution)
    {
        static const QRegularExpression diagnosis(
            u"脾胃虚寒|阴虚火旺|上火|胃热|肺热|内热|实热|虚寒|湿热|痰湿|气虚|血虚|阳虚|阴虚|火旺"_s);
        qsizetype depth = 0;
        QString outside;
        for (const QChar c : caution) {
            if (c == u'（')
                ++depth;
            else if (c == u'）' && depth > 0)
                --depth;
            else if (depth == 0)
                outside += c;
        }
        failEach(u"recipes"_s, diagnosis, outside,
            u"%1 in 【注意】: name the signs a reader knows in themselves "
            u"(“平时怕冷、吃凉的容易腹泻"
            u"的人”), the traditional term in brackets beside them if at all"_s);
    }

    void checkFacts(const QString &sentence)
    {
        for (const HouseStyle::Fact &fact : m_style.facts) {
            if (fact.trigger.match(sentence).hasMatch()
                && !fact.required.match(sentence).hasMatch())
                fail(u"facts"_s,
                    u"%1: the book's one answer is %2"_s.arg(fact.name, quoted(fact.answer)));
        }
    }

    const TopicSource &m_topic;
    const HouseStyle &m_style;
    QList<PackError> m_errors;
    int m_line = 0;
};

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
    return StyleChecker(topic, style).check();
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
            for (const Sentence &sentence : sentencesOf(topic.lines[i], line)) {
                const QString text = comparable(sentence.text);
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
