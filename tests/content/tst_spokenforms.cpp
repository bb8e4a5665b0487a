/*
 * Tests content::spokenForm, which rewrites written text for a voice in a given Edition, and
 * content::spokenSentences, which cuts a span of text into sentences, each with its written
 * offsets and its spoken form. The data rows pin down units, figures, percents, ranges, numbers to
 * call, blood pressure and silent marks, with Taiwan and Hong Kong rows where their wording
 * differs. everyTopicIsSpoken then reads each topic of each edition that hasEdition reports. It
 * checks that the sentences cover the text in order and that no figure with a unit, slash between
 * figures or silent mark reaches the voice.
 */
#include "Editions.h"
#include "ReadTopicText.h"
#include "SpokenForms.h"
#include "TopicTable.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using content::Edition;

// Lets Edition serve as a QTest column type for QFETCH.
Q_DECLARE_METATYPE(Edition)

class SpokenFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void spokenForm_data();
    void spokenForm();
    void spokenSentences_data();
    void spokenSentences();
    void everyTopicIsSpoken_data();
    void everyTopicIsSpoken();
};

void SpokenFormsTest::spokenForm_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    const Edition sc = Edition::Simplified;
    const Edition tw = Edition::Taiwan;
    const Edition hk = Edition::HongKong;

    QTest::newRow("gram") << sc << u"5g"_s << u"5克"_s;
    // Numbers to call, digit by digit as they are dialled; other figures as figures.
    QTest::newRow("emergency number") << sc << u"立即拨打120。"_s << u"立即拨打幺二零。"_s;
    QTest::newRow("stroke mnemonic") << sc << u"记住“中风120”："_s << u"记住中风幺二零："_s;
    QTest::newRow("hotline") << sc << u"心理援助热线12356"_s << u"心理援助热线幺二三五六"_s;
    QTest::newRow("emergency number tw") << tw << u"立即撥打119，"_s << u"立即撥打一一九，"_s;
    QTest::newRow("hotline tw") << tw << u"安心專線1925"_s << u"安心專線一九二五"_s;
    QTest::newRow("emergency number hk") << hk << u"立即致電999。"_s << u"立即致電九九九。"_s;
    QTest::newRow("hotline hk") << hk << u"熱線18111"_s << u"熱線一八一一一"_s;
    // The same figure followed by a count word stays as written.
    QTest::newRow("a count is no number to call") << sc << u"心率超过120次"_s << u"心率超过120次"_s;
    QTest::newRow("milligram in a sentence")
        << sc << u"1g盐约含400mg钠"_s << u"1克盐约含400毫克钠"_s;
    // Units become words after their figure; the rows below show where the editions' words part.
    QTest::newRow("microgram") << sc << u"每天10μg（400IU）"_s << u"每天10微克（400国际单位）"_s;
    QTest::newRow("microgram tw") << tw << u"每天10μg（400IU）"_s << u"每天10微克（400國際單位）"_s;
    QTest::newRow("folate equivalents") << sc << u"600μgDFE"_s << u"600微克膳食叶酸当量"_s;
    QTest::newRow("folate equivalents hk") << hk << u"600μgDFE"_s << u"600微克膳食葉酸當量"_s;
    QTest::newRow("kilogram") << sc << u"75kg"_s << u"75千克"_s;
    QTest::newRow("kilogram tw") << tw << u"75kg"_s << u"75公斤"_s;
    QTest::newRow("kilogram hk") << hk << u"75kg"_s << u"75公斤"_s;
    QTest::newRow("millilitre") << sc << u"10mL酱油"_s << u"10毫升酱油"_s;
    QTest::newRow("millilitre lower case") << sc << u"10ml"_s << u"10毫升"_s;
    QTest::newRow("litre") << sc << u"1.5L"_s << u"1.5升"_s;
    QTest::newRow("litre tw") << tw << u"1.5L"_s << u"1.5公升"_s;
    QTest::newRow("litre hk") << hk << u"1.5L"_s << u"1.5升"_s;
    QTest::newRow("kilocalorie") << sc << u"4kcal"_s << u"4千卡"_s;
    QTest::newRow("kilocalorie tw") << tw << u"4kcal"_s << u"4大卡"_s;
    QTest::newRow("kilocalorie hk") << hk << u"4kcal"_s << u"4千卡"_s;
    QTest::newRow("kilojoule") << sc << u"1kcal等于4.184kJ。"_s << u"1千卡等于4.184千焦。"_s;
    QTest::newRow("kilojoule tw") << tw << u"4.184kJ"_s << u"4.184千焦耳"_s;
    // Comparison signs are read as words, in simplified or traditional form by edition.
    QTest::newRow("millimetres of mercury") << sc << u"≥90mmHg"_s << u"大于或等于90毫米汞柱"_s;
    QTest::newRow("millimoles per litre") << sc << u"≥7.0mmol/L"_s << u"大于或等于7.0毫摩尔每升"_s;
    QTest::newRow("millimoles per litre tw")
        << tw << u"≥7.0mmol/L"_s << u"大於或等於7.0毫莫耳每公升"_s;
    QTest::newRow("millimoles per litre hk")
        << hk << u"≥7.0mmol/L"_s << u"大於或等於7.0毫摩爾每升"_s;
    QTest::newRow("micromoles per litre") << sc << u">420μmol/L"_s << u"大于420微摩尔每升"_s;
    QTest::newRow("micromoles per litre tw") << tw << u">420μmol/L"_s << u"大於420微莫耳每公升"_s;
    QTest::newRow("grams per litre") << sc << u"<130g/L"_s << u"小于130克每升"_s;
    QTest::newRow("grams per litre tw")
        << tw << u"130g/L（13g/dL）"_s << u"130克每公升（13克每分升）"_s;
    QTest::newRow("milligrams per decilitre tw")
        << tw << u"（80～126mg/dL）"_s << u"（80到126毫克每分升）"_s;
    QTest::newRow("centimetre") << sc << u"男性≥90cm"_s << u"男性大于或等于90厘米"_s;
    QTest::newRow("centimetre tw") << tw << u"90cm"_s << u"90公分"_s;
    QTest::newRow("centimetre hk") << hk << u"90cm"_s << u"90厘米"_s;
    QTest::newRow("metre") << sc << u"身高1.70m、体重75kg"_s << u"身高1.70米、体重75千克"_s;
    QTest::newRow("metre tw") << tw << u"1.70m"_s << u"1.70公尺"_s;
    QTest::newRow("degrees") << sc << u"4℃以下"_s << u"4摄氏度以下"_s;
    // Taiwan and Hong Kong put the scale before the figure, and a range repeats it at each end.
    QTest::newRow("degrees tw") << tw << u"4℃以下"_s << u"攝氏4度以下"_s;
    QTest::newRow("degrees range hk") << hk << u"60～70℃"_s << u"攝氏60度到攝氏70度"_s;

    // Percents are spelled out in Chinese numerals after 百分之: 105 takes a 零 for the empty tens,
    // and Hong Kong counts 120000 in 萬.
    QTest::newRow("percent") << sc << u"5%"_s << u"百分之五"_s;
    QTest::newRow("percent below one") << sc << u"0.5%"_s << u"百分之零点五"_s;
    QTest::newRow("percent with a tenth tw") << tw << u"≥6.5%"_s << u"大於或等於百分之六點五"_s;
    QTest::newRow("percent teens") << sc << u"15%"_s << u"百分之十五"_s;
    QTest::newRow("percent tens") << sc << u"38%的白酒"_s << u"百分之三十八的白酒"_s;
    QTest::newRow("percent hundred") << sc << u"100%纯果汁"_s << u"百分之一百纯果汁"_s;
    QTest::newRow("percent zero inside") << sc << u"105%"_s << u"百分之一百零五"_s;
    QTest::newRow("percent thousands") << sc << u"1050%"_s << u"百分之一千零五十"_s;
    QTest::newRow("percent ten thousands") << hk << u"120000%"_s << u"百分之十二萬"_s;
    // A % after letters rather than a figure is read as a noun.
    QTest::newRow("percent after a name") << sc << u"NRV%"_s << u"NRV百分比"_s;

    QTest::newRow("range") << sc << u"2～3次"_s << u"2到3次"_s;
    QTest::newRow("range with a unit") << sc << u"4.4～7.0mmol/L"_s << u"4.4到7.0毫摩尔每升"_s;
    QTest::newRow("range of percents") << sc << u"5%～10%"_s << u"百分之五到百分之十"_s;
    // A percent sign on the second figure alone covers both ends of the range.
    QTest::newRow("range of percents named once") << sc << u"5～10%"_s << u"百分之五到百分之十"_s;
    // ～ is read as 到, and figures followed by their own time words stay figures.
    QTest::newRow("range of times") << sc << u"30分钟～5小时"_s << u"30分钟到5小时"_s;
    QTest::newRow("range tw") << tw << u"200～300g"_s << u"200到300克"_s;

    // Two figures around a slash, before mmHg or after the word for blood pressure, are spelled
    // out as numbers split by 、.
    QTest::newRow("blood pressure") << sc << u"140/90mmHg"_s << u"一百四十、九十毫米汞柱"_s;
    QTest::newRow("blood pressure over a hundred")
        << sc << u"180/110mmHg"_s << u"一百八十、一百一十毫米汞柱"_s;
    QTest::newRow("blood pressure hk")
        << hk << u"≥135/85mmHg"_s << u"大於或等於一百三十五、八十五毫米汞柱"_s;
    QTest::newRow("blood pressure by context") << sc << u"血压140/90"_s << u"血压一百四十、九十"_s;
    QTest::newRow("blood pressure by context tw")
        << tw << u"血壓90/60以下"_s << u"血壓九十、六十以下"_s;
    // Any other slash between figures is a fraction, read denominator first.
    QTest::newRow("fraction") << sc << u"吃1/3碗"_s << u"吃三分之一碗"_s;

    QTest::newRow("formula with named units")
        << sc << u"钠（mg）×2.5÷1000≈盐（g）"_s << u"钠（毫克）乘以2.5除以1000约等于盐（克）"_s;
    QTest::newRow("formula tw") << tw << u"鈉（mg）×2.5÷1000≈鹽（g）"_s
                                << u"鈉（毫克）乘以2.5除以1000約等於鹽（克）"_s;
    QTest::newRow("unit named in prose")
        << sc << u"用kJ表示，除以4.184就是kcal"_s << u"用千焦表示，除以4.184就是千卡"_s;
    // A minus before a figure is read as a word.
    QTest::newRow("negative threshold") << sc << u"T值≤-2.5"_s << u"T值小于或等于负2.5"_s;
    QTest::newRow("negative threshold hk") << hk << u"T值≤-2.5"_s << u"T值小於或等於負2.5"_s;

    QTest::newRow("vitamin letter")
        << sc << u"维生素K、维生素B12和维生素D 10μg"_s << u"维生素K、维生素B12和维生素D 10微克"_s;
    // Digits inside names, after a hyphen or in a class stay as they are; the lone letters in the
    // row below also stay, since they follow no figure.
    QTest::newRow("names with digits")
        << sc << u"G6PD、GLP-1、HLA-B*5801"_s << u"G6PD、GLP-1、HLA-B*5801"_s;
    QTest::newRow("hyphen in a chemical name") << sc << u"葡萄糖-6-磷酸"_s << u"葡萄糖-6-磷酸"_s;
    QTest::newRow("class, not a unit") << sc << u"红肉列为2A类"_s << u"红肉列为2A类"_s;
    QTest::newRow("lone letter outside brackets")
        << sc << u"O形腿或X形腿，g和m"_s << u"O形腿或X形腿，g和m"_s;

    // Heading brackets vanish, and when text follows, a comma takes the heading's place, even
    // before a quotation.
    QTest::newRow("heading") << sc << u"【原料】"_s << u"原料"_s;
    QTest::newRow("heading runs into its text")
        << sc << u"【用法】每人1碗，每周3～4次。"_s << u"用法，每人1碗，每周3到4次。"_s;
    // Quotation marks vanish, and a 、 goes between quoted terms that touch.
    QTest::newRow("quotation marks") << sc << u"只写“同吃会中毒”"_s << u"只写同吃会中毒"_s;
    QTest::newRow("quoted terms side by side")
        << sc << u"“减肥茶”“减肥药”、泻药"_s << u"减肥茶、减肥药、泻药"_s;
    QTest::newRow("heading before a quotation")
        << sc << u"【谣言】“冷热相激”没有依据"_s << u"谣言，冷热相激没有依据"_s;
    QTest::newRow("quotation marks tw") << tw << u"『有毒』和「相剋」"_s << u"有毒和相剋"_s;
    // The book's list and closing marks are silent, but the indent before the list mark stays.
    QTest::newRow("book's list mark")
        << sc << u"\u3000\u3000\uE609菠菜和豆腐"_s << u"\u3000\u3000菠菜和豆腐"_s;
    QTest::newRow("book's closing marks") << sc << u"好好睡。\uE466\uE466"_s << u"好好睡。"_s;
    // Bullets and circled numbers are dropped; an item number "1." becomes "1、", Chinese item
    // numbers stay, and ○ inside a line stays as a zero.
    QTest::newRow("bullets") << sc << u"•多喝水\n★少吃盐\n■早点睡"_s << u"多喝水\n少吃盐\n早点睡"_s;
    QTest::newRow("circled number") << sc << u"①先泡软"_s << u"先泡软"_s;
    QTest::newRow("arabic item number") << sc << u"1.先泡软"_s << u"1、先泡软"_s;
    QTest::newRow("chinese item number") << sc << u"一、主食"_s << u"一、主食"_s;
    QTest::newRow("circle as a zero inside a line") << sc << u"二○二三年"_s << u"二○二三年"_s;
    QTest::newRow("plain text") << sc << u"每天吃12种以上食物（2022）。"_s
                                << u"每天吃12种以上食物（2022）。"_s;
}

