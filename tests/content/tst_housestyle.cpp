/*
 * Checks the house style rules that the build enforces on the book's text, using the tables loaded
 * from STYLE_DIR. checkHouseStyle takes one TopicSource, a file name plus its lines from the title
 * on, and returns a PackError for each rule broken, with the message opening with the rule's name;
 * recipe topics get extra checks. checkRepeatedSentences compares topics across the whole book,
 * and HouseStyle::load reports unusable table rows by file and line.
 */
#include "HouseStyle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using content::HouseStyle;
using content::PackError;
using content::TopicSource;

class HouseStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refuses_data();
    void refuses();
    void accepts_data();
    void accepts();
    void recipes_data();
    void recipes();
    void diabetesRecipes();
    void repeatedSentences();
    void unusableTableRows();

private:
    QList<PackError> check(const QString &paragraph) const;

    // Loaded once in initTestCase and then only read by the tests.
    HouseStyle m_style;
};

namespace {

TopicSource topic(const QString &fileName, const QStringList &paragraphs)
{
    return { fileName, QStringList { u"标题"_s } + paragraphs };
}

QString joined(const QList<PackError> &errors)
{
    // Each error is shown as "file:line: message", one per line, for failure output.
    QStringList lines;
    for (const PackError &error : errors)
        lines += error.toString();
    return lines.join(u'\n');
}

} // namespace

// The book's own tables, so that what is tested is what the build enforces.
void HouseStyleTest::initTestCase()
{
    QList<PackError> errors;
    // STYLE_DIR is set by the build to the folder holding the book's style tables.
    m_style = HouseStyle::load(QStringLiteral(STYLE_DIR), errors);
    QVERIFY2(errors.isEmpty(), qPrintable(joined(errors)));
    // With empty tables every paragraph would pass, so each table must hold something.
    QVERIFY(!m_style.terms.isEmpty() && !m_style.facts.isEmpty()
        && !m_style.standardCautions.isEmpty());
}

QList<PackError> HouseStyleTest::check(const QString &paragraph) const
{
    return content::checkHouseStyle(topic(u"book/07.txt"_s, { u"上一段。"_s, paragraph }), m_style);
}

