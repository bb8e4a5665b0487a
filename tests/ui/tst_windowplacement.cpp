/*
 * Tests the two placement functions on plain sizes and rectangles, with no window shown. centred
 * must put a frame in the middle of the available area. clearOf must find a spot for a smaller
 * frame that overlaps the given rectangle nowhere, or report that there is none.
 */
#include "WindowPlacement.h"

#include <QTest>

#include <optional>

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void centred_data();
    void centred();
    void clearOf_data();
    void clearOf();
};

void WindowPlacementTest::centred_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // Centring rounds down: (1920 − 763) / 2 = 578.5 gives 578, and (1080 − 622) / 2 = 229.
    QTest::newRow("room to spare")
        << QSize(763, 622) << QRect(0, 0, 1920, 1080) << QPoint(578, 229);
    // The panel's 32 rows are added: 32 + (1048 − 622) / 2 = 245.
    QTest::newRow("below a top panel")
        << QSize(763, 622) << QRect(0, 32, 1920, 1048) << QPoint(578, 245);
    QTest::newRow("second screen")
        << QSize(763, 622) << QRect(1920, 0, 1280, 1024) << QPoint(2178, 201);
    QTest::newRow("exactly fits") << QSize(800, 600) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    // When the frame is too big, x is 640 − 763 = −123, which aligns its right edge with the
    // screen's, and y is 0, which keeps its top on screen.
    QTest::newRow("640x480") << QSize(763, 622) << QRect(0, 0, 640, 480) << QPoint(-123, 0);
    QTest::newRow("scaled three times on 1280x1024")
        << QSize(763, 622) << QRect(0, 0, 426, 341) << QPoint(-337, 0);
}

void WindowPlacementTest::centred()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    const QPoint placed = placement::centred(frame, available);
    QCOMPARE(placed, topLeft);
    // The title bar's top and its right end, with the buttons, are always on the screen.
    QVERIFY(available.contains(QPoint(placed.x() + frame.width() - 1, placed.y())));
}

void WindowPlacementTest::clearOf_data()
{
    QTest::addColumn<QRect>("keepVisible");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("placed");

    QTest::newRow("beside the window")
        << QRect(900, 500, 40, 20) << QRect(0, 0, 1920, 1080) << true;
    QTest::newRow("below the words") << QRect(300, 60, 40, 20) << QRect(0, 0, 800, 600) << true;
    QTest::newRow("above the words") << QRect(300, 540, 40, 20) << QRect(0, 0, 800, 600) << true;
    // Nothing fits here: above the rectangle are 290 rows and below it 290, both fewer than 402;
    // to its left are 300 columns and to its right 460, both fewer than 462.
    QTest::newRow("no room anywhere") << QRect(300, 290, 40, 20) << QRect(0, 0, 800, 600) << false;
}

void WindowPlacementTest::clearOf()
{
    QFETCH(QRect, keepVisible);
    QFETCH(QRect, available);
    QFETCH(bool, placed);
    const QSize frame(462, 402);
    const std::optional<QPoint> place
        = placement::clearOf(keepVisible, QRect(578, 229, 763, 622), frame, available);
    QCOMPARE(place.has_value(), placed);
    if (place) {
        // Any spot found lies fully within the available area and clear of the rectangle.
        QVERIFY(available.contains(QRect(*place, frame)));
        QVERIFY(!QRect(*place, frame).intersects(keepVisible));
    }
}

// No widgets are created, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
