#include "BookSearch.h"
#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "Skin.h"
#include "TopicListBox.h"
#include "TopicTable.h"
#include "Unit1.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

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
    void chosenHitIsClearOfTheSearchWindow();
    void hitAcrossALineBreak();
    void searchWindowIsAToolWindow();
    void pastingNothingInsertsNothing_data();
    void pastingNothingInsertsNothing();
    void droppingNothingInsertsNothing();
    void zoom();
    void copy();
    void largePasteIsReplacedByTheNextChoice();
    void elidedEntryShowsItsWholeTitle();
    void everyControlIsNamed();
    void labelsSpeakTheirOwnWords();

private:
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
    // The selected words' rectangle on the screen.
    QRect selectionOnScreen() const
    {
        QTextCursor start = memo()->textCursor();
        start.setPosition(start.selectionStart());
        QTextCursor end = memo()->textCursor();
        end.setPosition(end.selectionEnd());
        const QRect area = memo()->cursorRect(start).united(memo()->cursorRect(end));
        return { memo()->viewport()->mapToGlobal(area.topLeft()), area.size() };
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
    const QString line = u"这是粘贴进来的文字，其中的“的”字很多。\n"_s;
    const QString pasted = line.repeated(5 * 1024 * 1024 / line.toUtf8().size());
    QGuiApplication::clipboard()->setText(pasted);
    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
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

void ReadingAidsTest::chosenHitIsClearOfTheSearchWindow()
{
    auto *dialog = openBookSearch();
    widget<QLineEdit>("SearchText")->setText(u"维生素"_s);
    auto *hits = widget<QListWidget>("SearchHits");
    for (int row : { 0, hits->count() / 2, hits->count() - 1 }) {
        hits->setCurrentRow(row);
        QTest::keyClick(hits, Qt::Key_Return);
        QVERIFY(memo()->textCursor().hasSelection());
        QVERIFY(memo()->viewport()->rect().contains(memo()->cursorRect()));
        QVERIFY2(!dialog->frameGeometry().intersects(selectionOnScreen()),
            qPrintable(u"hit %1"_s.arg(row)));
        QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    }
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

void ReadingAidsTest::largePasteIsReplacedByTheNextChoice()
{
    choose(3);
    // Ten megabytes of UTF-8 text, in lines as a pasted document has them.
    const QString line = u"大段粘贴的文字 large pasted text 0123456789\n"_s;
    QString pasted;
    while (pasted.toUtf8().size() < 10 * 1024 * 1024)
        pasted += line.repeated(4096);
    QGuiApplication::clipboard()->setText(pasted);

    memo()->setFocus();
    QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(memo()->document()->characterCount() > pasted.size());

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

QTEST_MAIN(ReadingAidsTest)
#include "tst_readingaids.moc"
