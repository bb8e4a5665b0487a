#include "SpokenForms.h"

#include "TopicTable.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace content {

namespace {

// Words in each edition's own characters and terms.
struct Said
{
    QStringView simplified;
    QStringView taiwan;
    QStringView hongKong;

    QStringView in(Edition edition) const
    {
        switch (edition) {
        case Edition::Taiwan:
            return taiwan;
        case Edition::HongKong:
            return hongKong;
        case Edition::Simplified:
            break;
        }
        return simplified;
    }
};

// The units the book sets against its figures. In a spoken form '#' stands for the figure
// as written, which every voice reads well ("5克"), and '@' for the figure in words, where
// words come before it ("百分之五"): a voice given "百分之5" reads the 5 in another register.
// Taiwan says its own metric names (公斤, 公升, 公分, 公尺, 大卡, 毫莫耳); there and in Hong
// Kong a temperature is 攝氏 before the figure and 度 after it.
struct Unit
{
    QStringView symbol;
    Said said;
};

constexpr Unit Units[] = {
    { u"g", { u"#克", u"#克", u"#克" } },
    { u"mg", { u"#毫克", u"#毫克", u"#毫克" } },
    { u"μg", { u"#微克", u"#微克", u"#微克" } },
    { u"μgDFE", { u"#微克膳食叶酸当量", u"#微克膳食葉酸當量", u"#微克膳食葉酸當量" } },
    { u"kg", { u"#千克", u"#公斤", u"#公斤" } },
    { u"mL", { u"#毫升", u"#毫升", u"#毫升" } },
    { u"ml", { u"#毫升", u"#毫升", u"#毫升" } },
    { u"L", { u"#升", u"#公升", u"#升" } },
    { u"kcal", { u"#千卡", u"#大卡", u"#千卡" } },
    { u"kJ", { u"#千焦", u"#千焦耳", u"#千焦耳" } },
    { u"mmHg", { u"#毫米汞柱", u"#毫米汞柱", u"#毫米汞柱" } },
    { u"mmol/L", { u"#毫摩尔每升", u"#毫莫耳每公升", u"#毫摩爾每升" } },
    { u"μmol/L", { u"#微摩尔每升", u"#微莫耳每公升", u"#微摩爾每升" } },
    { u"g/L", { u"#克每升", u"#克每公升", u"#克每升" } },
    { u"mg/dL", { u"#毫克每分升", u"#毫克每分升", u"#毫克每分升" } },
    { u"g/dL", { u"#克每分升", u"#克每分升", u"#克每分升" } },
    { u"cm", { u"#厘米", u"#公分", u"#厘米" } },
    { u"m", { u"#米", u"#公尺", u"#米" } },
    { u"IU", { u"#国际单位", u"#國際單位", u"#國際單位" } },
    { u"℃", { u"#摄氏度", u"攝氏#度", u"攝氏#度" } },
    { u"%", { u"百分之@", u"百分之@", u"百分之@" } },
};

// Signs a voice may pass over in silence, which would drop the half of a threshold that
// matters ("≥7.0mmol/L"). The book writes ～ for ranges alone.
struct Sign
{
    char16_t sign;
    Said said;
};

constexpr Sign Signs[] = {
    { u'～', { u"到", u"到", u"到" } },
    { u'≥', { u"大于或等于", u"大於或等於", u"大於或等於" } },
    { u'≤', { u"小于或等于", u"小於或等於", u"小於或等於" } },
    { u'>', { u"大于", u"大於", u"大於" } },
    { u'<', { u"小于", u"小於", u"小於" } },
    { u'≈', { u"约等于", u"約等於", u"約等於" } },
    { u'×', { u"乘以", u"乘以", u"乘以" } },
    { u'÷', { u"除以", u"除以", u"除以" } },
};

constexpr Said Minus { u"负", u"負", u"負" };
constexpr Said Point { u"点", u"點", u"點" };
constexpr Said TenThousand { u"万", u"萬", u"萬" };
// A percent sign after a name rather than a figure ("NRV%").
constexpr Said PercentName { u"百分比", u"百分比", u"百分比" };

// Marks that open a list item for the eye only, silent there; elsewhere ○ may be a zero.
// The book's own two marks are private-use characters that no voice can say, wherever they
// stand.
constexpr QStringView Bullets = u"•·‧●○◆◇■□★☆▲△▶►→※♦◎";
constexpr QStringView OpeningQuotes = u"“‘「『";
constexpr QStringView ClosingQuotes = u"”’」』";
constexpr QStringView SentenceEnds = u"。！？；…!?;";
constexpr QStringView Closers = u"”’」』）)】》";

bool isQuote(QChar c)
{
    return OpeningQuotes.contains(c) || ClosingQuotes.contains(c);
}

bool isBookMark(QChar c)
{
    return c == ListItemMark || c == ClosingMark;
}

bool isItemMark(QChar c)
{
    return isBookMark(c) || Bullets.contains(c) || (c >= u'①' && c <= u'⑳');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLatin(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'μ';
}

// A figure, not the digits of a name: "G6PD", "B12", "GLP-1" and "HLA-B*5801" are read as
// they stand.
bool startsFigure(QStringView text, qsizetype at)
{
    if (!isDigit(text[at]))
        return false;
    if (at == 0)
        return true;
    const QChar before = text[at - 1];
    if (isLatin(before) || isDigit(before) || before == u'.')
        return false;
    if ((before == u'-' || before == u'*') && at >= 2)
        return !isLatin(text[at - 2]) && !isDigit(text[at - 2]);
    return true;
}

qsizetype numberEnd(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at + 1 < text.size() && text[at] == u'.' && isDigit(text[at + 1])) {
        for (++at; at < text.size() && isDigit(text[at]);)
            ++at;
    }
    return at;
}

QString digitWords(QStringView digits)
{
    static constexpr QStringView Digits = u"零一二三四五六七八九";
    QString words;
    for (const QChar digit : digits)
        words += Digits[digit.unicode() - u'0'];
    return words;
}

// A number to call, said digit by digit as it is dialled: "拨打120" is 拨打幺二零, never
// 一百二十. The mainland says its ones in a number to dial as 幺; Taiwan and Hong Kong say 一.
constexpr QStringView CallWords[]
    = { u"拨打", u"撥打", u"致电", u"致電", u"热线", u"熱線", u"专线", u"專線", u"中风" };

bool isNumberToCall(QStringView text, qsizetype at)
{
    return std::ranges::any_of(CallWords, [text, at](QStringView word) {
        return at >= word.size() && text.sliced(at - word.size(), word.size()) == word;
    });
}

QString dialledWords(QStringView digits, Edition edition)
{
    QString words = digitWords(digits);
    if (edition == Edition::Simplified)
        words.replace(u'一', u'幺');
    return words;
}

QString integerWords(QStringView digits, Edition edition)
{
    // Beyond the hundred millions, and with a leading zero, a figure is a code, said digit
    // by digit.
    if (digits.size() > 8 || (digits.size() > 1 && digits.front() == u'0'))
        return digitWords(digits);
    if (digits.toInt() == 0)
        return u"零"_s;
    static constexpr QStringView Places[] = { u"", u"十", u"百", u"千" };
    QString words;
    bool zeroBetween = false;
    for (qsizetype index = 0; index < digits.size(); ++index) {
        const qsizetype place = digits.size() - 1 - index;
        if (digits[index] == u'0') {
            zeroBetween = !words.isEmpty();
        } else {
            if (zeroBetween)
                words += u'零';
            zeroBetween = false;
            words += digitWords(digits.sliced(index, 1));
            words += Places[place % 4];
        }
        if (place == 4 && digits.size() > 4 && digits.first(digits.size() - 4).toInt() > 0)
            words += TenThousand.in(edition);
    }
    // 10 is 十, not 一十, and so is the head of 15 and of 100000.
    if (words.startsWith(u"一十"))
        words.remove(0, 1);
    return words;
}

QString numberWords(QStringView number, Edition edition)
{
    const qsizetype point = number.indexOf(u'.');
    if (point < 0)
        return integerWords(number, edition);
    QString words = integerWords(number.first(point), edition);
    words += Point.in(edition);
    words += digitWords(number.sliced(point + 1));
    return words;
}

// The unit whose symbol stands whole at a place: the longest, so that "g/L" is not "g".
const Unit *unitAt(QStringView text, qsizetype at)
{
    const Unit *found = nullptr;
    for (const Unit &unit : Units) {
        const qsizetype end = at + unit.symbol.size();
        if (text.sliced(at).startsWith(unit.symbol) && (end == text.size() || !isLatin(text[end]))
            && (!found || unit.symbol.size() > found->symbol.size()))
            found = &unit;
    }
    return found;
}

struct Quantity
{
    qsizetype end = 0;
    QString figure;
    QString inWords;
    const Unit *unit = nullptr;
};

Quantity readQuantity(QStringView text, qsizetype at, bool aboutBloodPressure, Edition edition)
{
    Quantity quantity;
    quantity.end = numberEnd(text, at);
    const QStringView number = text.sliced(at, quantity.end - at);
    quantity.figure = number.toString();
    quantity.inWords = numberWords(number, edition);

    // Two whole numbers across a slash: a blood pressure is said as its two readings, as
    // a doctor says it, and any other pair as the fraction it is.
    const qsizetype second = quantity.end + 1;
    if (second < text.size() && text[quantity.end] == u'/' && isDigit(text[second])
        && !number.contains(u'.')) {
        const qsizetype end = numberEnd(text, second);
        const QStringView other = text.sliced(second, end - second);
        if (!other.contains(u'.')) {
            if (aboutBloodPressure || text.sliced(end).startsWith(u"mmHg"))
                quantity.inWords
                    = numberWords(number, edition) + u'、' + numberWords(other, edition);
            else
                quantity.inWords
                    = numberWords(other, edition) + u"分之"_s + numberWords(number, edition);
            quantity.figure = quantity.inWords;
            quantity.end = end;
        }
    }

    quantity.unit = unitAt(text, quantity.end);
    if (quantity.unit)
        quantity.end += quantity.unit->symbol.size();
    return quantity;
}

QString said(const Quantity &quantity, Edition edition)
{
    if (!quantity.unit)
        return quantity.figure;
    QString words;
    for (const QChar c : quantity.unit->said.in(edition)) {
        if (c == u'#')
            words += quantity.figure;
        else if (c == u'@')
            words += quantity.inWords;
        else
            words += c;
    }
    return words;
}

// A unit named on its own, as the formula "钠（mg）×2.5÷1000" and "用kJ表示" name it. A
// lone letter is a unit only in brackets: elsewhere it is a vitamin or a shape.
const Unit *unitNamedAt(QStringView text, qsizetype at)
{
    if (at > 0 && (isLatin(text[at - 1]) || isDigit(text[at - 1])))
        return nullptr;
    const Unit *unit = unitAt(text, at);
    if (!unit || unit->symbol == u"%")
        return nullptr;
    const qsizetype end = at + unit->symbol.size();
    const bool letter = unit->symbol.size() == 1 && isLatin(unit->symbol.front());
    const bool bracketed = at > 0 && end < text.size()
        && (text[at - 1] == u'（' || text[at - 1] == u'(')
        && (text[end] == u'）' || text[end] == u')');
    return letter && !bracketed ? nullptr : unit;
}

} // namespace

