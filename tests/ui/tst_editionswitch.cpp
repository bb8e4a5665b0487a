/*
 * Tests switching the book between its three editions in the main window, driven through
 * WindowFixture as a reader drives it: shortcuts, clicks on list rows, typed keys, the context
 * menu and the find and book search boxes. Each test, and each data row, gets a fresh window from
 * init and loses it in cleanup, so no edition, zoom or undo history carries over. Results are
 * compared with what the content functions give for the same edition: editionEntries,
 * editionIntroduction, ReadTopicText with editionResources, and searchBook.
 */
#include "BookSearch.h"
#include "Editions.h"
#include "ReadTopicText.h"
#include "Skin.h"
#include "TopicTable.h"
#include "Unit1.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <utility>

using namespace Qt::Literals::StringLiterals;
using content::Edition;

// The book in Simplified or Traditional characters, switched for the run: the list and
// the text follow, the reader keeps the place, and finding works in either script.
class EditionSwitchTest : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensInSimplified();
    void keyStepsThroughTheEditions();
    void topicFollowsAndKeepsThePlace();
    void outlastsTopicZoomAndFind();
    void findInEitherScript();
    void bookSearchInEitherScript();
    void contextMenuOffersTheEditions();
    void switchIsUndoneWithTheReadersWords_data();
    void switchIsUndoneWithTheReadersWords();

private:
    // Reads the list's texts row by row, so a comparison with editionEntries checks both the
    // wording and the order.
    QStringList entries() const
    {
        QStringList shown;
        for (int row = 0; row < list()->count(); ++row)
            shown.append(list()->item(row)->text());
        return shown;
    }
};

void EditionSwitchTest::initTestCase()
{
    QCoreApplication::setApplicationName(SoftName.toString());
    shell::applySkin(*qApp);
    // A QSKIP in initTestCase skips every test of the class; without both Traditional editions
    // there is nothing to switch to.
    if (!content::hasEdition(Edition::Taiwan) || !content::hasEdition(Edition::HongKong))
        QSKIP("built without OpenCC: the program carries the Simplified edition alone");
}

void EditionSwitchTest::init()
{
    // The window must be active before any test starts, because press() sends keys to the focus
    // widget and falls back to the window only when nothing has focus.
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void EditionSwitchTest::cleanup()
{
    form.reset();
}

void EditionSwitchTest::opensInSimplified()
{
    QCOMPARE(form->edition(), Edition::Simplified);
    QCOMPARE(entries(), content::editionEntries(Edition::Simplified));
    QVERIFY(memo()->toPlainText().startsWith(u"欢迎阅读青柚读本"_s));
}

void EditionSwitchTest::keyStepsThroughTheEditions()
{
    const QString introduction = memo()->toPlainText();
    // Each Ctrl+Shift+T steps one edition on: Simplified, then Taiwan, then Hong Kong, then
    // Simplified again, where the text must equal the introduction read before the first press.
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
    QCOMPARE(form->edition(), Edition::Taiwan);
    QCOMPARE(entries(), content::editionEntries(Edition::Taiwan));
    QCOMPARE(list()->item(1)->text(), u"合理飲食才是養生之道"_s);
    QCOMPARE(memo()->toPlainText(), content::editionIntroduction(Edition::Taiwan));
    QVERIFY(memo()->toPlainText().startsWith(u"歡迎閱讀青柚讀本"_s));

    press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
    QCOMPARE(form->edition(), Edition::HongKong);
    QCOMPARE(memo()->toPlainText(), content::editionIntroduction(Edition::HongKong));

    press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
    QCOMPARE(form->edition(), Edition::Simplified);
    QCOMPARE(entries(), content::editionEntries(Edition::Simplified));
    QCOMPARE(memo()->toPlainText(), introduction);
    // The window's own texts stay as defined.
    QCOMPARE(form->windowTitle(), u"青柚读本1.0.20131129"_s);
}

void EditionSwitchTest::topicFollowsAndKeepsThePlace()
{
    choose(12); // 不同食物的营养功效, a long topic
    // Scrolled halfway so that a kept place cannot be mistaken for the top of the topic.
    memo()->verticalScrollBar()->setValue(memo()->verticalScrollBar()->maximum() / 2);
    // The paragraph at the view's top, and which of its lines.
    const auto topLine = [this] {
        // The cursor at the viewport's top-left corner gives the paragraph there, and its layout
        // gives which wrapped line of that paragraph holds it; the pair checks the place to the
        // line, not just the scroll bar's value.
        const QTextCursor top = memo()->cursorForPosition(QPoint(0, 0));
        const QTextLine line = top.block().layout()->lineForTextPosition(top.positionInBlock());
        return std::pair(top.blockNumber(), line.lineNumber());
    };
    const auto place = topLine();
    // More than ten paragraphs down shows that the scroll really moved into the long topic.
    QVERIFY(place.first > 10);
    showEdition(Edition::Taiwan);
    QCOMPARE(memo()->toPlainText(),
        asShown(content::ReadTopicText(12, content::editionResources(Edition::Taiwan))));
    QCOMPARE(topLine(), place);
    // The switch must leave exactly one row selected, and it must still be row 12.
    QCOMPARE(list()->selectedItems().size(), 1);
    QCOMPARE(list()->row(list()->selectedItems().first()), 12);
}

void EditionSwitchTest::outlastsTopicZoomAndFind()
{
    showEdition(Edition::HongKong);
    press(Qt::CTRL | Qt::Key_Plus);
    choose(14);
    QCOMPARE(form->edition(), Edition::HongKong);
    QCOMPARE(memo()->toPlainText(),
        asShown(content::ReadTopicText(14, content::editionResources(Edition::HongKong))));
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 21);

    press(Qt::CTRL | Qt::Key_F);
    type(widget<QLineEdit>("FindText"), u"感冒"_s);
    // "第 1 / " at the start of the count means the first hit of the typed words is selected.
    QVERIFY(widget<QLabel>("FindCount")->text().startsWith(u"第 1 / "_s));
    QCOMPARE(form->edition(), Edition::HongKong);
}