void HouseStyleTest::refuses_data()
{
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("shown");

    // Each row is one paragraph breaking exactly one rule, given with the rule's name and the
    // words the message must show, often the offending text in quotes.
    QTest::newRow("unit in words") << u"每天吃300克蔬菜。"_s << u"units"_s << u"“300克”"_s;
    QTest::newRow("decimal and millilitres") << u"加水1.5毫升。"_s << u"units"_s << u"“1.5毫升”"_s;
    // A space between a figure and its unit is itself refused, and the quote shows it.
    QTest::newRow("unit after a space") << u"约25 毫克。"_s << u"units"_s << u"“25 毫克”"_s;
    QTest::newRow("kilograms in words") << u"减重5公斤。"_s << u"units"_s << u"“5公斤”"_s;
    QTest::newRow("figure and unit in words") << u"约十克。"_s << u"units"_s << u"“十克”"_s;
    QTest::newRow("unit a space off") << u"盐5 g。"_s << u"units"_s << u"“5 g”"_s;
    QTest::newRow("pressure a space off")
        << u"血压140/90 mmHg。"_s << u"units"_s << u"“140/90 mmHg”"_s;
    QTest::newRow("millimoles a space off")
        << u"血糖7.0 mmol/L。"_s << u"units"_s << u"“7.0 mmol/L”"_s;
    // No-break and ideographic spaces count as spaces too.
    QTest::newRow("unit a no-break space off") << u"水200\u00A0mL。"_s << u"units"_s << u"mL”"_s;
    QTest::newRow("unit an ideographic space off") << u"约5\u3000kg。"_s << u"units"_s << u"kg”"_s;
    QTest::newRow("per cent a space off") << u"约5 %。"_s << u"units"_s << u"“5 %”"_s;
    QTest::newRow("folate unit split") << u"每天600μg DFE。"_s << u"units"_s << u"“μg DFE”"_s;
    QTest::newRow("spaced range") << u"每天2 ～ 3次。"_s << u"ranges"_s << u"“2 ～”"_s;
    // The micro sign U+00B5 is refused, while the accepted rows use μ.
    QTest::newRow("micro sign") << u"碘120\u00B5g。"_s << u"units"_s << u"μ"_s;
    QTest::newRow("age in words") << u"四十岁以后。"_s << u"figures"_s << u"“四十岁”"_s;
    QTest::newRow("months in words") << u"持续三个月。"_s << u"figures"_s << u"“三个月”"_s;
    QTest::newRow("hours in words") << u"睡前一小时。"_s << u"figures"_s << u"“一小时”"_s;
    QTest::newRow("per cent in words") << u"约百分之十。"_s << u"figures"_s << u"百分之"_s;
    QTest::newRow("full-width digit") << u"每天５次。"_s << u"figures"_s << u"“５”"_s;
    QTest::newRow("range with a hyphen") << u"每天1-2次。"_s << u"ranges"_s << u"“1-2”"_s;
    QTest::newRow("range with 至") << u"每天1至2次。"_s << u"ranges"_s << u"“1至2”"_s;
    // The quote runs from the first figure through the range word to the first digit after it.
    QTest::newRow("range with 到 and units") << u"5g到10g。"_s << u"ranges"_s << u"“5g到1”"_s;
    // The ASCII tilde is treated as a punctuation fault rather than a range fault, and the message
    // shows the full-width ～.
    QTest::newRow("range with an ASCII tilde") << u"5~10g。"_s << u"punctuation"_s << u"“～”"_s;
    QTest::newRow("per cent at one end") << u"约5～10%。"_s << u"ranges"_s << u"“5～10%”"_s;
    QTest::newRow("ASCII comma") << u"少盐,少油。"_s << u"punctuation"_s << u"“,”"_s;
    QTest::newRow("ASCII brackets") << u"得舒饮食(DASH)。"_s << u"punctuation"_s << u"“(”"_s;
    QTest::newRow("straight quotes") << u"所谓\"相克\"。"_s << u"punctuation"_s << u"straight"_s;
    QTest::newRow("exclamations in series") << u"千万别信！！"_s << u"punctuation"_s << u"series"_s;
    QTest::newRow("term") << u"可能含肉毒杆菌。"_s << u"terms"_s << u"“肉毒梭菌”"_s;
    QTest::newRow("term contained in its preferred form")
        << u"反式脂肪酸和反式脂肪。"_s << u"terms"_s << u"“反式脂肪酸”"_s;
    // A preferred term may stand beside an old one in brackets, as in 中风（脑卒中）, but the old term
    // used elsewhere is refused.
    QTest::newRow("term outside its explanation")
        << u"中风（脑卒中）后，脑卒中的人。"_s << u"terms"_s << u"“中风”"_s;
    // Fact rows hold settled statements. A paragraph that says it differently is refused and shown
    // the settled wording.
    QTest::newRow("liver weekly") << u"动物肝脏每周吃1～2次即可。"_s << u"facts"_s
                                  << u"每月吃2～3次"_s;
    QTest::newRow("insomnia after three months")
        << u"失眠持续3个月以上应就医。"_s << u"facts"_s << u"持续1个月"_s;
    QTest::newRow("cough after two weeks")
        << u"咳嗽持续2周以上要就医。"_s << u"facts"_s << u"超过3周"_s;
    QTest::newRow("home blood pressure at office thresholds")
        << u"家中自测血压多次在140/90mmHg以上，应就医。"_s << u"facts"_s << u"135/85"_s;
    QTest::newRow("every statin alike")
        << u"服他汀类药物的人不吃西柚。"_s << u"facts"_s << u"辛伐他汀"_s;
    QTest::newRow("frequency in words") << u"每周两三次。"_s << u"figures"_s << u"“两三次”"_s;
    QTest::newRow("estimate of a larger order in words")
        << u"每天两三百克。"_s << u"figures"_s << u"“两三百克”"_s;
    QTest::newRow("duration in words") << u"泡一两个小时。"_s << u"figures"_s << u"“一两个小时”"_s;
    QTest::newRow("约 and 左右 together")
        << u"每10mL约含盐1.5g左右。"_s << u"figures"_s << u"“约含盐1.5g左右”"_s;
    QTest::newRow("热量") << u"少吃高热量零食。"_s << u"terms"_s << u"“能量”"_s;
    QTest::newRow("blood pressure to act on")
        << u"血压超过180/120mmHg时就医。"_s << u"facts"_s << u"180/110mmHg"_s;
    QTest::newRow("shrimp in a gout attack") << u"痛风发作时少吃虾。"_s << u"facts"_s << u"不吃"_s;
    QTest::newRow("fridge at about 4℃") << u"放冰箱约4℃冷藏。"_s << u"facts"_s << u"4℃以下"_s;
    // A paragraph may have up to 300 characters; at 301 it is refused, with the count in the
    // message.
    QTest::newRow("a paragraph too long to take in")
        << QString(301, u'字') << u"paragraphs"_s << u"301 characters"_s;
    QTest::newRow("sugar for hypoglycaemia on acarbose")
        << u"服阿卡波糖的人发生低血糖，吃几块糖。"_s << u"facts"_s << u"葡萄糖"_s;
}

