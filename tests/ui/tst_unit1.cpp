/*
 * Drives the main reading window through Qt Test. Each test function gets a fresh window: init
 * opens it through the privately inherited WindowFixture and waits until it is exposed, and
 * cleanup destroys it, so typed text, selection and page never carry over into the next test. The
 * tests check the defined layout, colours and fonts, and how choosing a list entry loads a topic
 * into the memo. They also cover keyboard and focus behaviour, both ways of closing, the error box
 * on a failed read, glyph coverage, and how the labels and the status notice fit their text.
 * initTestCase must run first, because it sets the name, error display and skin that every window
 * relies on.
 */
#include "ErrorDisplay.h"
#include "HandlerErrors.h"
#include "ReadTopicText.h"
#include "ScreenFit.h"
#include "Skin.h"
#include "TopicTable.h"
#include "Unit1.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

class Unit1Test : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void definition();
    void caption();
    void listAndIntroduction();
    void choosingATopicShowsItFromTheTop();
    void arrowKeysLoadEachEntry();
    void typedTextStaysUntilTheNextChoice();
    void codeSelectionChoosesNothing();
    void failedReadShowsTheErrorAndKeepsTheText();
    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void exitButtonCloses();
    void closeBoxCloses();
    void minimiseAndRestoreKeepPageAndText();
    void everyCharacterHasAGlyph();
    void aboutLabelsGrowWithTheirText_data();
    void aboutLabelsGrowWithTheirText();
    void statusNoticeShowsWhole();
    void statusNoticeNamesAMissingFont();
};

void Unit1Test::initTestCase()
{
    // Set before any window opens, so every window that init creates sees it.
    QCoreApplication::setApplicationName(SoftName.toString());
    // Failed reads must raise a modal QMessageBox, which failedReadShowsTheErrorAndKeepsTheText
    // finds as the active modal widget.
    shell::setDefaultErrorDisplay(shell::showErrorMessageBox);
    shell::applySkin(*qApp);
}

