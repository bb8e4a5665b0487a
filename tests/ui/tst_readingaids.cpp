#include "BookSearch.h"
#include "Editions.h"
#include "HandlerErrors.h"
#include "HitRows.h"
#include "ReadTopicText.h"
#include "Skin.h"
#include "TextZoom.h"
#include "TopicListBox.h"
#include "TopicMemo.h"
#include "TopicTable.h"
#include "Unit1.h"
#include "WindowFixture.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace {

// A surface that keeps the text drawn on it, run by run, with its weight and place.
class TextRecorder : public QPaintDevice
{
public:
    struct Run
    {
        QString text;
        bool bold = false;
        qreal x = 0;
    };

    explicit TextRecorder(QPoint size)
        : m_size(size)
        , m_engine(this)
    { }
    ~TextRecorder() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }

    QList<Run> runs;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.x();
        case PdmHeight:
            return m_size.y();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        case PdmWidthMM:
        case PdmHeightMM:
            return (metric == PdmWidthMM ? m_size.x() : m_size.y()) * 254 / 960;
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *recorder)
            : QPaintEngine(AllFeatures)
            , m_recorder(recorder)
        { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF &at, const QTextItem &text) override
        {
            m_recorder->runs.append(
                { text.text(), text.font().bold(), painter()->transform().map(at).x() });
        }
        Type type() const override { return User; }

    private:
        TextRecorder *m_recorder;
    };

    QPoint m_size;
    mutable Engine m_engine;
};

} // namespace

class ReadingAidsTest : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findInTopic();
    void findReportsNoMatch();
    void typingWithTheBarOpenStaysAtTheCaret();
    void findInALargePasteHighlightsWhatIsInView();
    void findNextSearchesTheTextShownNow();
    void aNewTopicOpensAtItsTopWithTheBarOpen();
    void searchChoosesTopicAsTheReaderWould();
    void searchWindowKeepsItsSize();
    void hitIsInView_data();
    void hitIsInView();
    void hitRowIsTakenFromItsLine_data();
    void hitRowIsTakenFromItsLine();
    void hitRowIsCutAroundTheWords_data();
    void hitRowIsCutAroundTheWords();
    void hitRowsShowTheWordsInBold();
    void escapeInTheTextClosesTheFindBar();
    void hitAcrossALineBreak();
    void searchWindowIsAToolWindow();
    void pastingNothingInsertsNothing_data();
    void pastingNothingInsertsNothing();
    void droppingNothingInsertsNothing();
    void zoom();
    void noticeFollowsTheZoom();
    void copy();
    void bigPasteIsCut_data();
    void bigPasteIsCut();
    void elidedEntryShowsItsWholeTitle();
    void everyControlIsNamed();
    void labelsSpeakTheirOwnWords();

