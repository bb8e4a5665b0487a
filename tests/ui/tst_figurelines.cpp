#include "Editions.h"
#include "ReadTopicText.h"
#include "Skin.h"
#include "TextZoom.h"
#include "TopicMemo.h"
#include "TopicTable.h"
#include "Unit1.h"
#include "WindowFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;
using content::Edition;

// A figure stays with its unit, and a range with its ends, on every line the reader sees:
// in every topic, in every edition, at every size of text the view offers.
class FigureLinesTest : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void keepsTheFormWhole_data();
    void keepsTheFormWhole();
    void longRunsBreakAsQtBreaksThem();
    void seesThePartings_data();
    void seesThePartings();
    void layoutIsTheViews_data();
    void layoutIsTheViews();
    void noLinePartsAFigure_data();
    void noLinePartsAFigure();

private:
    void showAt(Edition edition, int pixelSize);
    QList<QTextLayout::FormatRange> linesAsShown(const QString &paragraph) const;
};

namespace {

// What a reader must never see at a line's end, each as the end of one line and the start
// of the next. Written apart from the layout's own reading of a figure, so that each
// checks the other.
struct Parting
{
    QString name;
    QRegularExpression end;
    QRegularExpression start;
};

const QList<Parting> &partings()
{
    static const QString unit
        = uR"((?:%|℃|(?:μgDFE|mg|μg|kg|mL|mmHg|mmol|μmol|kcal|kJ|cm|mm|IU|g|L|m)(?![A-Za-z])))"_s;
    static const QList<Parting> all {
        { u"a figure from its unit"_s, QRegularExpression(uR"(\d\s*$)"_s),
            QRegularExpression(u"^\\s*"_s + unit) },
        { u"a number in two"_s, QRegularExpression(uR"(\d[./]?$)"_s),
            QRegularExpression(uR"(^[./]?\d)"_s) },
        { u"a unit at its slash"_s, QRegularExpression(uR"([A-Za-zμ]\s*/\s*$)"_s),
            QRegularExpression(uR"(^\s*[A-Za-zμ])"_s) },
        { u"a range after its sign"_s, QRegularExpression(uR"([\d%℃A-Za-zμ]\s*～\s*$)"_s),
            QRegularExpression(uR"(^\s*[≥≤]?\d)"_s) },
        { u"a range before its sign"_s, QRegularExpression(uR"([\d%℃A-Za-zμ]\s*$)"_s),
            QRegularExpression(uR"(^\s*～\s*\d)"_s) },
        { u"a range from the word it counts"_s, QRegularExpression(uR"(\d～\d+(?:\.\d+)?$)"_s),
            QRegularExpression(uR"(^\p{Han})"_s) },
        { u"a sign from its figure"_s, QRegularExpression(uR"([≥≤]\s*$)"_s),
            QRegularExpression(uR"(^\s*\d)"_s) },
    };
    return all;
}

// The parting a line's end makes between the text before and the text after it, if any.
QString partingAt(QStringView before, QStringView after)
{
    constexpr qsizetype Reach = 16;
    const QStringView end = before.last(std::min(before.size(), Reach));
    const QStringView start = after.first(std::min(after.size(), Reach));
    for (const Parting &parting : partings()) {
        if (parting.end.match(end).hasMatch() && parting.start.match(start).hasMatch())
            return parting.name;
    }
    return {};
}

// Lays a paragraph out as Qt's plain text layout does, then as the topic view mends it.
void layOut(QTextLayout &layout, qreal width, qreal left)
{
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(left, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout.endLayout();
    figurelines::keepFiguresWhole(layout, layout.text());
}

QList<QTextLayout::FormatRange> linesOf(const QTextLayout &layout)
{
    QList<QTextLayout::FormatRange> lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines.append({ layout.lineAt(i).textStart(), layout.lineAt(i).textLength(), {} });
    return lines;
}

QString editionLabel(Edition edition)
{
    switch (edition) {
    case Edition::Simplified:
        return u"simplified"_s;
    case Edition::Taiwan:
        return u"taiwan"_s;
    case Edition::HongKong:
        return u"hongkong"_s;
    }
    return {};
}

} // namespace

void FigureLinesTest::initTestCase()
{
    QCoreApplication::setApplicationName(SoftName.toString());
    shell::applySkin(*qApp);
    openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void FigureLinesTest::cleanupTestCase()
{
    form.reset();
}

// The edition shown and the size of text, set as the reader sets them.
void FigureLinesTest::showAt(Edition edition, int pixelSize)
{
    showEdition(edition);
    QCOMPARE(form->edition(), edition);
    QApplication::setActiveWindow(form.get());
    memo()->setFocus();
    press(Qt::CTRL | Qt::Key_0);
    const int usual = memo()->document()->defaultFont().pixelSize();
    for (int size = usual; size < pixelSize; size += TextZoom::Step)
        press(Qt::CTRL | Qt::Key_Plus);
    for (int size = usual; size > pixelSize; size -= TextZoom::Step)
        press(Qt::CTRL | Qt::Key_Minus);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), pixelSize);
}

