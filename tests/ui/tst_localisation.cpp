#include "Editions.h"
#include "Localisation.h"
#include "Skin.h"
#include "Unit1.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

using namespace Qt::Literals::StringLiterals;
using content::Edition;

Q_DECLARE_METATYPE(Edition)

// Every menu and every text we added in the characters of the edition shown, and the
// list and the text in its face: Qt's own texts from its translations, ours from the
// Taiwan and Hong Kong translations, all carried in the executable whatever the system's
// language (the test runs in the C locale).
class LocalisationTest : public QObject, private WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contextMenusSpeakTheEdition_data();
    void contextMenusSpeakTheEdition();
    void addedTextsFollowTheEdition_data();
    void addedTextsFollowTheEdition();
    void faceFollowsTheEdition_data();
    void faceFollowsTheEdition();

private:
    QStringList contextMenuTexts(QWidget *target);
    std::map<QString, QString> addedTexts() const;
};

namespace {

void collectTexts(const QMenu *menu, QStringList &texts)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts.append(action->text());
        if (action->menu())
            collectTexts(action->menu(), texts);
    }
}

// Why the entry is not Chinese, or nothing if it is: Han characters, with no Latin letter
// but a shortcut's (after the tab) or an access key's ("(&C)").
QString notChinese(const QString &entry)
{
    const QString hint = entry.section(u'\t', 1);
    if (!hint.isEmpty()
        && QKeySequence::fromString(hint, QKeySequence::NativeText)
                .toString(QKeySequence::NativeText)
            != hint)
        return u"\"%1\" is no shortcut"_s.arg(hint);
    QString words = entry.section(u'\t', 0, 0);
    words.remove(QRegularExpression(u"\\(&[A-Za-z]\\)$"_s));
    if (words.contains(QRegularExpression(u"[A-Za-z]"_s)))
        return u"\"%1\" has Latin letters"_s.arg(entry);
    if (!words.contains(QRegularExpression(u"\\p{Han}"_s)))
        return u"\"%1\" has no Chinese"_s.arg(entry);
    return {};
}

} // namespace

void LocalisationTest::initTestCase()
{
    QCoreApplication::setApplicationName(SoftName.toString());
    shell::applySkin(*qApp);
}

void LocalisationTest::init()
{
    // As the program starts.
    shell::useEditionLanguage(Edition::Simplified);
    openWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void LocalisationTest::cleanup()
{
    form.reset();
}

// The texts of the context menu the reader opens on the widget, its submenus' included,
// read while it shows; then it is closed.
QStringList LocalisationTest::contextMenuTexts(QWidget *target)
{
    QStringList texts;
    const auto read = [&texts] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            collectTexts(menu, texts);
            menu->close();
        }
    };
    // The text view's menu is modal: it is read as soon as it shows. A line edit's is
    // not, and shows once the request has been handled.
    QObject reading;
    QTimer::singleShot(0, &reading, read);
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    if (texts.isEmpty())
        read();
    return texts;
}

void LocalisationTest::contextMenusSpeakTheEdition_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");

    const QStringList simplified { u"复制"_s, u"粘贴"_s, u"全选"_s };
    const QStringList traditional { u"複製"_s, u"貼上"_s, u"剪下"_s, u"全部選擇"_s };
    const struct
    {
        const char *name;
        Edition edition;
        QStringList shown;
        QStringList absent;
        QString editions;
    } editions[] {
        { "simplified", Edition::Simplified, simplified, traditional, u"简体 / 繁體"_s },
        { "taiwan", Edition::Taiwan, traditional, simplified, u"簡體 / 繁體"_s },
        { "hong kong", Edition::HongKong, traditional, simplified, u"簡體 / 繁體"_s },
    };
    for (const auto &row : editions) {
        QTest::addRow("%s, text view", row.name)
            << row.edition << u"Memo1"_s << row.shown + QStringList { row.editions } << row.absent;
        QTest::addRow("%s, find field", row.name)
            << row.edition << u"FindText"_s << row.shown << row.absent;
        QTest::addRow("%s, book search field", row.name)
            << row.edition << u"SearchText"_s << row.shown << row.absent;
    }
}