void HouseStyleTest::refuses()
{
    QFETCH(QString, paragraph);
    QFETCH(QString, rule);
    QFETCH(QString, shown);

    const QList<PackError> errors = check(paragraph);
    // There must be exactly one error, so that no row breaks a second rule by accident.
    QVERIFY2(errors.size() == 1, qPrintable(joined(errors)));
    QCOMPARE(errors.first().fileName, u"book/07.txt"_s);
    QCOMPARE(errors.first().line, 3);
    QVERIFY2(errors.first().message.startsWith(rule + u": "_s), qPrintable(joined(errors)));
    QVERIFY2(errors.first().message.contains(shown), qPrintable(joined(errors)));
}

void HouseStyleTest::accepts_data()
{
    // Paragraphs that must pass: figures with symbols, ～ ranges, estimates in figures, fixed words
    // holding numerals, standard numbers and the settled facts.
    QTest::addColumn<QString>("paragraph");

    QTest::newRow("symbols") << u"大米100g，清水800mL，盐2g（每份1g），血压140/90mmHg。"_s;
    QTest::newRow("micrograms and millimoles") << u"碘120μg，血糖7.0mmol/L，尿酸420μmol/L。"_s;
    QTest::newRow("ranges") << u"每天1～2次，5～10g，5%～10%，4.4～7.0mmol/L，120～200g。"_s;
    QTest::newRow("folate and energy")
        << u"叶酸600μgDFE，1kcal约等于4.184kJ，维生素D 10μg（400IU），身高1.65m。"_s;
    QTest::newRow("letters and figures a space apart") << u"BMI 24.0～27.9，维生素B12 2.4μg。"_s;
    QTest::newRow("temperature and per cent") << u"体温39℃，约5%。"_s;
    QTest::newRow("estimates in figures")
        << u"2～3天，1～2个小时，200～300g，几十克，吃到七八分饱，约4小时，3分钟左右。"_s;
    QTest::newRow("a paragraph a reader takes in at once") << QString(300, u'字');
    QTest::newRow("settled blood pressure and fridge")
        << u"血压达到或超过180/110mmHg要尽快就医。冰箱冷藏在4℃以下，冷冻-18℃。"_s;
    QTest::newRow("ordinals and fixed words")
        << u"第一个月，十二指肠，一天三餐，十分重要，相克。"_s;
    QTest::newRow("counts and household measures") << u"2个鸡蛋，一小碗，半碗，3片姜。"_s;
    QTest::newRow("words for units without a number") << u"每千克体重，几克盐，血糖升高。"_s;
    // A hyphen between figures passes inside a standard number.
    QTest::newRow("standard numbers") << u"按GB 28050-2011和WS/T 428-2013。"_s;
    QTest::newRow("fatty acids and vitamins") << u"ω-3脂肪酸、α-亚麻酸、维生素B12、HbA1c。"_s;
    QTest::newRow("preferred terms and explanations")
        << u"肉毒梭菌，中风（脑卒中），西柚（葡萄柚），无碘盐和加碘盐，反式脂肪酸。"_s;
    QTest::newRow("liver as settled") << u"动物肝脏每月2～3次，每次少量即可。"_s;
    QTest::newRow("statins told apart") << u"西柚对辛伐他汀影响最大，瑞舒伐他汀影响很小。"_s;
    QTest::newRow("acarbose with glucose") << u"服阿卡波糖的人低血糖时要吃葡萄糖片。"_s;
    QTest::newRow("insomnia as settled") << u"失眠每周3晚以上、持续1个月仍不见好转，应就医。"_s;
}

