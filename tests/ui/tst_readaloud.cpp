#include "Editions.h"
#include "ReadAloud.h"
#include "Skin.h"
#include "TopicTable.h"
#include "Unit1.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using content::Edition;

// 朗读 through the desktop's speech service. The tests that hear a voice run where the
// check that starts a private service runs them (QYDB_SPEECH_SERVICE set); the rest run
// where there is no voice, as on a desktop without one and under Wine.
class ReadAloudTest : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutVoiceSaysWhatToInstall();
    void readsSentenceBySentenceAndStops();
    void pausesAndGoesOn();
    void readsTheSelectionAlone();
    void newTopicOrEditionStopsIt();
    void voiceFollowsTheEdition();

private:
    ReadAloud *reader() const { return form->findChild<ReadAloud *>(); }
    static bool voiceService() { return !qEnvironmentVariableIsEmpty("QYDB_SPEECH_SERVICE"); }
    // Chooses the context menu's entry of that name, as the reader does.
    bool chooseFromMenu(const QString &name);
    int chosenTopic(QStringView title) const;
};

void ReadAloudTest::initTestCase()
{
    QCoreApplication::setApplicationName(SoftName.toString());
    shell::applySkin(*qApp);
}

void ReadAloudTest::init()
{
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(reader());
}

void ReadAloudTest::cleanup()
{
    form.reset();
}

// QSKIP leaves only the function it is in: each test that hears a voice says so itself.
#define NEEDS_VOICE()                                                                              \
    if (!voiceService())                                                                           \
    QSKIP("hears a voice: run by the check that starts a speech service of its own")

bool ReadAloudTest::chooseFromMenu(const QString &name)
{
    bool chosen = false;
    // The menu is modal; it is used as soon as it shows.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (auto *entry = menu->findChild<QAction *>(name)) {
            entry->trigger();
            chosen = true;
        }
        menu->close();
    });
    const QPoint at = memo()->viewport()->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, memo()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo()->viewport(), &request);
    // The offscreen platform leaves no window active once a popup has closed, as a desktop
    // does; the window's keys need it active.
    QApplication::setActiveWindow(form.get());
    return chosen;
}

int ReadAloudTest::chosenTopic(QStringView title) const
{
    const auto at = std::ranges::find(content::TopicEntries, title);
    const int row = static_cast<int>(at - content::TopicEntries.begin());
    choose(row);
    return row;
}

// Here the service cannot be reached (the check's environment points at none): the
// status bar says what to install, and nothing else changes.
void ReadAloudTest::withoutVoiceSaysWhatToInstall()
{
    if (voiceService())
        QSKIP("a voice is there");
    chosenTopic(u"感冒食疗方");
    const QString text = memo()->toPlainText();
    QTextCursor caret = memo()->textCursor();
    caret.setPosition(5);
    caret.setPosition(9, QTextCursor::KeepAnchor);
    memo()->setTextCursor(caret);

    QVERIFY(chooseFromMenu(u"ReadAloudStart"_s));
    const QString notice = widget<QLabel>("StatusNotice")->text();
    QVERIFY2(notice.startsWith(u"无法朗读："_s), qPrintable(notice));
#if !defined(QYDB_SPEECH)
    QVERIFY2(notice.contains(u"这个版本没有朗读功能"_s), qPrintable(notice));
#elif defined(Q_OS_WIN)
    QVERIFY2(notice.contains(u"Windows 设置"_s), qPrintable(notice));
#else
    QVERIFY2(notice.contains(u"sudo apt install"_s), qPrintable(notice));
#endif
    QCOMPARE(reader()->state(), ReadAloud::State::Idle);
    QCOMPARE(memo()->toPlainText(), text);
    QCOMPARE(memo()->textCursor().selectionStart(), 5);
    QCOMPARE(memo()->textCursor().selectionEnd(), 9);
    QVERIFY(memo()->extraSelections().isEmpty());

    // The key says the same, again, and the caution comes back with the next topic.
    press(Qt::Key_F8);
    QCOMPARE(reader()->state(), ReadAloud::State::Idle);
    QCOMPARE(widget<QLabel>("StatusNotice")->text(), notice);
    choose(3);
    QVERIFY(!widget<QLabel>("StatusNotice")->text().startsWith(u"无法朗读"_s));
}

