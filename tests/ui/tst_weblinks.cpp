#include "Skin.h"
#include "Unit1.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// Stands in for the browser: records every address the desktop is asked to open.
class Browser : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl &address) { opened.append(address.toString(QUrl::FullyEncoded)); }
};

class WebLinksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addresses();

private:
    Browser browser;
};

void WebLinksTest::initTestCase()
{
    QDesktopServices::setUrlHandler(u"http"_s, &browser, "open");
}

void WebLinksTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(u"http"_s);
}

void WebLinksTest::addresses()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *update = form.findChild<QPushButton *>(u"Button2"_s);
    auto *seasons = form.findChild<QWidget *>(u"Label1"_s);
    auto *soups = form.findChild<QWidget *>(u"Label3"_s);

    QTest::mouseClick(update, Qt::LeftButton);
    // Anywhere within a label's bounds, its far corner too.
    QTest::mouseClick(
        seasons, Qt::LeftButton, {}, QPoint(seasons->width() - 1, seasons->height() - 1));
    QTest::mouseClick(soups, Qt::LeftButton, {}, QPoint(0, 0));
    QCOMPARE(browser.opened,
        QStringList({
            u"http://qingyou.example/?qq=QingYouDuBen1.0.20131129"_s,
            u"http://qingyou.example/Links/Go.asp?ID=MTE&qq=QingYouDuBen1.0.20131129"_s,
            u"http://qingyou.example/Links/Go.asp?ID=MTI&qq=QingYouDuBen1.0.20131129"_s,
        }));

    // The version is read anew on every click; each click is a new request, and the
    // update button works from the keyboard too.
    browser.opened.clear();
    form.findChild<QLineEdit *>(u"Edit_SoftVer"_s)->setText(u"2.0.1"_s);
    update->setFocus();
    QTest::keyClick(update, Qt::Key_Space);
    QTest::mouseClick(soups, Qt::LeftButton);
    QTest::mouseClick(soups, Qt::LeftButton);
    QTest::mouseClick(seasons, Qt::RightButton);
    QCOMPARE(browser.opened,
        QStringList({
            u"http://qingyou.example/?qq=QingYouDuBen2.0.1"_s,
            u"http://qingyou.example/Links/Go.asp?ID=MTI&qq=QingYouDuBen2.0.1"_s,
            u"http://qingyou.example/Links/Go.asp?ID=MTI&qq=QingYouDuBen2.0.1"_s,
        }));
}

QTEST_MAIN(WebLinksTest)
#include "tst_weblinks.moc"