private:
    QString whyNot;
    QLineEdit *findWords() const { return widget<QLineEdit>("FindText"); }
    QString findCount() const { return widget<QLabel>("FindCount")->text(); }
    // The reader types the words into the open find bar.
    void findTyping(const QString &words) const
    {
        findWords()->clear();
        type(findWords(), words);
    }
    QWidget *openBookSearch() const
    {
        QApplication::setActiveWindow(form.get());
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
        auto *dialog = widget("BookSearch");
        if (!QTest::qWaitForWindowExposed(dialog))
            qFatal("the book search did not open");
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // The selected words in the viewport, from the top of their first character to the
    // bottom of their last, a character's width past its start.
    QRect selectionInView() const
    {
        const QTextCursor words = memo()->textCursor();
        QTextCursor first(memo()->document());
        first.setPosition(words.selectionStart());
        QTextCursor last(memo()->document());
        last.setPosition(std::max(words.selectionStart(), words.selectionEnd() - 1));
        const int character = memo()->document()->defaultFont().pixelSize();
        return memo()->cursorRect(first).united(
            memo()->cursorRect(last).adjusted(0, 0, character, 0));
    }
    QRect selectionOnScreen() const
    {
        const QRect area = selectionInView();
        return { memo()->viewport()->mapToGlobal(area.topLeft()), area.size() };
    }
    // Whether the selected words show whole where the reader sees the text: in the
    // viewport, above the find bar, on the screen and clear of the search window, with the
    // line above them whole too unless they begin the text. If not, whyNot says why.
    bool inView(const QString &which)
    {
        const QString why = whyNotInView();
        whyNot = which + u": "_s + why;
        return why.isEmpty();
    }
    QString whyNotInView() const
    {
        const QTextCursor words = memo()->textCursor();
        if (!words.hasSelection())
            return u"nothing selected"_s;
        const QWidget *viewport = memo()->viewport();
        QRect seen = viewport->rect();
        if (const auto *bar = form->findChild<QWidget *>(u"FindBar"_s); bar && bar->isVisible())
            seen.setBottom(bar->geometry().top() - viewport->geometry().top() - 1);
        seen &= memo()->screen()->availableGeometry().translated(
            -viewport->mapToGlobal(QPoint(0, 0)));
        const QRect area = selectionInView();
        const QString where = u"words at %1..%2, the reader sees %3..%4"_s.arg(area.top())
                                  .arg(area.bottom())
                                  .arg(seen.top())
                                  .arg(seen.bottom());
        if (area.top() < seen.top() || area.bottom() > seen.bottom())
            return where;

        QTextCursor first(memo()->document());
        first.setPosition(words.selectionStart());
        const QTextBlock block = first.block();
        const bool firstLine = block.blockNumber() == 0
            && block.layout()->lineForTextPosition(first.positionInBlock()).lineNumber() == 0;
        const QRect above
            = memo()->cursorRect(memo()->cursorForPosition(QPoint(1, area.top() - 1)));
        if (!firstLine && (above.top() < seen.top() || above.bottom() >= area.top()))
            return where + u", the line above at %1..%2"_s.arg(above.top()).arg(above.bottom());

        if (const auto *dialog = form->findChild<QWidget *>(u"BookSearch"_s);
            dialog && dialog->isVisible()) {
            if (dialog->frameGeometry().intersects(selectionOnScreen()))
                return where + u", under the search window"_s;
            if (!firstLine
                && dialog->frameGeometry().intersects(
                    QRect(viewport->mapToGlobal(QPoint(0, above.top())),
                        QSize(viewport->width(), above.height()))))
                return where + u", the line above under the search window"_s;
            if (!dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
                return u"the search window off its screen"_s;
        }
        return {};
    }
    // The window centred on the screen of that size, as the program centres it on its
    // desktop; nothing where there is no such screen.
    QScreen *placeOnScreen(const QSize &size) const
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const auto screen = std::ranges::find_if(
            screens, [&](const QScreen *each) { return each->availableGeometry().size() == size; });
        if (screen == screens.end())
            return nullptr;
        const QRect available = (*screen)->availableGeometry();
        form->move(placement::centred(form->frameGeometry().size(), available));
        if (!QTest::qWaitFor([&] { return form->screen() == *screen; }))
            return nullptr;
        return *screen;
    }
    // The search window where a reader might have dragged it: over the middle of the text.
    void dragOverTheText(QWidget *dialog) const
    {
        const QRect available = form->screen()->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        const QPoint middle = memo()->viewport()->mapToGlobal(memo()->viewport()->rect().center());
        dialog->move(std::clamp(middle.x() - frame.width() / 2, available.left(),
                         available.right() + 1 - frame.width()),
            std::clamp(middle.y() - frame.height() / 2, available.top(),
                available.bottom() + 1 - frame.height()));
    }
    // Every highlight covers the words and shows, at least in part, in the view.
    void verifyHighlightsInView(const QString &words) const
    {
        const QList<QTextEdit::ExtraSelection> highlights = memo()->extraSelections();
        QVERIFY(!highlights.isEmpty());
        for (const QTextEdit::ExtraSelection &highlight : highlights) {
            QCOMPARE(highlight.cursor.selectedText().toLower(), words.toLower());
            QTextCursor start = highlight.cursor;
            start.setPosition(start.selectionStart());
            QTextCursor end = highlight.cursor;
            end.setPosition(end.selectionEnd());
            QVERIFY(memo()
                        ->cursorRect(start)
                        .united(memo()->cursorRect(end))
                        .intersects(memo()->viewport()->rect()));
        }
    }
};

void ReadingAidsTest::initTestCase()
{
    QCoreApplication::setApplicationName(SoftName.toString());
    shell::applySkin(*qApp);
}

void ReadingAidsTest::init()
{
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void ReadingAidsTest::cleanup()
{
    form.reset();
}

void ReadingAidsTest::findInTopic()
{
    choose(14); // 感冒食疗方
    const QString shown = memo()->toPlainText();
    const auto expected = shown.count(u"生姜"_s);
    QVERIFY(expected >= 3);
    const QRect memoPlace = memo()->geometry();

    press(Qt::CTRL | Qt::Key_F);
    auto *bar = widget("FindBar");
    QVERIFY(bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), findWords());
    // Over the bottom of the view, which keeps its place.
    QCOMPARE(bar->parentWidget(), memo());
    QCOMPARE(bar->geometry().bottom(), memo()->viewport()->geometry().bottom());
    QCOMPARE(memo()->geometry(), memoPlace);

    findTyping(u"生姜"_s);
    QCOMPARE(findCount(), u"第 1 / %1 处"_s.arg(expected));
    QCOMPARE(memo()->textCursor().selectedText(), u"生姜"_s);
    const int first = memo()->textCursor().selectionStart();
    QCOMPARE(first, shown.indexOf(u"生姜"_s));
    verifyHighlightsInView(u"生姜"_s);

    press(Qt::Key_F3);
    QCOMPARE(findCount(), u"第 2 / %1 处"_s.arg(expected));
    QCOMPARE(memo()->textCursor().selectionStart(), shown.indexOf(u"生姜"_s, first + 1));
    QTest::keyClick(findWords(), Qt::Key_Return);
    QCOMPARE(findCount(), u"第 3 / %1 处"_s.arg(expected));
    QTest::keyClick(findWords(), Qt::Key_Return, Qt::ShiftModifier);
    press(Qt::SHIFT | Qt::Key_F3);
    QCOMPARE(findCount(), u"第 1 / %1 处"_s.arg(expected));
    // Going back from the first wraps round to the last, which is scrolled into view.
    press(Qt::SHIFT | Qt::Key_F3);
    QCOMPARE(findCount(), u"第 %1 / %1 处"_s.arg(expected));
    QCOMPARE(memo()->textCursor().selectionStart(), shown.lastIndexOf(u"生姜"_s));
    verifyHighlightsInView(u"生姜"_s);

    // Case is ignored for letters that have it.
    findTyping(u"ML"_s);
    QCOMPARE(findCount().section(u" / "_s, 1), u"%1 处"_s.arg(shown.count(u"mL"_s)));

    QTest::keyClick(findWords(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(memo()->extraSelections().isEmpty());
    QCOMPARE(memo()->geometry(), memoPlace);
}

void ReadingAidsTest::findReportsNoMatch()
{
    choose(1);
    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"不存在的词语甲乙丙"_s);
    QCOMPARE(findCount(), u"没有找到"_s);
    QVERIFY(memo()->extraSelections().isEmpty());
    QVERIFY(!memo()->textCursor().hasSelection());
    press(Qt::Key_F3); // nothing to go to, and nothing breaks
    QCOMPARE(findCount(), u"没有找到"_s);
}

// Typing into the text with the bar open changes the text at the caret and nowhere else;
// the count follows, the view stays.
void ReadingAidsTest::typingWithTheBarOpenStaysAtTheCaret()
{
    choose(5); // 食物相克
    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"食物"_s);
    const QString before = memo()->toPlainText();
    const auto matches = before.count(u"食物"_s);
    QVERIFY(matches > 4);

    // The reader clicks into the text, at the start of the fifth line.
    memo()->setFocus();
    const int caret = memo()->document()->findBlockByNumber(4).position();
    QTextCursor place = memo()->textCursor();
    place.setPosition(caret);
    memo()->setTextCursor(place);
    const int scrolled = memo()->verticalScrollBar()->value();

    QTest::keyClicks(memo(), u"ABCDE"_s);
    QCOMPARE(memo()->toPlainText(), QString(before).insert(caret, u"ABCDE"_s));
    QCOMPARE(memo()->textCursor().position(), caret + 5);
    QCOMPARE(memo()->verticalScrollBar()->value(), scrolled);
    QTRY_COMPARE(findCount(), u"共 %1 处"_s.arg(matches));

    // F3 goes on from where the reader is.
    press(Qt::Key_F3);
    QCOMPARE(memo()->textCursor().selectionStart(), before.indexOf(u"食物"_s, caret) + 5);
}