void ReadAloudTest::readsSentenceBySentenceAndStops()
{
    NEEDS_VOICE();
    chosenTopic(u"感冒食疗方");
    const QString text = memo()->toPlainText();
    QSignalSpy sentences(reader(), &ReadAloud::sentenceStarted);
    QVERIFY(chooseFromMenu(u"ReadAloudStart"_s));
    QCOMPARE(reader()->state(), ReadAloud::State::Reading);
    QVERIFY2(!reader()->voiceName().isEmpty(), "no voice was chosen");

    QTRY_VERIFY_WITH_TIMEOUT(sentences.size() >= 3, 60'000);
    int end = 0;
    for (const QList<QVariant> &sentence : std::as_const(sentences)) {
        const int from = sentence.at(0).toInt();
        const int to = sentence.at(1).toInt();
        QVERIFY(from >= end && to > from);
        end = to;
    }
    // The first is the title, read from the caret at the top; the highlight is the
    // sentence being read, and the reader's caret has not moved.
    QCOMPARE(sentences.first().at(0).toInt(), 0);
    QCOMPARE(text.sliced(0, sentences.first().at(1).toInt()), u"感冒食疗方"_s);
    const QList<QTextEdit::ExtraSelection> shown = memo()->extraSelections();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().cursor.selectionStart(), sentences.last().at(0).toInt());
    QCOMPARE(memo()->textCursor().position(), 0);
    QVERIFY(!memo()->textCursor().hasSelection());

    QVERIFY(chooseFromMenu(u"ReadAloudStop"_s));
    QCOMPARE(reader()->state(), ReadAloud::State::Idle);
    QVERIFY(memo()->extraSelections().isEmpty());
    const auto read = sentences.size();
    QTest::qWait(1500);
    QCOMPARE(sentences.size(), read);
    QCOMPARE(memo()->toPlainText(), text);
}

void ReadAloudTest::pausesAndGoesOn()
{
    NEEDS_VOICE();
    chosenTopic(u"感冒食疗方");
    QSignalSpy sentences(reader(), &ReadAloud::sentenceStarted);
    press(Qt::Key_F8);
    QTRY_VERIFY_WITH_TIMEOUT(sentences.size() >= 2, 60'000);
    press(Qt::Key_F8);
    QCOMPARE(reader()->state(), ReadAloud::State::Paused);
    QVERIFY(chooseFromMenu(u"ReadAloudResume"_s));
    QCOMPARE(reader()->state(), ReadAloud::State::Reading);
    const auto before = sentences.size();
    QTRY_VERIFY_WITH_TIMEOUT(sentences.size() > before, 60'000);
    press(Qt::Key_Escape);
    QCOMPARE(reader()->state(), ReadAloud::State::Idle);
}

void ReadAloudTest::readsTheSelectionAlone()
{
    NEEDS_VOICE();
    chosenTopic(u"感冒食疗方");
    const QString text = memo()->toPlainText();
    // The first paragraph after the title, from its second sentence on.
    const int paragraph = static_cast<int>(text.indexOf(u'\n')) + 1;
    const int from = static_cast<int>(text.indexOf(u'。', paragraph)) + 1;
    const int to = static_cast<int>(text.indexOf(u'\n', paragraph));
    QTextCursor selection = memo()->textCursor();
    selection.setPosition(from);
    selection.setPosition(to, QTextCursor::KeepAnchor);
    memo()->setTextCursor(selection);

    QSignalSpy sentences(reader(), &ReadAloud::sentenceStarted);
    press(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(reader()->state(), ReadAloud::State::Idle, 120'000);
    QVERIFY(sentences.size() >= 2);
    QCOMPARE(sentences.first().at(0).toInt(), from);
    QCOMPARE(sentences.last().at(1).toInt(), to);
    QCOMPARE(memo()->textCursor().selectionStart(), from);
    QCOMPARE(memo()->textCursor().selectionEnd(), to);
    QVERIFY(memo()->extraSelections().isEmpty());
}

void ReadAloudTest::newTopicOrEditionStopsIt()
{
    NEEDS_VOICE();
    for (const bool byEdition : { false, true }) {
        chosenTopic(u"感冒食疗方");
        press(Qt::Key_F8);
        QCOMPARE(reader()->state(), ReadAloud::State::Reading);
        if (byEdition)
            press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_T));
        else
            choose(5);
        QCOMPARE(reader()->state(), ReadAloud::State::Idle);
        QVERIFY(memo()->extraSelections().isEmpty());
    }
}

// Mandarin for 简体 and 繁體（台灣）, Cantonese for 繁體（香港）: the private service has
// espeak-ng's voices for both.
void ReadAloudTest::voiceFollowsTheEdition()
{
    NEEDS_VOICE();
    if (!content::hasEdition(Edition::HongKong))
        QSKIP("built without the Traditional editions");
    chosenTopic(u"感冒食疗方");
    for (const Edition edition : { Edition::Simplified, Edition::HongKong, Edition::Taiwan }) {
        showEdition(edition);
        press(Qt::Key_F8);
        QCOMPARE(reader()->state(), ReadAloud::State::Reading);
        const QString voice = reader()->voiceName();
        if (edition == Edition::HongKong)
            QVERIFY2(voice.contains(u"Cantonese"_s), qPrintable(voice));
        else
            QVERIFY2(voice.contains(u"Mandarin"_s), qPrintable(voice));
        press(Qt::Key_Escape);
    }
}

QTEST_MAIN(ReadAloudTest)
#include "tst_readaloud.moc"