void HouseStyleTest::accepts()
{
    QFETCH(QString, paragraph);
    const QList<PackError> errors = check(paragraph);
    QVERIFY2(errors.isEmpty(), qPrintable(joined(errors)));
}

void HouseStyleTest::recipes_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    // In a recipe topic the red-flags paragraph must come first.
    const QString redFlags = u"出现下列情况，请及时就医：高热不退。"_s;
    // A recipe is its name, then 【原料】 with servings, 【做法】, 【用法】 with amount and frequency, 【功效】
    // put as traditional, and 【注意】.
    const QStringList recipe { u"姜枣茶"_s, u"【原料】2人份：生姜10g，红枣4个。"_s,
        u"【做法】煮开。"_s, u"【用法】每次1杯，每天1次，连喝3天。"_s,
        u"【功效】传统认为能散寒。"_s, u"【注意】孕妇先问医生。"_s };
    QTest::newRow("as it should be") << QStringList { redFlags } + recipe << 0 << QString();
    QTest::newRow("no red flags first")
        << QStringList { u"感冒很常见。"_s, u"多喝水。"_s, u"多休息。"_s, redFlags } + recipe << 2
        << u"signs that need a doctor"_s;
    QStringList noServings = recipe;
    noServings[1] = u"【原料】生姜10g。"_s;
    QTest::newRow("no servings") << QStringList { redFlags } + noServings << 4 << u"servings"_s;
    QStringList salted = recipe;
    salted[1] = u"【原料】2人份：豆腐200g，盐2g。"_s;
    // Salt given for the whole pot is refused, and the message asks for it per serving.
    QTest::newRow("salt for the pot only")
        << QStringList { redFlags } + salted << 4 << u"per serving"_s;
    QStringList vague = recipe;
    vague[3] = u"【用法】代茶频饮。"_s;
    QTest::newRow("a 用法 without amount or frequency")
        << QStringList { redFlags } + vague << 6 << u"how much and how often"_s;
    QStringList diagnosed = recipe;
    diagnosed[5] = u"【注意】脾胃虚寒者少饮。"_s;
    QTest::newRow("a 注意 naming a traditional diagnosis alone")
        << QStringList { redFlags } + diagnosed << 8 << u"“脾胃虚寒” in 【注意】"_s;
    QStringList plain = recipe;
    plain[5] = u"【注意】平时怕冷、吃凉的容易腹泻的人（中医称脾胃虚寒）少饮。"_s;
    // A traditional term passes when the plain signs it stands for are written beside it.
    QTest::newRow("a 注意 in plain signs, the term beside them")
        << QStringList { redFlags } + plain << 0 << QString();
    QStringList proven = recipe;
    proven[4] = u"【功效】能治感冒。"_s;
    QTest::newRow("a 功效 said as proven")
        << QStringList { redFlags } + proven << 7 << u"traditional"_s;
    QTest::newRow("no 注意") << QStringList { redFlags } + recipe.first(5) << 4
                             << u"【注意】 is missing"_s;
}