// A paragraph's lines laid out as the view lays it out: its font, its width, its options.
QList<QTextLayout::FormatRange> FigureLinesTest::linesAsShown(const QString &paragraph) const
{
    const QTextDocument *document = memo()->document();
    QTextLayout layout(paragraph, document->defaultFont(), memo()->viewport());
    layout.setTextOption(document->defaultTextOption());
    const qreal margin = document->documentMargin();
    layOut(layout, memo()->viewport()->width() - 2 * margin, margin);
    return linesOf(layout);
}

void FigureLinesTest::keepsTheFormWhole_data()
{
    QTest::addColumn<QString>("written");

    for (const QString &written :
        { u"5g"_s, u"140/90mmHg"_s, u"2～3次"_s, u"5%～10%"_s, u"120～200g"_s, u"4.4～7.0mmol/L"_s,
            u"≥6.5%"_s, u"11.1mmol/L"_s, u"600μgDFE"_s, u"37～38℃"_s, u"0.5～1kg"_s, u"90g/L"_s })
        QTest::newRow(written.toUtf8().constData()) << written;
}

// Each form, anywhere a line could end in it: at every width from the narrowest line that
// holds it to one that holds the whole paragraph.
void FigureLinesTest::keepsTheFormWhole()
{
    QFETCH(QString, written);
    const QString before = u"成年人平均每天约"_s;
    const QString paragraph = before + written + u"，老年人和儿童另有建议。"_s;
    const QFont font = memo()->document()->defaultFont();
    const QFontMetricsF metrics(font, memo()->viewport());
    const int narrowest = qCeil(metrics.horizontalAdvance(u"约"_s + written));
    const int widest = qCeil(metrics.horizontalAdvance(paragraph)) + 1;
    for (int width = narrowest; width <= widest; ++width) {
        QTextLayout layout(paragraph, font, memo()->viewport());
        layout.setTextOption(memo()->document()->defaultTextOption());
        layOut(layout, width, 0);
        QString joined;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int end = line.textStart() + line.textLength();
            QVERIFY2(end <= before.size() || end >= before.size() + written.size(),
                qPrintable(u"at %1 px a line ends in “%2|%3”"_s.arg(width).arg(
                    paragraph.left(end), paragraph.mid(end))));
            QVERIFY2(line.naturalTextWidth() <= width + 0.5,
                qPrintable(u"at %1 px line %2 is %3 px wide"_s.arg(width).arg(i).arg(
                    line.naturalTextWidth())));
            joined += paragraph.mid(line.textStart(), line.textLength());
        }
        QCOMPARE(joined, paragraph);
    }
}

// A pasted run of digits longer than any figure is no figure: its lines end where Qt ends
// them, and no line looks along the whole run for where a figure starts (which took
// minutes for a hundred thousand digits).
void FigureLinesTest::longRunsBreakAsQtBreaksThem()
{
    const QString digits = u"1234567890"_s.repeated(10'000);
    QCOMPARE(figurelines::figureStart(digits, 50'000), -1);
    QCOMPARE(figurelines::figureStart(u"每天5g盐，"_s + digits, 6 + 20), -1);
    QCOMPARE(figurelines::figureStart(u"血糖7.0mmol/L"_s, 9), 2);
    QTextLayout layout(digits, memo()->document()->defaultFont(), memo()->viewport());
    layout.setTextOption(memo()->document()->defaultTextOption());
    layOut(layout, 560, 0);
    QVERIFY(layout.lineCount() > 100);
    QVERIFY(!figurelines::keepFiguresWhole(layout, digits));
}

void FigureLinesTest::seesThePartings_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("parts");

    QTest::newRow("figure | unit") << u"每天吃盐不超过5"_s << u"g。"_s << true;
    QTest::newRow("figure | spaced unit") << u"每天吃盐不超过5 "_s << u"g。"_s << true;
    QTest::newRow("figure | millimoles") << u"血糖7.0"_s << u"mmol/L"_s << true;
    QTest::newRow("figure | per cent") << u"约占5"_s << u"%。"_s << true;
    QTest::newRow("decimal point | digit") << u"血糖7."_s << u"0mmol/L"_s << true;
    QTest::newRow("pressure | second reading") << u"血压140/"_s << u"90mmHg"_s << true;
    QTest::newRow("unit | slash") << u"血糖7.0mmol/"_s << u"L"_s << true;
    QTest::newRow("range sign | end") << u"每周2～"_s << u"3次"_s << true;
    QTest::newRow("range start | sign") << u"每周2"_s << u"～3次"_s << true;
    QTest::newRow("per cent range") << u"约5%～"_s << u"10%"_s << true;
    QTest::newRow("range | counted word") << u"每周2～3"_s << u"次"_s << true;
    QTest::newRow("sign | figure") << u"糖化血红蛋白≥"_s << u"6.5%"_s << true;
    QTest::newRow("before a figure") << u"每天吃盐不超过"_s << u"5g。"_s << false;
    QTest::newRow("after a unit") << u"每天吃盐5g"_s << u"左右。"_s << false;
    QTest::newRow("after a range") << u"每周吃2～3次"_s << u"鱼。"_s << false;
    QTest::newRow("figure | counted word") << u"每天吃3"_s << u"个鸡蛋"_s << false;
    QTest::newRow("letters | figure") << u"BMI "_s << u"24.0～27.9"_s << false;
}

// The test's own reading of a parting finds every kind it looks for, and only those.
void FigureLinesTest::seesThePartings()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, parts);
    QCOMPARE(!partingAt(before, after).isEmpty(), parts);
}