QString spokenForm(QStringView written, Edition edition)
{
    const bool aboutBloodPressure = written.contains(u"血压") || written.contains(u"血壓");
    QString spoken;
    spoken.reserve(written.size() * 2);
    bool itemStart = true;
    for (qsizetype i = 0; i < written.size();) {
        const QChar c = written[i];
        if (c == u'\r' || c == u'\n') {
            spoken += c;
            itemStart = true;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            spoken += c;
            ++i;
            continue;
        }
        if (isBookMark(c) || (itemStart && isItemMark(c)) || c == u'【') {
            ++i;
            continue;
        }
        if (isQuote(c)) {
            // Quoted terms set side by side ("“减肥茶”“减肥药”") are heard as a list.
            ++i;
            if (ClosingQuotes.contains(c) && i < written.size()
                && OpeningQuotes.contains(written[i]))
                spoken += u'、';
            continue;
        }
        const bool wasItemStart = std::exchange(itemStart, false);

        if (c == u'】') {
            // A heading set in brackets runs straight into its text: a pause keeps them apart.
            qsizetype next = ++i;
            while (next < written.size() && isQuote(written[next]))
                ++next;
            if (next < written.size() && written[next].isLetterOrNumber())
                spoken += u'，';
            continue;
        }

        if (isDigit(c) && isNumberToCall(written, i)) {
            qsizetype end = i;
            while (end < written.size() && isDigit(written[end]))
                ++end;
            spoken += dialledWords(written.sliced(i, end - i), edition);
            i = end;
            continue;
        }

        if (startsFigure(written, i)) {
            Quantity quantity = readQuantity(written, i, aboutBloodPressure, edition);
            // A range that names its unit once, at its end ("5～10%"), names it at both ends
            // when the unit's words come before the figure: "百分之五到百分之十".
            if (!quantity.unit && quantity.end + 1 < written.size()
                && written[quantity.end] == u'～' && startsFigure(written, quantity.end + 1)) {
                const Quantity next
                    = readQuantity(written, quantity.end + 1, aboutBloodPressure, edition);
                if (next.unit && !next.unit->said.in(edition).startsWith(u'#'))
                    quantity.unit = next.unit;
            }
            spoken += said(quantity, edition);
            i = quantity.end;
            // "1." numbering an item is heard as a count, not as "一点".
            if (wasItemStart && !quantity.unit && i < written.size() && written[i] == u'.'
                && std::ranges::all_of(quantity.figure, isDigit)) {
                spoken += u'、';
                ++i;
            }
            continue;
        }

        if (c == u'-' && i > 0 && i + 1 < written.size() && isDigit(written[i + 1])
            && QStringView(u"≥≤><≈").contains(written[i - 1])) {
            spoken += Minus.in(edition);
            ++i;
            continue;
        }
        if (c == u'%') {
            spoken += PercentName.in(edition);
            ++i;
            continue;
        }
        if (const auto sign = std::ranges::find(Signs, c.unicode(), &Sign::sign);
            sign != std::end(Signs)) {
            spoken += sign->said.in(edition);
            ++i;
            continue;
        }
        if (const Unit *unit = unitNamedAt(written, i)) {
            spoken += unit->said.in(edition).toString().remove(u'#').remove(u'@');
            i += unit->symbol.size();
            continue;
        }
        spoken += c;
        ++i;
    }
    return spoken;
}

QList<SpokenSentence> spokenSentences(
    QStringView text, qsizetype from, qsizetype to, Edition edition)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    to = std::clamp<qsizetype>(to, from, text.size());
    QList<SpokenSentence> sentences;
    const auto add = [&](qsizetype start, qsizetype end) {
        while (start < end && (text[start].isSpace() || isItemMark(text[start])))
            ++start;
        while (end > start && (text[end - 1].isSpace() || isBookMark(text[end - 1])))
            --end;
        if (start == end)
            return;
        QString spoken = spokenForm(text.sliced(start, end - start), edition);
        if (std::ranges::any_of(spoken, [](QChar c) { return c.isLetterOrNumber(); }))
            sentences.append({ start, end, std::move(spoken) });
    };
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            add(start, i);
            start = i + 1;
        } else if (SentenceEnds.contains(text[i])) {
            qsizetype end = i + 1;
            while (end < to && (SentenceEnds.contains(text[end]) || Closers.contains(text[end])))
                ++end;
            add(start, end);
            start = end;
            i = end - 1;
        }
    }
    add(start, to);
    return sentences;
}

} // namespace content