void Unit1Test::init()
{
    openWindow();
    // Geometry, focus and scroll positions checked in the tests are only settled once the window
    // is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void Unit1Test::cleanup()
{
    form.reset();
}

void Unit1Test::definition()
{
    // Placement, texts, colours and fonts of the window definition.
    struct Expected
    {
        const char *name;
        QRect geometry;
        QString text;
    };
    // Each entry names a child, its geometry relative to its parent and, where not empty, its text
    // property.
    const Expected components[] = {
        { "Label1", { 24, 554, 91, 19 }, u"四时膳养录"_s },
        { "Label3", { 168, 553, 75, 20 }, u"百味汤羹谱"_s },
        { "PageControl1", { 0, 0, 761, 550 }, {} },
        { "Button1", { 678, 550, 75, 25 }, u"退出"_s },
        { "Edit_SoftVer", { 446, 546, 121, 28 }, u"1.0.20131129"_s },
        { "Button2", { 588, 550, 75, 25 }, u"软件更新"_s },
        { "Label2", { 288, 136, 191, 20 }, u"晴川书屋 qingyou.example"_s },
        { "Label4", { 96, 232, 622, 21 },
            u"百度搜索无耻封杀降权 qingyou.example 请使用其他搜索引擎查询本站更多的实用信息。"_s },
    };
    for (const Expected &expected : components) {
        QWidget *component = widget(expected.name);
        QCOMPARE(component->geometry(), expected.geometry);
        // An empty expected text skips the text check, as for the page control, which has no text
        // of its own.
        if (!expected.text.isEmpty())
            QCOMPARE(component->property("text").toString(), expected.text);
    }
    QVERIFY(!widget<QLineEdit>("Edit_SoftVer")->isVisible());

    const auto colour = [&](const char *name) {
        return widget<QWidget>(name)->palette().color(QPalette::WindowText);
    };
    QCOMPARE(colour("Label1"), QColor(0xFF, 0x00, 0xFF));
    QCOMPARE(colour("Label3"), QColor(0x00, 0x80, 0x00));
    QCOMPARE(colour("Label4"), QColor(0xFF, 0x00, 0x00));

    const auto pixels = [&](const char *name) { return widget<QWidget>(name)->font().pixelSize(); };
    QCOMPARE(pixels("Label1"), 13);
    QCOMPARE(pixels("Label3"), 15);
    QCOMPARE(pixels("Label4"), 16);
    QCOMPARE(pixels("Memo1"), 19);
    QCOMPARE(pixels("ListBox1"), 15);
    QCOMPARE(pixels("Button1"), 15);
    QCOMPARE(widget<QWidget>("Memo1")->font().family(), u"微软雅黑"_s);

    QCOMPARE(widget<QWidget>("Label1")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(widget<QWidget>("Label3")->cursor().shape(), Qt::PointingHandCursor);

    auto *pages = widget<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentWidget()->objectName(), u"TabSheet1"_s);
    QCOMPARE(pages->tabText(0), u"内容"_s);
    QCOMPARE(pages->tabText(1), u"关于"_s);
    QCOMPARE(list()->width(), 193);
    QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!memo()->isReadOnly());

    auto *status = widget<QStatusBar>("StatusBar1");
    // The bar ends on the window's last pixel row: with the 598-pixel height it spans rows 577 to
    // 597.
    QCOMPARE(status->geometry().bottom(), form->height() - 1);
    QCOMPARE(status->focusPolicy(), Qt::NoFocus);
    QVERIFY(status->findChild<QLabel *>()->text().contains(u"就医"_s));

    // Fixed size, no maximise button.
    QCOMPARE(form->minimumSize(), QSize(761, 598));
    // A minimum equal to the maximum pins the window at 761×598, so dragging cannot resize it
    // either.
    QCOMPARE(form->maximumSize(), QSize(761, 598));
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

void Unit1Test::caption()
{
    // The title is the name followed directly by the version, with no space between them.
    QCOMPARE(form->windowTitle(), u"青柚读本1.0.20131129"_s);
    QCOMPARE(SoftID, u"QingYouDuBen"_s);
}

void Unit1Test::listAndIntroduction()
{
    QCOMPARE(list()->count(), content::TopicCount);
    for (int row = 0; row < content::TopicCount; ++row)
        QCOMPARE(list()->item(row)->text(), content::TopicEntries[std::size_t(row)].toString());
    // Nothing is selected when the window opens, so the memo shows the introduction instead of a
    // topic.
    QVERIFY(list()->selectedItems().isEmpty());

    const QStringList introduction = memo()->toPlainText().split(u'\n');
    // The introduction is eight lines: seven of text, each longer than eight characters, and a
    // last line holding one space.
    QCOMPARE(introduction.size(), 8);
    QCOMPARE(introduction.last(), u" "_s);
    for (qsizetype i = 0; i < 7; ++i)
        QVERIFY(introduction[i].size() > 8);
}

void Unit1Test::choosingATopicShowsItFromTheTop()
{
    // Scrolling to the bottom first is what makes the later check for 0 prove that choosing resets
    // the scroll position, rather than merely leaving it at its start.
    memo()->verticalScrollBar()->setValue(memo()->verticalScrollBar()->maximum());
    choose(14);
    QCOMPARE(list()->item(14)->text(), u"感冒食疗方"_s);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(14)));
    QVERIFY(memo()->toPlainText().startsWith(u"感冒食疗方\n"_s));
    QCOMPARE(memo()->verticalScrollBar()->value(), 0);
    QCOMPARE(memo()->textCursor().position(), 0);

    // A long topic, scrolled down, then another: the new one starts at its top.
    choose(5);
    memo()->verticalScrollBar()->setValue(memo()->verticalScrollBar()->maximum());
    choose(6);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(6)));
    QCOMPARE(memo()->verticalScrollBar()->value(), 0);
}

void Unit1Test::arrowKeysLoadEachEntry()
{
    choose(0);
    // Each Down press moves one row and must load that row's topic at once, with no further
    // action; rows 1 to TopicCount − 1 are visited in turn.
    for (int row = 1; row < content::TopicCount; ++row) {
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(row)));
    }
    QTest::keyClick(list(), Qt::Key_Home);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(0)));
    // End must land on row 33, the last entry.
    QTest::keyClick(list(), Qt::Key_End);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(33)));
    // How far Page Up moves depends on the list's visible height, so the check asks only that the
    // row went up and that its topic is shown.
    QTest::keyClick(list(), Qt::Key_PageUp);
    QVERIFY(list()->currentRow() < 33);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(list()->currentRow())));

    // Type-ahead selects the first entry that begins with what was typed.
    QTest::sendKeyEvent(QTest::Click, list(), Qt::Key_unknown, u"药"_s, Qt::NoModifier);
    QCOMPARE(list()->currentRow(), 10);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(10)));
}