// Words typed in Simplified find Traditional text and the other way round; the count is
// the same in both editions.
void EditionSwitchTest::findInEitherScript()
{
    choose(1); // 合理饮食才是养生之道
    press(Qt::CTRL | Qt::Key_F);
    auto *words = widget<QLineEdit>("FindText");
    type(words, u"饮食"_s);
    // The count's figures ("第 1 / 4 处"); its words are the edition's.
    const auto figures = [this] { return widget<QLabel>("FindCount")->text().section(u' ', 1, 3); };
    const QString simplifiedCount = figures();
    QVERIFY(simplifiedCount.startsWith(u"1 / "_s));

    showEdition(Edition::Taiwan);
    // Cleared and typed again so that the find runs anew over the Taiwan text.
    words->clear();
    type(words, u"饮食"_s);
    QCOMPARE(figures(), simplifiedCount);
    QCOMPARE(memo()->textCursor().selectedText(), u"飲食"_s);

    words->clear();
    type(words, u"飲食"_s);
    QCOMPARE(figures(), simplifiedCount);
    showEdition(Edition::Simplified);
    words->clear();
    type(words, u"飲食"_s);
    QCOMPARE(memo()->textCursor().selectedText(), u"饮食"_s);
}

void EditionSwitchTest::bookSearchInEitherScript()
{
    showEdition(Edition::Taiwan);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    // Found by object name as a plain QWidget, then waited on until it is exposed, before its
    // child widgets are used.
    auto *dialog = widget("BookSearch");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *hits = widget<QListWidget>("SearchHits");
    // The expected count comes from the Simplified word; the dialog must give the same count for
    // either script.
    const auto expected = content::searchBook(u"维生素"_s).size();

    widget<QLineEdit>("SearchText")->setText(u"维生素"_s);
    QCOMPARE(hits->count(), expected);
    widget<QLineEdit>("SearchText")->setText(u"維生素"_s);
    QCOMPARE(hits->count(), expected);
    // Named and shown in the edition on show.
    QVERIFY(hits->item(0)->text().contains(u"維生素"_s));
    hits->setCurrentRow(0);
    // Return on the first hit opens it, and the word must be selected in the text in the
    // Traditional script, with the edition unchanged.
    QTest::keyClick(hits, Qt::Key_Return);
    QCOMPARE(memo()->textCursor().selectedText(), u"維生素"_s);
    QCOMPARE(form->edition(), Edition::Taiwan);
}