void LocalisationTest::contextMenusSpeakTheEdition()
{
    QFETCH(Edition, edition);
    QFETCH(QString, place);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
#if !QYDB_QT_TRANSLATIONS
    QSKIP("built without Qt's translations");
#endif
    if (!content::hasEdition(edition))
        QSKIP("built without OpenCC: the program carries the Simplified edition alone");

    showEdition(edition);
    QWidget *target = memo()->viewport();
    if (place == u"FindText"_s) {
        press(Qt::CTRL | Qt::Key_F);
        target = widget<QLineEdit>("FindText");
    } else if (place == u"SearchText"_s) {
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
        QVERIFY(QTest::qWaitForWindowExposed(widget("BookSearch")));
        target = widget<QLineEdit>("SearchText");
    }

    const QStringList texts = contextMenuTexts(target);
    QVERIFY2(texts.size() >= 7, qPrintable(u"the menu: "_s + texts.join(u" | "_s)));
    for (const QString &text : texts) {
        const QString fault = notChinese(text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    const QString menu = texts.join(u'\n');
    for (const QString &words : shown)
        QVERIFY2(menu.contains(words), qPrintable(words + u" is missing from: "_s + menu));
    for (const QString &words : absent)
        QVERIFY2(!menu.contains(words), qPrintable(words + u" shows in: "_s + menu));
}

// Every text of the find bar and the search window that the reader sees or hears, by
// widget and property; the words typed are the reader's own.
std::map<QString, QString> LocalisationTest::addedTexts() const
{
    std::map<QString, QString> texts;
    const auto record = [&texts](const QWidget *widget, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts[widget->objectName() + u'.' + what] = text;
    };
    for (QWidget *tool : { widget("FindBar"), widget("BookSearch") }) {
        const QList<QWidget *> parts = tool->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *part : parts + QList { tool }) {
            record(part, u"windowTitle"_s, part->isWindow() ? part->windowTitle() : QString());
            record(part, u"accessibleName"_s, part->accessibleName());
            record(part, u"accessibleDescription"_s, part->accessibleDescription());
            record(part, u"toolTip"_s, part->toolTip());
            if (const auto *button = qobject_cast<const QAbstractButton *>(part))
                record(part, u"text"_s, button->text());
            if (const auto *label = qobject_cast<const QLabel *>(part))
                record(part, u"text"_s, label->text());
            if (const auto *field = qobject_cast<const QLineEdit *>(part))
                record(part, u"placeholderText"_s, field->placeholderText());
        }
    }
    return texts;
}

void LocalisationTest::addedTextsFollowTheEdition_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("findHint");
    QTest::addColumn<QString>("notFound");
    QTest::addColumn<QString>("searchTitle");
    QTest::addColumn<QString>("hits");
    QTest::addColumn<QString>("notice");

    QTest::newRow("taiwan")
        << Edition::Taiwan << u"上一個"_s << u"在本節中尋找"_s << u"找不到"_s << u"全書搜尋"_s
        << u"共 %1 筆"_s << u"本書內容僅供參考，不能代替醫師的診斷和治療；身體不適，請及時就醫。"_s;
    QTest::newRow("hong kong")
        << Edition::HongKong << u"上一個"_s << u"在本節中搜尋"_s << u"找不到"_s << u"全書搜尋"_s
        << u"共 %1 項"_s << u"本書內容僅供參考，不能代替醫生的診斷和治療；身體不適，請及時求醫。"_s;
}