void Unit1Test::typedTextStaysUntilTheNextChoice()
{
    choose(2);
    memo()->setFocus();
    // keyClicks sends the characters to the editable memo, so they land in it at the caret.
    QTest::keyClicks(memo(), u"my note"_s);
    QVERIFY(memo()->toPlainText().contains(u"my note"_s));

    // Clicking the chosen entry again is no new choice.
    choose(2);
    QVERIFY(memo()->toPlainText().contains(u"my note"_s));

    // A different entry is a new choice: its topic text replaces the memo, typed words included.
    choose(3);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(3)));

    // Ctrl+click cannot clear the choice and so cannot lose the text.
    QListWidget *l = list();
    // Ctrl+click on the selected row could toggle it off in a view that allows that; the test
    // requires one selected row to remain afterwards.
    QTest::mouseClick(
        l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(3)).center());
    QCOMPARE(l->selectedItems().size(), 1);
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(3)));
}

void Unit1Test::codeSelectionChoosesNothing()
{
    // Focus alone makes an entry current without choosing it.
    list()->setFocus();
    // The check passes only if moving focus in and out of the list makes no selection and leaves
    // the memo on the introduction.
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(memo()->toPlainText().startsWith(u"欢迎"_s));
}

void Unit1Test::failedReadShowsTheErrorAndKeepsTheText()
{
    choose(1);
    const QString shown = memo()->toPlainText();

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *owner = nullptr;
    // The message box is modal and runs its own event loop, so clearSelection below does not
    // return until the box closes. A zero-delay timer queued first fires inside that loop, records
    // the box's title, text, icon and owner, and clicks OK; without it the test would hang.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failing QVERIFY here only returns from the lambda; the comparisons after
        // clearSelection then fail on the empty recorded values.
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        owner = box->parentWidget();
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    // A choice that leaves nothing selected reads index -1, which has no resource.
    list()->clearSelection();

    QCOMPARE(text, u"Resource Resource_0 not found."_s);
    QCOMPARE(title, u"青柚读本"_s);
    QCOMPARE(icon, QMessageBox::Critical);
    // The box is parented to the form, so it belongs to that window.
    QCOMPARE(owner, form.get());
    // The failed read leaves the memo exactly as it was.
    QCOMPARE(memo()->toPlainText(), shown);

    // The program goes on.
    choose(4);
    // A normal choice after the error shows that the failure left no state stuck.
    QCOMPARE(memo()->toPlainText(), asShown(content::ReadTopicText(4)));
}

void Unit1Test::focusAndTabOrder_data()
{
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("as defined") << false;
    QTest::newRow("scrolled on a small screen") << true;
}