// However large the text, the count is exact and only what the view shows is highlighted.
void ReadingAidsTest::findInALargePasteHighlightsWhatIsInView()
{
    choose(3);
    // A large text as a reader makes one, paste by paste, each as large as the view takes.
    const QString line = u"这是粘贴进来的文字，其中的“的”字很多。\n"_s;
    const QString pasted = line.repeated(TopicMemo::MostPasted / line.size());
    QGuiApplication::clipboard()->setText(pasted);
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
    for (int paste = 0; paste < 16; ++paste)
        QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);

    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"的"_s);
    const auto expected = memo()->toPlainText().count(u"的"_s);
    QVERIFY(expected > 200'000);
    QCOMPARE(findCount(), u"第 1 / %1 处"_s.arg(expected));
    QVERIFY(memo()->extraSelections().size() < 200);
    verifyHighlightsInView(u"的"_s);

    press(Qt::SHIFT | Qt::Key_F3);
    QCOMPARE(findCount(), u"第 %1 / %1 处"_s.arg(expected));
    verifyHighlightsInView(u"的"_s);
}

// After a change of topic, F3 looks in the topic now shown, even with the bar closed.
void ReadingAidsTest::findNextSearchesTheTextShownNow()
{
    QTest::failOnWarning(QRegularExpression(u"QTextCursor"_s));
    choose(5);
    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"睡前"_s);
    press(Qt::Key_Escape);

    list()->setFocus();
    press(Qt::Key_End); // 失眠食疗方
    QCOMPARE(list()->currentRow(), 33);
    const QString shown = memo()->toPlainText();
    QVERIFY(shown.contains(u"睡前"_s));
    press(Qt::Key_F3);
    QCOMPARE(memo()->textCursor().selectedText(), u"睡前"_s);
    QCOMPARE(memo()->textCursor().selectionStart(), shown.indexOf(u"睡前"_s));
}

// A chosen topic shows from its top, bar open or not; F3 then goes to its first match.
void ReadingAidsTest::aNewTopicOpensAtItsTopWithTheBarOpen()
{
    const QString last = asShown(content::ReadTopicText(33));
    // Words that the last topic holds only far down, below its first screen.
    QString words;
    for (const QString &line : last.split(u'\n', Qt::SkipEmptyParts)) {
        if (last.indexOf(line.mid(2, 6)) > last.size() / 2) {
            words = line.mid(2, 6);
            break;
        }
    }
    QVERIFY(!words.isEmpty());

    choose(32);
    press(Qt::CTRL | Qt::Key_F);
    findTyping(words);
    choose(33);
    QCOMPARE(memo()->toPlainText(), last);
    QCOMPARE(memo()->verticalScrollBar()->value(), 0);
    QCOMPARE(memo()->textCursor().position(), 0);
    QTRY_COMPARE(findCount(), u"共 %1 处"_s.arg(last.count(words)));

    press(Qt::Key_F3);
    QCOMPARE(memo()->textCursor().selectionStart(), last.indexOf(words));
    QCOMPARE(findCount(), u"第 1 / %1 处"_s.arg(last.count(words)));
}