void SpokenFormsTest::spokenForm()
{
    QFETCH(Edition, edition);
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(content::spokenForm(written, edition), spoken);
}

void SpokenFormsTest::spokenSentences_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<qsizetype>("to");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("spoken");
    const Edition sc = Edition::Simplified;

    const QString ends = u"多喝水。少吃盐！为什么？先这样；再那样……然后"_s;
    // Each end mark, … included, closes a sentence and stays with it; the tail with no mark is a
    // sentence of its own.
    QTest::newRow("every end mark") << sc << ends << qsizetype(0) << ends.size()
                                    << QStringList { u"多喝水。"_s, u"少吃盐！"_s, u"为什么？"_s,
                                           u"先这样；"_s, u"再那样……"_s, u"然后"_s }
                                    << QStringList { u"多喝水。"_s, u"少吃盐！"_s, u"为什么？"_s,
                                           u"先这样；"_s, u"再那样……"_s, u"然后"_s };

    const QString quoted = u"他说：“够了。”然后走了。"_s;
    // A closing quote after the end mark belongs to that sentence's written span, but the voice
    // does not hear it.
    QTest::newRow("closing quote stays with its sentence")
        << sc << quoted << qsizetype(0) << quoted.size()
        << QStringList { u"他说：“够了。”"_s, u"然后走了。"_s }
        << QStringList { u"他说：够了。"_s, u"然后走了。"_s };

    const QString lines = u"第一行没有句号\r\n\u3000\u3000第二行接着说。\r\n"_s;
    // A line break ends a sentence, and neither the break nor the indent falls inside either span.
    QTest::newRow("a line break ends a sentence")
        << sc << lines << qsizetype(0) << lines.size()
        << QStringList { u"第一行没有句号"_s, u"第二行接着说。"_s }
        << QStringList { u"第一行没有句号"_s, u"第二行接着说。"_s };

    const QString silent
        = u"标题\r\n\u3000\u3000\uE609\r\n\u3000\u3000。……\r\n\r\n\u3000\u3000正文。\uE466\uE466\r\n\r\n"_s;
    // Lines holding only marks, indent or punctuation give no sentence at all, and the closing
    // marks fall outside the last span.
    QTest::newRow("silent lines left out")
        << sc << silent << qsizetype(0) << silent.size() << QStringList { u"标题"_s, u"正文。"_s }
        << QStringList { u"标题"_s, u"正文。"_s };

    const QString item = u"\u3000\u3000\uE609菠菜和豆腐：可以同吃。\r\n"_s;
    // Indent and list mark lie outside the written span, not just outside the spoken form.
    QTest::newRow("list mark and indent outside")
        << sc << item << qsizetype(0) << item.size() << QStringList { u"菠菜和豆腐：可以同吃。"_s }
        << QStringList { u"菠菜和豆腐：可以同吃。"_s };

    const QString recipe = u"【原料】2人份：鲜山药150g。【用法】每周3～4次。"_s;
    // Each heading starts a new sentence; the written span keeps the brackets, while the spoken
    // form swaps them for a comma.
    QTest::newRow("recipe headings")
        << sc << recipe << qsizetype(0) << recipe.size()
        << QStringList { u"【原料】2人份：鲜山药150g。"_s, u"【用法】每周3～4次。"_s }
        << QStringList { u"原料，2人份：鲜山药150克。"_s, u"用法，每周3到4次。"_s };

    const QString cut = u"每天吃盐不超过5g。饮水1500～1700mL。"_s;
    // from and to may fall inside sentences: the first span starts at from and the last stops at
    // to, so "饮水1500" is read without its range and stays a figure.
    QTest::newRow("from and to inside sentences")
        << sc << cut << cut.indexOf(u"不超过"_s) << cut.indexOf(u"～"_s)
        << QStringList { u"不超过5g。"_s, u"饮水1500"_s }
        << QStringList { u"不超过5克。"_s, u"饮水1500"_s };

    const QString pressure = u"血壓≥140/90mmHg，要就醫。"_s;
    // A Taiwan sentence in which the comparison sign, the blood pressure and the unit are all
    // rewritten together.
    QTest::newRow("traditional") << Edition::Taiwan << pressure << qsizetype(0) << pressure.size()
                                 << QStringList { u"血壓≥140/90mmHg，要就醫。"_s }
                                 << QStringList {
                                        u"血壓大於或等於一百四十、九十毫米汞柱，要就醫。"_s
                                    };
}