// The same order whether the window shows as defined or scrolls on a screen too small for
// it: round from 退出 and back to it.
void Unit1Test::focusAndTabOrder()
{
    QFETCH(bool, scrolled);
    if (scrolled) {
        auto *fit = form->findChild<ScreenFit *>();
        QVERIFY(fit);
        // 640×480 is smaller than the 761×598 window, so ScreenFit must switch to scrolling;
        // scrolls() confirms this before the focus round begins.
        fit->fit(QRect(0, 0, 640, 480), {});
        QVERIFY(fit->scrolls());
    }
    // Activating the window must put focus on Button1, where the round starts.
    QApplication::setActiveWindow(form.get());
    QCOMPARE(QApplication::focusWidget(), widget<QWidget>("Button1"));
    const char *order[] = { "Button2", "PageControl1", "ListBox1", "Memo1", "Button1" };
    for (const char *name : order) {
        // Each Tab goes to whichever widget has focus now, so the round follows the real chain;
        // the fifth press must land back on Button1, which closes the cycle.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The page control takes focus on its row of tabs.
        QWidget *focus = QApplication::focusWidget();
        // Focus on the tab row lands on the tab widget's tab bar child, so its parent is compared
        // instead.
        if (qobject_cast<QTabWidget *>(focus->parentWidget()))
            focus = focus->parentWidget();
        QCOMPARE(focus->objectName(), QString::fromLatin1(name));
    }
    // The link labels take no focus, so Tab passes over them.
    QCOMPARE(widget<QWidget>("Label1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(widget<QWidget>("Label3")->focusPolicy(), Qt::NoFocus);
}

void Unit1Test::exitButtonCloses()
{
    QApplication::setActiveWindow(form.get());
    // Return and Space must each press the button; the window is reopened between them because the
    // first press closes it.
    QTest::keyClick(widget<QWidget>("Button1"), Qt::Key_Return);
    QVERIFY(!form->isVisible());

    openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(widget<QWidget>("Button1"), Qt::Key_Space);
    QVERIFY(!form->isVisible());
}

void Unit1Test::closeBoxCloses()
{
    // The window system's close request takes the same way as the exit button.
    QVERIFY(form->windowHandle()->close());
    QVERIFY(!form->isVisible());
}

void Unit1Test::minimiseAndRestoreKeepPageAndText()
{
    choose(9);
    memo()->appendPlainText(u"my note"_s);
    const QString shown = memo()->toPlainText();
    // Index 1 is the About page, TabSheet2.
    widget<QTabWidget>("PageControl1")->setCurrentIndex(1);

    form->showMinimized();
    // Lets the minimise be handled before the restore, so the window really passes through the
    // minimised state.
    QCoreApplication::processEvents();
    form->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QCOMPARE(widget<QTabWidget>("PageControl1")->currentWidget()->objectName(), u"TabSheet2"_s);
    QCOMPARE(memo()->toPlainText(), shown);
    // The list keeps its row too, so the memo still matches the chosen entry.
    QCOMPARE(list()->currentRow(), 9);
}

void Unit1Test::everyCharacterHasAGlyph()
{
    // Laid out in the fonts the window uses, no character of the window, the
    // introduction or any topic falls to the missing-glyph box.
    const auto missingGlyphs = [](const QString &text, const QFont &font) {
        QString missing;
        QTextLayout layout(text, font);
        layout.beginLayout();
        // Lines are created until the text runs out; the glyph runs exist only once layout is
        // done.
        while (layout.createLine().isValid()) { }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            if (std::ranges::find(glyphs, 0u) != glyphs.end())
                missing += run.rawFont().familyName() + u' ';
        }
        return missing;
    };

    const QFont memoFont = memo()->font();
    for (int index = 0; index < content::TopicCount; ++index) {
        const QString text
            = content::ReadTopicText(index).remove(u'\r').replace(u'\n', QChar::LineSeparator);
        QVERIFY2(missingGlyphs(text, memoFont).isEmpty(), qPrintable(QString::number(index)));
    }
    QVERIFY(missingGlyphs(memo()->toPlainText().replace(u'\n', QChar::LineSeparator), memoFont)
                .isEmpty());
    for (QWidget *child : form->findChildren<QWidget *>()) {
        // Widgets without a text property give an empty string, so a widget is checked only if it
        // has a text or a title.
        const QString text = child->property("text").toString() + child->windowTitle();
        if (!text.isEmpty())
            QVERIFY2(missingGlyphs(text, child->font()).isEmpty(), qPrintable(child->objectName()));
    }
    // The title is checked in the application font.
    QVERIFY(missingGlyphs(form->windowTitle(), QApplication::font()).isEmpty());
}

// The About page's labels take their defined places and sizes at the least; a publisher's
// longer host name widens them, and they stay on the page, showing all their words.
void Unit1Test::aboutLabelsGrowWithTheirText_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("longer");

    QTest::newRow("the default host") << u"qingyou.example"_s << false;
    // The rows grow from the default host to one wider than the page.
    QTest::newRow("a longer host") << u"www.qingchuan-shuwu-publishing.example.com:8080"_s << true;
    QTest::newRow("a host wider than the page")
        << u"books.qingchuan-shuwu-publishing-house.regional-office.example.com:8080"_s << true;
}