void ReadingAidsTest::searchChoosesTopicAsTheReaderWould()
{
    auto *dialog = openBookSearch();
    auto *words = widget<QLineEdit>("SearchText");
    auto *hits = widget<QListWidget>("SearchHits");
    // The search box has the dialog's focus, ready for typing.
    QCOMPARE(dialog->focusWidget(), words);

    words->setText(u"不存在的词语甲乙丙"_s);
    QCOMPARE(widget<QLabel>("SearchStatus")->text(), u"全书中没有找到“不存在的词语甲乙丙”"_s);
    words->setText(u"失眠"_s);
    const QList<content::BookHit> expected = content::searchBook(u"失眠"_s);
    QCOMPARE(hits->count(), expected.size());
    QCOMPARE(widget<QLabel>("SearchStatus")->text(), u"共 %1 处"_s.arg(expected.size()));

    // The last hit lies deep in the last topic.
    QCOMPARE(expected.last().topic, 33);
    hits->setCurrentRow(int(expected.size() - 1));
    QVERIFY(hits->currentItem()->text().startsWith(u"失眠食疗方："_s));
    QTest::keyClick(hits, Qt::Key_Return);

    QCOMPARE(list()->selectedItems().size(), 1);
    QCOMPARE(list()->row(list()->selectedItems().first()), 33);
    const QString shown = asShown(content::ReadTopicText(33));
    QCOMPARE(memo()->toPlainText(), shown);
    QCOMPARE(memo()->textCursor().selectedText(), u"失眠"_s);
    QCOMPARE(memo()->textCursor().selectionStart(), shown.lastIndexOf(u"失眠"_s));
    QVERIFY(memo()->viewport()->rect().contains(memo()->cursorRect().center()));

    // The next hit is a key away, without typing the words again: F3 wraps to the first.
    QTest::keyClick(hits, Qt::Key_F3);
    QCOMPARE(list()->row(list()->selectedItems().first()), expected.first().topic);
    QCOMPARE(memo()->textCursor().selectedText(), u"失眠"_s);
    QTest::keyClick(hits, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(list()->row(list()->selectedItems().first()), 33);

    // Typed over, a topic chosen again through a hit is shown afresh.
    memo()->setFocus();
    type(memo(), u"随手写的字"_s);
    hits->setFocus();
    QTest::keyClick(hits, Qt::Key_Return);
    QCOMPARE(memo()->toPlainText(), shown);
}

void ReadingAidsTest::searchWindowKeepsItsSize()
{
    auto *dialog = openBookSearch();
    const QSize size = dialog->frameGeometry().size();
    widget<QLineEdit>("SearchText")->setText(u"查无此词"_s.repeated(2500));
    QCoreApplication::processEvents();
    QCOMPARE(dialog->frameGeometry().size(), size);
    QVERIFY(widget<QLabel>("SearchStatus")->text().size() < 40);
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
}

// Wherever the reader's windows are, at whatever size of text, in every edition: a hit
// chosen in the search window or a match stepped to in the find bar shows selected in the
// view, with a line of what leads up to it, under neither the find bar nor the search
// window. Long paragraphs wrap into many lines, the first topic's included.
void ReadingAidsTest::hitIsInView_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("findBar");

    const char *editions[] = { "simplified", "taiwan", "hong kong" };
    for (const QSize screen : { QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080) })
        for (const int zoom : { TextZoom::Smallest, TextZoom::Largest })
            for (int edition = 0; edition < int(std::size(editions)); ++edition)
                for (const bool findBar : { false, true })
                    QTest::addRow("%dx%d, %d px, %s, %s", screen.width(), screen.height(), zoom,
                        editions[edition], findBar ? "find bar" : "book search")
                        << screen << zoom << edition << findBar;
}

void ReadingAidsTest::hitIsInView()
{
    QFETCH(QSize, screen);
    QFETCH(int, zoom);
    QFETCH(int, edition);
    QFETCH(bool, findBar);
    if (!content::hasEdition(content::AllEditions[std::size_t(edition)]))
        QSKIP("this build carries the first edition alone");
    if (!placeOnScreen(screen))
        QSKIP("no screen of this size");
    showEdition(content::AllEditions[std::size_t(edition)]);
    const Qt::Key toward = zoom > memo()->font().pixelSize() ? Qt::Key_Plus : Qt::Key_Minus;
    while (memo()->document()->defaultFont().pixelSize() != zoom)
        press(Qt::CTRL | toward);

    auto *dialog = openBookSearch();
    dragOverTheText(dialog);
    if (!findBar) {
        widget<QLineEdit>("SearchText")->setText(u"花生"_s);
        auto *hits = widget<QListWidget>("SearchHits");
        QVERIFY(hits->count() >= 6);
        for (int row = 0; row < hits->count(); ++row) {
            hits->setCurrentRow(row);
            QTest::keyClick(hits, Qt::Key_Return);
            QVERIFY2(inView(u"hit %1"_s.arg(row)), qPrintable(whyNot));
        }
        QTest::keyClick(hits, Qt::Key_F3);
        QCOMPARE(hits->currentRow(), 0);
        QVERIFY2(inView(u"F3 to the first hit"_s), qPrintable(whyNot));
        for (int row = hits->count() - 1; row >= 0; --row) {
            QTest::keyClick(hits, Qt::Key_F3, Qt::ShiftModifier);
            QCOMPARE(hits->currentRow(), row);
            QVERIFY2(inView(u"Shift+F3 to hit %1"_s.arg(row)), qPrintable(whyNot));
        }
        return;
    }

    // 食物相克: the longest paragraphs of the book, "食物" in most of them, to its last line.
    QApplication::setActiveWindow(form.get());
    choose(5);
    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"食物"_s);
    const auto count = memo()->toPlainText().count(u"食物"_s);
    QVERIFY(count > 20);
    QVERIFY2(inView(u"typed"_s), qPrintable(whyNot));
    for (qsizetype match = 2; match <= count; ++match) {
        press(Qt::Key_F3);
        QVERIFY(findCount().contains(u" %1 / %2 "_s.arg(match).arg(count)));
        QVERIFY2(inView(u"F3 to match %1"_s.arg(match)), qPrintable(whyNot));
    }
    for (qsizetype match = count - 1; match >= 1; --match) {
        press(Qt::SHIFT | Qt::Key_F3);
        QVERIFY2(inView(u"Shift+F3 to match %1"_s.arg(match)), qPrintable(whyNot));
    }
    for (qsizetype match = 2; match <= count; ++match) {
        QTest::keyClick(findWords(), Qt::Key_Return);
        QVERIFY2(inView(u"Enter to match %1"_s.arg(match)), qPrintable(whyNot));
    }
    QTest::keyClick(findWords(), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY2(inView(u"Shift+Enter to match %1"_s.arg(count - 1)), qPrintable(whyNot));
}