void SpokenFormsTest::spokenSentences()
{
    QFETCH(Edition, edition);
    QFETCH(QString, text);
    QFETCH(qsizetype, from);
    QFETCH(qsizetype, to);
    QFETCH(QStringList, written);
    QFETCH(QStringList, spoken);

    QStringList gotWritten;
    QStringList gotSpoken;
    for (const content::SpokenSentence &sentence :
        content::spokenSentences(text, from, to, edition)) {
        // Each span is turned back into text, so the check covers the offsets and not only the
        // spoken string.
        gotWritten << text.mid(sentence.from, sentence.to - sentence.from);
        gotSpoken << sentence.spoken;
    }
    QCOMPARE(gotWritten, written);
    QCOMPARE(gotSpoken, spoken);
}

void SpokenFormsTest::everyTopicIsSpoken_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("index");
    for (const Edition edition : content::AllEditions) {
        // Editions that hasEdition reports missing get no rows.
        if (!content::hasEdition(edition))
            continue;
        // Any edition other than Simplified and Taiwan is named hk in the row.
        const char *name = edition == Edition::Simplified ? "sc"
            : edition == Edition::Taiwan                  ? "tw"
                                                          : "hk";
        for (int index = 0; index < content::TopicCount; ++index)
            QTest::addRow("%s %d", name, index + 1) << edition << index;
    }
}

