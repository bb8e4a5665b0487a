#include "BookSearch.h"
#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "Skin.h"
#include "TopicTable.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class ReadingAidsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findInTopic();
    void findReportsNoMatch();
    void searchWholeBook();
    void searchChoosesTopicAsTheReaderWould();
    void zoom();
    void copy();
    void largePasteIsReplacedByTheNextChoice();
    void everyControlIsNamed();

private:
    template <typename T> T *child(const char *name) const
    {
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }
    QPlainTextEdit *memo() const { return child<QPlainTextEdit>("Memo1"); }
    QListWidget *list() const { return child<QListWidget>("ListBox1"); }
    void choose(int row) const
    {
        list()->scrollToItem(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
            list()->visualItemRect(list()->item(row)).center());
    }
    void press(QKeyCombination keys) const
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
            keys.key(), keys.keyboardModifiers());
    }

    std::unique_ptr<TForm1> form;
};

void ReadingAidsTest::initTestCase()
{
    QCoreApplication::setApplicationName(SoftName.toString());
    shell::applySkin(*qApp);
}

void ReadingAidsTest::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QApplication::setActiveWindow(form.get());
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
    auto *bar = child<QWidget>("FindBar");
    auto *words = child<QLineEdit>("FindText");
    auto *count = child<QLabel>("FindCount");
    QVERIFY(bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), words);
    // Over the bottom of the view, which keeps its place.
    QCOMPARE(bar->parentWidget(), memo());
    QCOMPARE(bar->geometry().bottom(), memo()->viewport()->geometry().bottom());
    QCOMPARE(memo()->geometry(), memoPlace);

    QTest::keyClicks(words, QString());
    words->setText(u"生姜"_s);
    QCOMPARE(count->text(), u"第 1 / %1 处"_s.arg(expected));
    QCOMPARE(memo()->extraSelections().size(), expected);
    QCOMPARE(memo()->textCursor().selectedText(), u"生姜"_s);
    const int first = memo()->textCursor().selectionStart();
    QCOMPARE(first, shown.indexOf(u"生姜"_s));

    press(Qt::Key_F3);
    QCOMPARE(count->text(), u"第 2 / %1 处"_s.arg(expected));
    QCOMPARE(memo()->textCursor().selectionStart(), shown.indexOf(u"生姜"_s, first + 1));
    QTest::keyClick(words, Qt::Key_Return);
    QCOMPARE(count->text(), u"第 3 / %1 处"_s.arg(expected));
    QTest::keyClick(words, Qt::Key_Return, Qt::ShiftModifier);
    press(Qt::SHIFT | Qt::Key_F3);
    QCOMPARE(count->text(), u"第 1 / %1 处"_s.arg(expected));
    // Going back from the first wraps round to the last.
    press(Qt::SHIFT | Qt::Key_F3);
    QCOMPARE(count->text(), u"第 %1 / %1 处"_s.arg(expected));
    QCOMPARE(memo()->textCursor().selectionStart(), shown.lastIndexOf(u"生姜"_s));

    // Case is ignored for letters that have it.
    words->setText(u"ML"_s);
    QCOMPARE(memo()->extraSelections().size(), shown.count(u"mL"_s));

    // A new topic is searched again.
    choose(15);
    QCOMPARE(memo()->extraSelections().size(), memo()->toPlainText().count(u"mL"_s));

    QTest::keyClick(words, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(memo()->extraSelections().isEmpty());
    QCOMPARE(memo()->geometry(), memoPlace);
}

void ReadingAidsTest::findReportsNoMatch()
{
    choose(1);
    press(Qt::CTRL | Qt::Key_F);
    child<QLineEdit>("FindText")->setText(u"不存在的词语甲乙丙"_s);
    QCOMPARE(child<QLabel>("FindCount")->text(), u"没有找到"_s);
    QVERIFY(memo()->extraSelections().isEmpty());
    press(Qt::Key_F3); // nothing to go to, and nothing breaks
    QCOMPARE(child<QLabel>("FindCount")->text(), u"没有找到"_s);
}