// A hit's row holds the words as the topic's text has them and what surrounds them on
// their line, without the paragraph's indent, "…" where the line goes on further.
void ReadingAidsTest::hitRowIsTakenFromItsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("row");

    const QString tens = u"一二三四五六七八九十"_s;
    QTest::newRow("in the title") << u"感冒食疗方\r\n\u3000\u3000正文"_s << u"食疗"_s
                                  << QStringList { u"感冒"_s, u"食疗"_s, u"方"_s };
    QTest::newRow("indent left out") << u"标题\r\n\u3000\u3000甲乙丙丁"_s << u"丙"_s
                                     << QStringList { u"甲乙"_s, u"丙"_s, u"丁"_s };
    QTest::newRow("a long line cut at forty characters")
        << u"标题\r\n\u3000\u3000"_s + tens.repeated(5) + u"目标"_s + tens.repeated(5) << u"目标"_s
        << QStringList { u"…"_s + tens.repeated(4), u"目标"_s, tens.repeated(4) + u"…"_s };
    QTest::newRow("across a line break, as the text has them")
        << u"养生之道\r\n\u3000\u3000人体需要"_s << u"之道\r\n\u3000\u3000人体"_s
        << QStringList { u"养生"_s, u"之道 人体"_s, u"需要"_s };
    QTest::newRow("letters in the text's case")
        << u"标题\r\n富含Vitamin C。"_s << u"vitamin c"_s
        << QStringList { u"富含"_s, u"Vitamin C"_s, u"。"_s };
}

void ReadingAidsTest::hitRowIsTakenFromItsLine()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(QStringList, row);

    const QList<content::BookHit> hits = content::searchTopic(3, text, words);
    QCOMPARE(hits.size(), 1);
    const hitrows::Row made = hitrows::rowOf(hits.first(), u"咳嗽食疗方"_s, text.split(u"\r\n"_s));
    QCOMPARE(made.topic, u"咳嗽食疗方"_s);
    QCOMPARE((QStringList { made.before, made.words, made.after }), row);
}

// A hit's row keeps its words whole however narrow it is: the text around them goes
// first, then the topic's name. Every character of the font used is one em wide.
void ReadingAidsTest::hitRowIsCutAroundTheWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("ems");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("boldFrom");

    QTest::newRow("room for all") << u"花生"_s << 27
                                  << u"食物相克：甲乙丙丁戊己庚辛壬癸花生子丑寅卯辰巳午未申酉"_s
                                  << 15;
    QTest::newRow("a third before, the rest after")
        << u"花生"_s << 20 << u"食物相克：…辛壬癸花生子丑寅卯辰巳午未…"_s << 9;
    QTest::newRow("a little before, nothing after")
        << u"花生"_s << 10 << u"食物相克：…壬癸花生"_s << 8;
    QTest::newRow("the name shortened") << u"花生"_s << 8 << u"食物……壬癸花生"_s << 6;
    QTest::newRow("the name gone") << u"花生"_s << 5 << u"…壬癸花生"_s << 3;
    QTest::newRow("words wider than the row") << u"花生油和花生米"_s << 5 << u"花生油和…"_s << 0;
}

void ReadingAidsTest::hitRowIsCutAroundTheWords()
{
    QFETCH(QString, words);
    QFETCH(int, ems);
    QFETCH(QString, shown);
    QFETCH(int, boldFrom);

    QFont font(u"Noto Sans CJK SC"_s);
    font.setPixelSize(20);
    QFont boldFont = font;
    boldFont.setBold(true);
    const QFontMetrics normal(font);
    const QFontMetrics bold(boldFont);
    // The rows below are worked out for characters one em wide each, the ellipsis too,
    // alone and together; a font engine that spaces them a fraction more cuts one more.
    const QString everything = u"食物相克：…甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉"_s;
    bool oneEmEach = normal.horizontalAdvance(everything) == 20 * everything.size()
        && bold.horizontalAdvance(words + u'…') == 20 * (words.size() + 1);
    for (const QChar c : everything)
        oneEmEach = oneEmEach && normal.horizontalAdvance(c) == 20;
    if (!oneEmEach)
        QSKIP("no font here whose characters are all one em wide");

    const hitrows::Row row { u"食物相克"_s, u"甲乙丙丁戊己庚辛壬癸"_s, words,
        u"子丑寅卯辰巳午未申酉"_s };
    const hitrows::Shown cut = hitrows::fit(row, normal, bold, ems * 20);
    QCOMPARE(cut.text, shown);
    QCOMPARE(cut.wordsFrom, boldFrom);
    // The bold run is the words, from their start.
    const QString boldRun = cut.text.sliced(cut.wordsFrom, cut.wordsLength);
    QVERIFY2(boldRun == words || (boldRun.endsWith(u'…') && words.startsWith(boldRun.chopped(1))),
        qPrintable(boldRun));
    QVERIFY(normal.horizontalAdvance(cut.text.first(cut.wordsFrom))
            + bold.horizontalAdvance(boldRun)
            + normal.horizontalAdvance(cut.text.sliced(cut.wordsFrom + cut.wordsLength))
        <= ems * 20);
}