void EditionSwitchTest::contextMenuOffersTheEditions()
{
    QMenu *menu = nullptr;
    // The menu is modal; it is read and used as soon as it shows.
    QTimer::singleShot(0, this, [&menu] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        auto *editions = menu->findChild<QMenu *>(u"EditionMenu"_s);
        QStringList names;
        for (QAction *choice : editions->actions())
            names.append(choice->text());
        QCOMPARE(names, QStringList({ u"简体"_s, u"繁體（台灣）"_s, u"繁體（香港）"_s }));
        editions->actions().at(2)->trigger();
        menu->close();
    });
    const QPoint at = memo()->viewport()->rect().center();
    // A context menu event sent straight to the viewport, with local and global positions, as a
    // right click would send it.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, memo()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo()->viewport(), &request);
    QVERIFY(menu);
    QCOMPARE(form->edition(), Edition::HongKong);
}

void EditionSwitchTest::switchIsUndoneWithTheReadersWords_data()
{
    // A topic of -1 means no row is chosen, so the introduction stays in the view.
    QTest::addColumn<int>("topic"); // -1: the introduction
    QTest::addColumn<Edition>("from");
    QTest::addColumn<Edition>("to");
    QTest::newRow("topic, to Taiwan") << 1 << Edition::Simplified << Edition::Taiwan;
    QTest::newRow("topic, to Hong Kong") << 1 << Edition::Simplified << Edition::HongKong;
    QTest::newRow("topic, Taiwan to Simplified") << 14 << Edition::Taiwan << Edition::Simplified;
    QTest::newRow("topic, Hong Kong to Taiwan") << 20 << Edition::HongKong << Edition::Taiwan;
    QTest::newRow("introduction") << -1 << Edition::Simplified << Edition::HongKong;
}

// What the reader typed is theirs: a switch is one step Ctrl+Z takes back, with the text,
// the caret, the view and the edition as they were, and the typing before it can still be
// taken back in turn.
void EditionSwitchTest::switchIsUndoneWithTheReadersWords()
{
    QFETCH(int, topic);
    QFETCH(Edition, from);
    QFETCH(Edition, to);
    // The starting edition is set before the topic is chosen, so the topic is first shown in that
    // edition.
    showEdition(from);
    if (topic >= 0)
        choose(topic);
    const QString original = memo()->toPlainText();
    memo()->setFocus();
    // Ctrl+End puts the caret at the end, so the note is typed after the topic's own text.
    press(QKeyCombination(Qt::CTRL, Qt::Key_End));
    type(memo(), u"我的笔记：少放盐"_s);
    QTextCursor caret = memo()->textCursor();
    // The bounds keep the selection inside the text even when it is short: with 30 characters both
    // calls give 30, which leaves an empty selection at the end.
    caret.setPosition(std::min(40, static_cast<int>(original.size())));
    caret.setPosition(std::min(44, static_cast<int>(original.size())), QTextCursor::KeepAnchor);
    memo()->setTextCursor(caret);
    memo()->verticalScrollBar()->setValue(memo()->verticalScrollBar()->maximum() / 2);
    const QString typed = memo()->toPlainText();
    const int anchor = memo()->textCursor().anchor();
    const int position = memo()->textCursor().position();
    const int scrolled = memo()->verticalScrollBar()->value();
    const QStringList fromEntries = entries();

    showEdition(to);
    QCOMPARE(form->edition(), to);
    QCOMPARE(entries(), content::editionEntries(to));
    QVERIFY(memo()->toPlainText() != typed);
    // The switch shows the new edition's text, which must not carry the reader's note.
    QVERIFY(!memo()->toPlainText().contains(u"我的笔记"_s));

    press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    QCOMPARE(memo()->toPlainText(), typed);
    // QTRY_COMPARE processes events until the anchor matches or the wait times out, so a caret
    // restored after the undo key's handling returns still passes.
    QTRY_COMPARE(memo()->textCursor().anchor(), anchor);
    QCOMPARE(memo()->textCursor().position(), position);
    QCOMPARE(memo()->verticalScrollBar()->value(), scrolled);
    QCOMPARE(form->edition(), from);
    QCOMPARE(entries(), fromEntries);

    // And again, as often as it takes: the typing goes too, and the topic is as shown.
    for (int step = 0; step < 20 && memo()->toPlainText() != original; ++step)
        press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    QCOMPARE(memo()->toPlainText(), original);
    // Undoing the typing must leave the edition that the switch's own undo brought back.
    QCOMPARE(form->edition(), from);
}

QTEST_MAIN(EditionSwitchTest)
#include "tst_editionswitch.moc"