void Unit1Test::aboutLabelsGrowWithTheirText()
{
    QFETCH(QString, host);
    QFETCH(bool, longer);
    auto *label2 = widget<QLabel>("Label2");
    auto *label4 = widget<QLabel>("Label4");
    label2->setText(u"晴川书屋 "_s + host);
    label4->setText(
        u"百度搜索无耻封杀降权 "_s + host + u" 请使用其他搜索引擎查询本站更多的实用信息。"_s);

    auto *pages = widget<QTabWidget>("PageControl1");
    pages->setCurrentIndex(1);
    const QWidget *page = widget("TabSheet2");
    // Waiting for exposure lets the page lay out the labels for their new texts before their
    // geometry is read.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const struct
    {
        QLabel *label;
        QRect defined;
    } labels[] = { { label2, { 288, 136, 191, 20 } }, { label4, { 96, 232, 622, 21 } } };
    for (const auto &[label, defined] : labels) {
        const QRect place = label->geometry();
        // The geometry goes into each failure message, so a failing row shows where the label
        // ended up.
        const QString where = label->objectName()
            + u" at %1,%2 %3×%4"_s.arg(place.x())
                  .arg(place.y())
                  .arg(place.width())
                  .arg(place.height());
        // The label must lie wholly within the page.
        QVERIFY2(page->rect().contains(place), qPrintable(where));
        QVERIFY2(place.width() >= defined.width() && place.height() >= defined.height()
                && place.top() == defined.top(),
            qPrintable(where));
        // Moved left only as far as the page's edge asks.
        QCOMPARE(place.left(), std::min(defined.left(), page->width() - place.width()));
        // Every word shows: on one line, or wrapped in lines as wide as the page.
        if (label->wordWrap()) {
            QCOMPARE(place.width(), page->width());
            // The 10,000-pixel height leaves the wrap height unbounded, so the returned
            // rectangle's height is what all the wrapped lines need.
            const QRect words = label->fontMetrics().boundingRect(
                QRect(0, 0, place.width(), 10'000), Qt::TextWordWrap, label->text());
            QVERIFY2(words.height() <= place.height(), qPrintable(where));
        } else {
            // On one line, the text's full advance must fit within the label's width.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= place.width(),
                qPrintable(where));
        }
    }
    if (longer)
        QVERIFY(label2->width() > 191 && label4->width() > 622);
}

// The notice's words fit the status bar with their full height, at any scale, at a size
// older readers read; the bar keeps its defined place.
void Unit1Test::statusNoticeShowsWhole()
{
    auto *bar = widget("StatusBar1");
    auto *notice = widget<QLabel>("StatusNotice");
    // 577 plus the bar's 21 rows reaches the window's 598-pixel height.
    QCOMPARE(bar->geometry(), QRect(0, 577, 761, 21));
    QVERIFY2(
        notice->font().pixelSize() >= 13, qPrintable(QString::number(notice->font().pixelSize())));
    // Clipping the notice to the bar's own rectangle leaves the part that can show. Its height
    // must reach the font's full line height and its width the text's bounding width, or words
    // would be cut off.
    const QRect shown = notice->geometry().intersected(bar->rect());
    const QRect words = notice->fontMetrics().boundingRect(notice->text());
    QVERIFY2(shown.height() >= notice->fontMetrics().height(),
        qPrintable(
            u"notice %1 px of %2 px"_s.arg(shown.height()).arg(notice->fontMetrics().height())));
    QVERIFY(shown.width() >= words.width());
}

// Without a font that draws Chinese the notice says so, in words any font draws.
void Unit1Test::statusNoticeNamesAMissingFont()
{
    const QString notice = widget<QLabel>("StatusNotice")->text();
    // When no installed family supports Simplified Chinese, the notice must give the install
    // command and use only ASCII characters, all below 0x80.
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty()) {
        QVERIFY2(notice.contains(u"sudo apt install fonts-noto-cjk"_s), qPrintable(notice));
        QVERIFY(std::ranges::all_of(notice, [](QChar c) { return c.unicode() < 0x80; }));
    } else {
        // With such a font installed, the notice shows its normal text.
        QVERIFY(notice.startsWith(u"本书内容仅供参考"_s));
    }
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(Unit1Test)
#include "tst_unit1.moc"