void ReadingAidsTest::searchWholeBook()
{
    // Every hit is where the topic's own text has the words, and the excerpt shows them.
    const QList<content::BookHit> hits = content::searchBook(u"维生素C"_s);
    QVERIFY(hits.size() > 10);
    QSet<int> topics;
    for (const content::BookHit &hit : hits) {
        const QString text = content::ReadTopicText(hit.topic);
        QCOMPARE(text.sliced(hit.position, hit.length).toUpper(), u"维生素C"_s);
        QVERIFY(hit.excerpt.contains(u"维生素C"_s, Qt::CaseInsensitive));
        QVERIFY(!hit.excerpt.contains(u'\n') && !hit.excerpt.contains(u'\r'));
        topics.insert(hit.topic);
    }
    QVERIFY(topics.size() > 3);
    // Ignoring case finds the same places.
    QCOMPARE(content::searchBook(u"维生素c"_s).size(), hits.size());
    QVERIFY(content::searchBook(QString()).isEmpty());
    QVERIFY(content::searchBook(u"不存在的词语甲乙丙"_s).isEmpty());
    // Topic titles are found too, at the start of their text.
    const QList<content::BookHit> titles = content::searchBook(u"冠心病食疗方"_s);
    QVERIFY(std::ranges::any_of(
        titles, [](const content::BookHit &hit) { return hit.topic == 29 && hit.position == 0; }));
}

void ReadingAidsTest::searchChoosesTopicAsTheReaderWould()
{
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    auto *dialog = child<QWidget>("BookSearch");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *words = child<QLineEdit>("SearchText");
    auto *hits = child<QListWidget>("SearchHits");
    // The search box has the dialog's focus, ready for typing once the dialog is active.
    QCOMPARE(dialog->focusWidget(), words);

    words->setText(u"杨梅"_s);
    QVERIFY(child<QLabel>("SearchStatus")->text().contains(u"没有找到"_s) == (hits->count() == 0));
    words->setText(u"失眠"_s);
    const QList<content::BookHit> expected = content::searchBook(u"失眠"_s);
    QCOMPARE(hits->count(), expected.size());
    QCOMPARE(child<QLabel>("SearchStatus")->text(), u"共 %1 处"_s.arg(expected.size()));

    // The last hit lies deep in the last topic.
    const content::BookHit &hit = expected.last();
    QCOMPARE(hit.topic, 33);
    hits->setCurrentRow(int(expected.size() - 1));
    QVERIFY(hits->currentItem()->text().startsWith(u"失眠食疗方："_s));
    QTest::keyClick(hits, Qt::Key_Return);

    QCOMPARE(list()->selectedItems().size(), 1);
    QCOMPARE(list()->row(list()->selectedItems().first()), 33);
    const QString shown = content::ReadTopicText(33).replace(u"\r\n"_s, u"\n"_s);
    QCOMPARE(memo()->toPlainText(), shown);
    QCOMPARE(memo()->textCursor().selectedText(), u"失眠"_s);
    QCOMPARE(memo()->textCursor().selectionStart(), shown.lastIndexOf(u"失眠"_s));
    // Scrolled to it: the hit is inside the visible part of the view.
    QVERIFY(memo()->viewport()->rect().contains(memo()->cursorRect().center()));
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
    QCOMPARE(memo()->toPlainText(), content::ReadTopicText(4).replace(u"\r\n"_s, u"\n"_s));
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
    for (QWidget *widget : controls) {
        if (isQtPart(widget))
            continue;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel *>(widget) == nullptr)
            QVERIFY2(!widget->accessibleDescription().isEmpty() || qobject_cast<QLabel *>(widget),
                qPrintable(widget->objectName()));
    }
}

QTEST_MAIN(ReadingAidsTest)
#include "tst_readingaids.moc"
