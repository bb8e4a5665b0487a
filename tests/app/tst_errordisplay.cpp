/*
 * Runs a table of messages through shell::errorDisplayText and compares each result with the text
 * expected on screen, so the full-stop rule is checked one case at a time.
 */
#include "ErrorDisplay.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class ErrorDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
};

// A full stop is added when the message is not empty and its last character sorts above
// ".".
void ErrorDisplayTest::text_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << u"Resource Resource_0 not found"_s
                            << u"Resource Resource_0 not found."_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("full stop") << u"done."_s << u"done."_s;
    QTest::newRow("exclamation sorts below") << u"stop!"_s << u"stop!"_s;
    QTest::newRow("slash sorts above") << u"a/"_s << u"a/."_s;
    // 。 is U+3002, above "." (U+002E), so it gets a second stop. By the same rule "!" (U+0021)
    // sorts below and gets none, and "/" (U+002F) sorts above and gets one.
    QTest::newRow("Chinese full stop") << u"错误。"_s << u"错误。."_s;
}

void ErrorDisplayTest::text()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(shell::errorDisplayText(message), shown);
}

QTEST_GUILESS_MAIN(ErrorDisplayTest)
#include "tst_errordisplay.moc"