// The rows are drawn from the text of the hits' topics, the words as the text has them,
// in bold after the topic's name and what leads up to them; what the item says, to a
// screen reader and in its tooltip, stays the plain excerpt.
void ReadingAidsTest::hitRowsShowTheWordsInBold()
{
    openBookSearch();
    widget<QLineEdit>("SearchText")->setText(u"维生素"_s);
    auto *hits = widget<QListWidget>("SearchHits");
    QVERIFY(hits->count() > 3);
    for (int row : { 0, hits->count() / 2, hits->count() - 1 }) {
        const QListWidgetItem *item = hits->item(row);
        const QStringList pieces = item->data(hitrows::RowRole).toStringList();
        QCOMPARE(pieces.size(), 4);
        QVERIFY(item->text().startsWith(pieces[0] + u"："_s));
        QCOMPARE(item->toolTip(), item->text());
        QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(hits)->child(row);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), item->text());

        // As the list draws the row.
        QStyleOptionViewItem option;
        option.initFrom(hits);
        option.rect = hits->visualItemRect(item);
        option.font = hits->font();
        option.widget = hits;
        TextRecorder recorder(option.rect.bottomRight() + QPoint(1, 1));
        {
            QPainter painter(&recorder);
            hits->itemDelegate()->paint(&painter, option, hits->model()->index(row, 0));
        }
        // One bold run, which a change of font may split, after the name.
        const auto isBold = [](const TextRecorder::Run &run) { return run.bold; };
        const auto words = std::ranges::find_if(recorder.runs, isBold);
        const auto afterWords = std::find_if_not(words, recorder.runs.end(), isBold);
        QVERIFY(words != recorder.runs.end() && words != recorder.runs.begin());
        QVERIFY(std::none_of(afterWords, recorder.runs.end(), isBold));
        QString boldText;
        for (auto run = words; run != afterWords; ++run)
            boldText += run->text;
        QCOMPARE(boldText, pieces[2]);
        QVERIFY(recorder.runs.first().text.startsWith(pieces[0]));
        QVERIFY(recorder.runs.first().x < words->x);

        hits->setCurrentRow(row);
        QTest::keyClick(hits, Qt::Key_Return);
        QCOMPARE(memo()->textCursor().selectedText(), pieces[2]);
    }
}