// Every sentence of the real book lies in order inside its text, nothing a voice could say
// is left between them, and no figure reaches the voice in its written form.
void SpokenFormsTest::everyTopicIsSpoken()
{
    QFETCH(Edition, edition);
    QFETCH(int, index);
    // The edition's own resources are read, not the book's default ones.
    const QString text = content::ReadTopicText(index, content::editionResources(edition));
    const QList<content::SpokenSentence> sentences
        = content::spokenSentences(text, 0, text.size(), edition);
    QVERIFY(!sentences.isEmpty());

    // Matches a run of digits, perhaps with a decimal part, followed by a lower-case letter, μ, ℃,
    // %, L or IU; the lookbehind spares figures in names, so "5g" matches while "B12" and "GLP-1"
    // do not.
    static const QRegularExpression unitAfterFigure(
        u"(?<![A-Za-z0-9.*-])[0-9]+(?:\\.[0-9]+)?(?:[a-zμ℃%]|L|IU)"_s);
    // Matches "140/90" or "1/3", which the voice should hear as a pair or a fraction.
    static const QRegularExpression slashBetweenFigures(u"[0-9]/[0-9]"_s);
    // Covers the range sign, heading brackets, quotation marks and the book's two marks, none of
    // which should be spoken.
    static const QRegularExpression silentMarks(u"[～【】“”「」『』\uE609\uE466]"_s);
    qsizetype previousEnd = 0;
    for (const content::SpokenSentence &sentence : sentences) {
        const QString where = text.mid(sentence.from, sentence.to - sentence.from);
        // Spans must be non-empty, in order, non-overlapping and inside the text.
        QVERIFY2(sentence.from >= previousEnd && sentence.from < sentence.to
                && sentence.to <= text.size(),
            qPrintable(where));
        const QStringView between
            = QStringView(text).sliced(previousEnd, sentence.from - previousEnd);
        // A letter or number between spans would be text that the voice skips.
        QVERIFY2(std::ranges::none_of(between, [](QChar c) { return c.isLetterOrNumber(); }),
            qPrintable(between.toString()));
        // Spans start and end on non-space characters, so breaks and indents stay outside them.
        QVERIFY2(
            !text[sentence.from].isSpace() && !text[sentence.to - 1].isSpace(), qPrintable(where));
        QVERIFY2(!sentence.spoken.contains(unitAfterFigure), qPrintable(sentence.spoken));
        QVERIFY2(!sentence.spoken.contains(slashBetweenFigures), qPrintable(sentence.spoken));
        QVERIFY2(!sentence.spoken.contains(silentMarks), qPrintable(sentence.spoken));
        previousEnd = sentence.to;
        // Logs each pair, so a run lists every written span beside its spoken form.
        qInfo().noquote() << where << "=>" << sentence.spoken;
    }
    // The same rule applies to the text after the last sentence.
    const QStringView rest = QStringView(text).sliced(previousEnd);
    QVERIFY2(std::ranges::none_of(rest, [](QChar c) { return c.isLetterOrNumber(); }),
        qPrintable(rest.toString()));
}

QTEST_GUILESS_MAIN(SpokenFormsTest)
#include "tst_spokenforms.moc"