void FigureLinesTest::layoutIsTheViews_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("pixelSize");

    for (const Edition edition : content::AllEditions) {
        // The smallest, the window definition's and the largest size.
        for (const int size : { TextZoom::Smallest, 19, TextZoom::Largest })
            QTest::addRow("%s %dpx", qPrintable(editionLabel(edition)), size) << edition << size;
    }
}

// The lines the view itself holds, topic by topic, are the lines laid out here; the view
// is asked for them as it asks itself before painting.
void FigureLinesTest::layoutIsTheViews()
{
    QFETCH(Edition, edition);
    QFETCH(int, pixelSize);
    if (!content::hasEdition(edition))
        QSKIP("built without OpenCC: the program carries the Simplified edition alone");
    showAt(edition, pixelSize);
    int mended = 0;
    for (int topic = 0; topic < content::TopicCount; ++topic) {
        choose(topic);
        const QTextDocument *document = memo()->document();
        int lines = 0;
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block);
            const QList<QTextLayout::FormatRange> shown = linesOf(*block.layout());
            lines += static_cast<int>(shown.size());
            QVERIFY2(shown == linesAsShown(block.text()),
                qPrintable(u"topic %1, paragraph %2"_s.arg(topic + 1).arg(block.blockNumber())));
            QTextLayout plain(block.text(), document->defaultFont(), memo()->viewport());
            plain.setTextOption(document->defaultTextOption());
            plain.beginLayout();
            for (QTextLine line = plain.createLine(); line.isValid(); line = plain.createLine())
                line.setLineWidth(memo()->viewport()->width() - 2 * document->documentMargin());
            plain.endLayout();
            mended += linesOf(plain) != shown;
        }
        // The view scrolls by the lines it counts, the mended ones among them.
        QCOMPARE(document->lineCount(), lines);
    }
    // Lines the mending moved are among those compared.
    QVERIFY(mended > 0);
}

void FigureLinesTest::noLinePartsAFigure_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("pixelSize");

    for (const Edition edition : content::AllEditions) {
        for (int size = TextZoom::Smallest; size <= TextZoom::Largest; size += TextZoom::Step)
            QTest::addRow("%s %dpx", qPrintable(editionLabel(edition)), size) << edition << size;
    }
}

void FigureLinesTest::noLinePartsAFigure()
{
    QFETCH(Edition, edition);
    QFETCH(int, pixelSize);
    if (!content::hasEdition(edition))
        QSKIP("built without OpenCC: the program carries the Simplified edition alone");
    showAt(edition, pixelSize);

    QStringList faults;
    qsizetype lines = 0;
    for (int topic = 0; topic < content::TopicCount; ++topic) {
        const QStringList paragraphs
            = content::ReadTopicText(topic, content::editionResources(edition)).split(u"\r\n"_s);
        for (qsizetype at = 0; at < paragraphs.size(); ++at) {
            const QString &paragraph = paragraphs[at];
            const QList<QTextLayout::FormatRange> shown = linesAsShown(paragraph);
            lines += shown.size();
            for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
                const int end = shown[i].start + shown[i].length;
                const QString parting
                    = partingAt(QStringView(paragraph).sliced(shown[i].start, shown[i].length),
                        QStringView(paragraph).sliced(end));
                if (!parting.isEmpty())
                    faults.append(u"%1 line %2: %3, “%4|%5”"_s.arg(content::topicTitle(topic))
                                      .arg(at + 1)
                                      .arg(parting, paragraph.mid(std::max(0, end - 12), 12),
                                          paragraph.mid(end, 12)));
            }
        }
    }
    QVERIFY(lines > 1000);
    QVERIFY2(faults.isEmpty(),
        qPrintable(u"%1 lines part a figure:\n"_s.arg(faults.size())
            + faults.first(std::min<qsizetype>(faults.size(), 20)).join(u'\n')));
}

QTEST_MAIN(FigureLinesTest)
#include "tst_figurelines.moc"