// Esc closes the find bar from the text as well; with the bar closed it does nothing.
void ReadingAidsTest::escapeInTheTextClosesTheFindBar()
{
    choose(5);
    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"食物"_s);
    auto *bar = widget("FindBar");
    memo()->setFocus();
    const QTextCursor selected = memo()->textCursor();
    QVERIFY(selected.hasSelection());

    QTest::keyClick(memo(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(memo()->extraSelections().isEmpty());
    QCOMPARE(QApplication::focusWidget(), memo());

    const QString text = memo()->toPlainText();
    const int scrolled = memo()->verticalScrollBar()->value();
    QTest::keyClick(memo(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(memo()->toPlainText(), text);
    QCOMPARE(memo()->textCursor(), selected);
    QCOMPARE(memo()->verticalScrollBar()->value(), scrolled);
    QCOMPARE(QApplication::focusWidget(), memo());
}

// Words pasted with a line break find the place where a paragraph ends and the next
// begins, and exactly those words are selected.
void ReadingAidsTest::hitAcrossALineBreak()
{
    openBookSearch();
    const QStringList lines = content::ReadTopicText(1).split(u"\r\n"_s);
    const QString words = lines[0].right(2) + u"\n"_s + lines[1].left(4);
    widget<QLineEdit>("SearchText")->setText(words);
    auto *hits = widget<QListWidget>("SearchHits");
    QVERIFY(hits->count() >= 1);
    hits->setCurrentRow(0);
    QTest::keyClick(hits, Qt::Key_Return);
    QCOMPARE(memo()->textCursor().selectedText(),
        lines[0].right(2) + QChar(QChar::ParagraphSeparator) + lines[1].left(4));
}

void ReadingAidsTest::searchWindowIsAToolWindow()
{
    auto *dialog = openBookSearch();
    QCOMPARE(dialog->windowType(), Qt::Tool);
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QTest::keyClick(widget<QLineEdit>("SearchText"), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());

    openBookSearch();
    QVERIFY(dialog->isVisible());
    form->close();
    QVERIFY(!dialog->isVisible());
}

// Clipboard data that offers nothing at all, as an X clipboard whose owner has gone.
void ReadingAidsTest::pastingNothingInsertsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Ctrl+V") << u"keys"_s;
    QTest::newRow("Shift+Insert") << u"insert"_s;
    QTest::newRow("context menu") << u"menu"_s;
}

void ReadingAidsTest::pastingNothingInsertsNothing()
{
    QFETCH(QString, path);
    choose(2);
    const QString before = memo()->toPlainText();
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    memo()->setFocus();

    if (path == u"keys"_s) {
        QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);
    } else if (path == u"insert"_s) {
        QTest::keyClick(memo(), Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        std::unique_ptr<QMenu> menu(memo()->createStandardContextMenu());
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::ranges::find_if(
            actions, [](const QAction *action) { return action->objectName() == u"edit-paste"_s; });
        QVERIFY(paste != actions.end());
        QVERIFY(!(*paste)->isEnabled());
        (*paste)->trigger();
    }
    QCOMPARE(memo()->toPlainText(), before);
}

void ReadingAidsTest::droppingNothingInsertsNothing()
{
    choose(2);
    const QString before = memo()->toPlainText();
    QMimeData nothing;
    const QPoint middle = memo()->viewport()->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &nothing, Qt::LeftButton, {});
    QApplication::sendEvent(memo()->viewport(), &enter);
    QDropEvent drop(middle, Qt::CopyAction, &nothing, Qt::LeftButton, {});
    QApplication::sendEvent(memo()->viewport(), &drop);
    QCOMPARE(memo()->toPlainText(), before);
}

void ReadingAidsTest::zoom()
{
    choose(5);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 19);
    press(Qt::CTRL | Qt::Key_Plus);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 21);
    press(Qt::CTRL | Qt::Key_Equal);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 23);
    press(Qt::CTRL | Qt::Key_Minus);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 21);

    // Zoom outlasts a change of topic.
    choose(6);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 21);

    for (int i = 0; i < 30; ++i)
        press(Qt::CTRL | Qt::Key_Plus);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 47);
    for (int i = 0; i < 30; ++i)
        press(Qt::CTRL | Qt::Key_Minus);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 11);

    press(Qt::CTRL | Qt::Key_0);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 19);

    const QPoint middle = memo()->viewport()->rect().center();
    QWheelEvent up(middle, memo()->viewport()->mapToGlobal(middle), {}, { 0, 120 }, Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo()->viewport(), &up);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 21);
    QWheelEvent down(middle, memo()->viewport()->mapToGlobal(middle), {}, { 0, -120 }, Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo()->viewport(), &down);
    QApplication::sendEvent(memo()->viewport(), &down);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 17);
    // The window's definition is untouched: zoom is the document's, for this run.
    QCOMPARE(memo()->font().pixelSize(), 19);
}

// The status bar's notice grows with the text as far as the bar has room, and is never
// smaller than 13 pixels.
void ReadingAidsTest::noticeFollowsTheZoom()
{
    auto *notice = widget<QLabel>("StatusNotice");
    auto *bar = widget<QStatusBar>("StatusBar1");
    const auto size = [&] { return notice->font().pixelSize(); };
    const auto verifyShowsWhole = [&] {
        const QRect shown = notice->contentsRect();
        QVERIFY(bar->rect().contains(notice->geometry()));
        QVERIFY2(
            notice->fontMetrics().height() <= shown.height(), qPrintable(QString::number(size())));
        QVERIFY(notice->fontMetrics().horizontalAdvance(notice->text()) <= shown.width());
    };
    QCOMPARE(size(), 13);
    verifyShowsWhole();

    QMap<int, int> sizeAtZoom;
    int previous = size();
    while (memo()->document()->defaultFont().pixelSize() < TextZoom::Largest) {
        press(Qt::CTRL | Qt::Key_Plus);
        QVERIFY(size() >= previous);
        verifyShowsWhole();
        previous = size();
        sizeAtZoom.insert(memo()->document()->defaultFont().pixelSize(), size());
    }
    QVERIFY(size() > 13);
    while (memo()->document()->defaultFont().pixelSize() > TextZoom::Smallest) {
        press(Qt::CTRL | Qt::Key_Minus);
        QVERIFY(size() >= 13);
        verifyShowsWhole();
    }
    QCOMPARE(size(), 13);

    // However the zoom comes: the wheel too.
    const QPoint middle = memo()->viewport()->rect().center();
    for (int i = 0; i < 10; ++i) {
        QWheelEvent up(middle, memo()->viewport()->mapToGlobal(middle), {}, { 0, 120 },
            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo()->viewport(), &up);
    }
    QCOMPARE(
        memo()->document()->defaultFont().pixelSize(), TextZoom::Smallest + 10 * TextZoom::Step);
    QCOMPARE(size(), sizeAtZoom.value(TextZoom::Smallest + 10 * TextZoom::Step));
    press(Qt::CTRL | Qt::Key_0);
    QCOMPARE(size(), 13);
}