void HouseStyleTest::recipes()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(int, line);
    QFETCH(QString, message);

    TopicSource source = topic(u"book/15.txt"_s, paragraphs);
    // Index 14 is 感冒食疗方, a section of the recipe chapter, so the recipe checks apply.
    source.index = 14;
    const QList<PackError> errors = content::checkHouseStyle(source, m_style);
    if (message.isEmpty()) {
        QVERIFY2(errors.isEmpty(), qPrintable(joined(errors)));
        return;
    }
    QVERIFY2(errors.size() == 1, qPrintable(joined(errors)));
    QCOMPARE(errors.first().line, line);
    QVERIFY2(errors.first().message.startsWith(u"recipes: "_s)
            && errors.first().message.contains(message),
        qPrintable(joined(errors)));
    // The same text outside the recipe chapter is no recipe topic.
    source.index = 1;
    QVERIFY(content::checkHouseStyle(source, m_style).isEmpty());
}

// Recipes for diabetic readers give their carbohydrate per serving; others need not.
void HouseStyleTest::diabetesRecipes()
{
    const QStringList recipe { u"出现下列情况，请及时就医：血糖高于16.7mmol/L。"_s, u"燕麦粥"_s,
        u"【原料】2人份：燕麦片50g。"_s, u"【做法】煮开。"_s,
        u"【用法】每次1碗，每天1次，当作早餐的主食。"_s, u"【功效】传统认为能健脾。"_s,
        u"【注意】血糖控制不好的人先问医生。"_s };
    TopicSource source = topic(u"book/31.txt"_s, recipe);
    // DiabetesRecipes is the topic whose recipes must state their carbohydrate per serving.
    source.index = content::DiabetesRecipes;
    QList<PackError> errors = content::checkHouseStyle(source, m_style);
    QVERIFY2(errors.size() == 1 && errors.first().line == 4
            && errors.first().message.contains(u"carbohydrate per serving"_s),
        qPrintable(joined(errors)));

    QStringList counted = recipe;
    // Stating the carbohydrate in 【用法】 clears the error.
    counted[4] = u"【用法】每次1碗（每份约含碳水化合物17g），每天1次，当作早餐的主食。"_s;
    source = topic(u"book/31.txt"_s, counted);
    source.index = content::DiabetesRecipes;
    errors = content::checkHouseStyle(source, m_style);
    QVERIFY2(errors.isEmpty(), qPrintable(joined(errors)));
}

void HouseStyleTest::repeatedSentences()
{
    // The standard caution appears in both topics without counting as a repeat.
    const QString caution = m_style.standardCautions.first();
    const QList<TopicSource> book {
        topic(u"book/15.txt"_s,
            { u"感冒多由病毒引起，一般一周左右好转。短句重复也无妨。"_s, u"【注意】"_s + caution }),
        topic(u"book/16.txt"_s,
            { u"短句重复也无妨。"_s, u"【注意】"_s + caution,
                u"\uE609感冒多由病毒引起，一般一周左右好转。"_s }),
    };
    const QList<PackError> errors = content::checkRepeatedSentences(book, m_style);
    QVERIFY2(errors.size() == 1, qPrintable(joined(errors)));
    QCOMPARE(errors.first().fileName, u"book/16.txt"_s);
    QCOMPARE(errors.first().line, 4);
    QVERIFY(errors.first().message.startsWith(u"repeats: "_s));
    QVERIFY(errors.first().message.contains(u"15.txt:2"_s));
}

void HouseStyleTest::unusableTableRows()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto write = [&](const QString &name, const QString &text) {
        QFile file(QDir(folder.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    write(u"terms.tsv"_s, u"# comment\n肉毒杆菌\n"_s);
    // The pattern "(未闭" leaves a bracket open, so it cannot be used, and the message quotes it.
    write(u"facts.tsv"_s, u"名\t(未闭\t要\t答\n"_s);
    write(u"standard-cautions.txt"_s, u"一句。\n"_s);

    QList<PackError> errors;
    // The returned style is discarded; only the reported errors matter here.
    HouseStyle::load(folder.path(), errors);
    const QString all = joined(errors);
    QVERIFY2(all.contains(QDir(folder.path()).filePath(u"terms.tsv"_s) + u":2: a term row"_s),
        qPrintable(all));
    QVERIFY2(all.contains(QDir(folder.path()).filePath(u"facts.tsv"_s) + u":1: pattern (未闭"_s),
        qPrintable(all));
}

QTEST_GUILESS_MAIN(HouseStyleTest)
#include "tst_housestyle.moc"