// The find bar and the search window, built and shown in the first edition, change their
// words with the edition and back.
void LocalisationTest::addedTextsFollowTheEdition()
{
    QFETCH(Edition, edition);
    QFETCH(QString, previous);
    QFETCH(QString, findHint);
    QFETCH(QString, notFound);
    QFETCH(QString, searchTitle);
    QFETCH(QString, hits);
    QFETCH(QString, notice);
#if !QYDB_OWN_TRANSLATIONS
    QSKIP("built without the translations of our texts");
#endif
    if (!content::hasEdition(edition))
        QSKIP("built without OpenCC: the program carries the Simplified edition alone");

    choose(1);
    press(Qt::CTRL | Qt::Key_F);
    type(widget<QLineEdit>("FindText"), u"XYZ"_s);
    QCOMPARE(widget<QLabel>("FindCount")->text(), u"没有找到"_s);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    auto *search = widget("BookSearch");
    QVERIFY(QTest::qWaitForWindowExposed(search));
    widget<QLineEdit>("SearchText")->setText(u"维生素"_s);
    const auto found = widget<QListWidget>("SearchHits")->count();
    QVERIFY(found > 0);
    const std::map<QString, QString> simplified = addedTexts();

    showEdition(edition);
    QTRY_COMPARE(widget<QToolButton>("FindPrevious")->text(), previous);
    QCOMPARE(widget<QLineEdit>("FindText")->placeholderText(), findHint);
    QTRY_COMPARE(widget<QLabel>("FindCount")->text(), notFound);
    QCOMPARE(search->windowTitle(), searchTitle);
    QCOMPARE(widget<QLabel>("SearchStatus")->text(), hits.arg(found));
    // Every text was translated: none stays as the first edition wrote it.
    const std::map<QString, QString> translated = addedTexts();
    for (const auto &[what, text] : simplified) {
        QVERIFY2(translated.contains(what), qPrintable(what + u" is gone"_s));
        QVERIFY2(translated.at(what) != text, qPrintable(what + u" stays \""_s + text + u'"'));
    }
    // The window's own notice follows; the window definition's own texts stay as defined.
    QCOMPARE(widget<QLabel>("StatusNotice")->text(), notice);
    QCOMPARE(widget<QTabWidget>("PageControl1")->tabText(0), u"内容"_s);

    showEdition(Edition::Simplified);
    QTRY_COMPARE(widget<QToolButton>("FindPrevious")->text(), u"上一处"_s);
    QTRY_VERIFY(addedTexts() == simplified);
}

void LocalisationTest::faceFollowsTheEdition_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("face");

    QTest::newRow("simplified") << Edition::Simplified << u"微软雅黑"_s;
#ifdef Q_OS_WIN
    QTest::newRow("taiwan") << Edition::Taiwan << u"微軟正黑體"_s;
    QTest::newRow("hong kong") << Edition::HongKong << u"微軟正黑體"_s;
#else
    QTest::newRow("taiwan") << Edition::Taiwan << u"Noto Sans CJK TC"_s;
    QTest::newRow("hong kong") << Edition::HongKong << u"Noto Sans CJK HK"_s;
#endif
}

// The list and the text in the edition's face, at the definition's sizes and the
// reader's zoom; the rest of the window in the definition's.
void LocalisationTest::faceFollowsTheEdition()
{
    QFETCH(Edition, edition);
    QFETCH(QString, face);
    if (!content::hasEdition(edition))
        QSKIP("built without OpenCC: the program carries the Simplified edition alone");

    const QString definition = u"微软雅黑"_s;
    choose(12);
    press(Qt::CTRL | Qt::Key_Plus);
    const auto check = [this](const QString &family) {
        QCOMPARE(list()->font().family(), family);
        QCOMPARE(memo()->font().family(), family);
        QCOMPARE(memo()->document()->defaultFont().family(), family);
        QCOMPARE(list()->font().pixelSize(), 15);
        QCOMPARE(memo()->font().pixelSize(), 19);
        QCOMPARE(memo()->document()->defaultFont().pixelSize(), 21);
        // Drawn with it where it is installed.
        if (QFontDatabase::hasFamily(family))
            QCOMPARE(QFontInfo(memo()->font()).family(), family);
        // The views still fill their own backgrounds.
        QVERIFY(list()->viewport()->autoFillBackground());
        QVERIFY(memo()->viewport()->autoFillBackground());
        QCOMPARE(widget("Button1")->font().family(), u"微软雅黑"_s);
    };

    showEdition(edition);
    check(face);
    if (QTest::currentTestFailed())
        return;
    // Zoom goes on from the reader's size in the new face.
    press(Qt::CTRL | Qt::Key_0);
    QCOMPARE(memo()->document()->defaultFont().pixelSize(), 19);
    QCOMPARE(memo()->document()->defaultFont().family(), face);
    press(Qt::CTRL | Qt::Key_Plus);

    showEdition(Edition::Simplified);
    check(definition);
}

QTEST_MAIN(LocalisationTest)
#include "tst_localisation.moc"