void ReadingAidsTest::copy()
{
    choose(2);
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(memo(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(memo(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), content::ReadTopicText(2).left(5));

    QTest::keyClick(memo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), memo()->toPlainText());
}

void ReadingAidsTest::bigPasteIsCut_data()
{
    QTest::addColumn<bool>("inLines");
    QTest::addColumn<QString>("path");
    for (const bool inLines : { true, false }) {
        for (const QString &path : { u"Ctrl+V"_s, u"Shift+Insert"_s, u"menu"_s, u"drop"_s }) {
            QTest::addRow("%s, %s", inLines ? "many lines" : "one line", qPrintable(path))
                << inLines << path;
        }
    }
}

// Fifty megabytes on the clipboard, as many lines or as one: the view takes its first
// hundred thousand characters, says so, and goes on as before.
void ReadingAidsTest::bigPasteIsCut()
{
    QFETCH(bool, inLines);
    QFETCH(QString, path);
    static const QString manyLines
        = u"大段粘贴的文字 large pasted text 0123456789\n"_s.repeated(50 * 1024 * 1024 / 56);
    static const QString oneLine = QString(manyLines).replace(u'\n', u'，');
    const QString &pasted = inLines ? manyLines : oneLine;

    choose(3);
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
    const QString before = memo()->toPlainText();
    if (path == u"drop"_s) {
        QMimeData dragged;
        dragged.setText(pasted);
        const QPoint middle = memo()->viewport()->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(memo()->viewport(), &enter);
        QDropEvent drop(middle, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(memo()->viewport(), &drop);
    } else {
        QGuiApplication::clipboard()->setText(pasted);
        if (path == u"Ctrl+V"_s) {
            QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);
        } else if (path == u"Shift+Insert"_s) {
            QTest::keyClick(memo(), Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            std::unique_ptr<QMenu> menu(memo()->createStandardContextMenu());
            const QList<QAction *> actions = menu->actions();
            const auto paste = std::ranges::find_if(actions,
                [](const QAction *action) { return action->objectName() == u"edit-paste"_s; });
            QVERIFY(paste != actions.end());
            (*paste)->trigger();
        }
    }
    const QString kept = pasted.left(TopicMemo::MostPasted);
    const QString now = memo()->toPlainText();
    QCOMPARE(now.size(), before.size() + kept.size());
    // At the caret, or where it was dropped.
    QVERIFY(now.indexOf(kept) >= 0);
    const QString notice = widget<QLabel>("StatusNotice")->text();
    QVERIFY2(notice.contains(u"太长"_s) && notice.contains(u"100000"_s), qPrintable(notice));

    // The reader goes on: finding in what was pasted, and the next topic replaces it.
    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"large"_s);
    QVERIFY(findCount().startsWith(u"第 1 / "_s));
    choose(4);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(4)));
}

void ReadingAidsTest::elidedEntryShowsItsWholeTitle()
{
    auto *topics = widget<TopicListBox>("ListBox1");
    const auto tooltipOver = [topics](int row) {
        QToolTip::hideText();
        const QPoint at = topics->visualItemRect(topics->item(row)).center();
        QHelpEvent help(QEvent::ToolTip, at, topics->viewport()->mapToGlobal(at));
        QApplication::sendEvent(topics->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QVERIFY(!topics->isElided(topics->model()->index(14, 0)));
    QCOMPARE(tooltipOver(14), QString());
    QVERIFY(topics->isElided(topics->model()->index(2, 0)));
    QCOMPARE(tooltipOver(2), u"人体不可或缺的食物营养素"_s);
}

void ReadingAidsTest::everyControlIsNamed()
{
    press(Qt::CTRL | Qt::Key_F);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    QList<QWidget *> controls = form->findChildren<QWidget *>();
    controls.append(form.get());
    // Ours, not the parts Qt builds inside its own widgets.
    const auto isQtPart = [](const QWidget *widget) {
        const QString name = widget->objectName();
        return name.isEmpty() || name.startsWith(u"qt_"_s) || name.startsWith(u"_q_"_s)
            || qobject_cast<const QTabBar *>(widget->parentWidget());
    };
    for (QWidget *control : controls) {
        if (isQtPart(control))
            continue;
        const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty() || qobject_cast<QLabel *>(control),
            qPrintable(control->objectName()));
        if (control->focusPolicy() != Qt::NoFocus)
            QVERIFY2(
                !control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
    }
    // The page control's scroll buttons, which Qt names in English.
    for (QToolButton *scroll :
        widget<QTabWidget>("PageControl1")->tabBar()->findChildren<QToolButton *>())
        QVERIFY(scroll->accessibleName().contains(u"滚动"_s));
}

// What a label shows is what a screen reader says: no fixed name stands in for its words.
void ReadingAidsTest::labelsSpeakTheirOwnWords()
{
    press(Qt::CTRL | Qt::Key_F);
    findTyping(u"食疗"_s);
    for (const char *name :
        { "Label1", "Label2", "Label3", "Label4", "StatusNotice", "FindCount" }) {
        auto *label = widget<QLabel>(name);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
    }
    // The count also reaches the reader through the words' field, which has the focus.
    QCOMPARE(findWords()->accessibleDescription(), findCount());
}

// Off the screen, three desktops side by side: a small laptop's, a common one's and a large
// monitor's, for the window and the search window to be tried on each. The offscreen
// platform takes its screens from a file named when it starts; the file's path is
// relative, since the platform's arguments are separated by colons.
int main(int argc, char *argv[])
{
    QTemporaryDir screens(u"screens-XXXXXX"_s);
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == u"offscreen"_s && screens.isValid()) {
        QFile configuration(screens.filePath(u"screens.json"_s));
        if (!configuration.open(QIODevice::WriteOnly))
            qFatal("cannot write the screens' configuration");
        configuration.write(R"({"screens": [
            {"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600},
            {"name": "large", "x": 3400, "y": 0, "width": 1920, "height": 1080},
            {"name": "common", "x": 1500, "y": 0, "width": 1366, "height": 768}]})");
        configuration.close();
        qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile="
                + QDir::current().relativeFilePath(configuration.fileName()).toLocal8Bit());
    }
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    ReadingAidsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_readingaids.moc"
