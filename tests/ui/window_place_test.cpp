// Where the pass window and the step window go beside the main window, one after the
// other, on the screens people have: the rule alone, without windows.
#include "ui/window_place.h"

#include <QTest>

namespace {

// The main window's frame on a desktop without decorations, and what the two windows
// ask for: their natural size for the ten-edge example, and the least they work in.
const QSize Main(527, 456);
const QSize PassWanted(760, 420);
const QSize PassLeast(200, 140);
const QSize StepWanted(620, 470);
const QSize StepLeast(190, 260);

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class WindowPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void twoWindowsBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<bool>("stepFirst");
        QTest::addColumn<QRect>("passPlace");
        QTest::addColumn<QRect>("stepPlace");

        const QRect large(0, 0, 1600, 1000);
        const QRect small(0, 0, 1024, 768);
        const QRect left(QPoint(0, 272), Main);
        const QRect centre(QPoint(536, 272), Main);
        const QRect right(QPoint(1073, 272), Main);
        const QRect middle(QPoint(248, 156), Main);

        // Room for both whole: stacked beside the main window, the first leaving room
        // for the second above or below it.
        QTest::newRow("1600x1000, main window left, pass first")
            << large << left << false << QRect(527, 0, 760, 420) << QRect(527, 420, 620, 470);
        QTest::newRow("1600x1000, main window left, step first")
            << large << left << true << QRect(527, 110, 760, 420) << QRect(527, 530, 620, 470);
        QTest::newRow("1600x1000, main window right, pass first")
            << large << right << false << QRect(313, 0, 760, 420) << QRect(453, 420, 620, 470);
        QTest::newRow("1600x1000, main window right, step first")
            << large << right << true << QRect(313, 110, 760, 420) << QRect(453, 530, 620, 470);
        // 536 pixels either side: each gives up some of its width, on a side of its own.
        QTest::newRow("1600x1000, main window centred, pass first")
            << large << centre << false << QRect(1063, 272, 537, 420) << QRect(0, 272, 536, 470);
        QTest::newRow("1600x1000, main window centred, step first")
            << large << centre << true << QRect(0, 272, 536, 420) << QRect(1063, 272, 537, 470);
        // A small screen: strips of 248 pixels beside the main window and 156 above and
        // below it; smaller windows, never one over the other or over the main window.
        QTest::newRow("1024x768, main window centred, pass first")
            << small << middle << false << QRect(248, 612, 760, 156) << QRect(775, 142, 249, 470);
        QTest::newRow("1024x768, main window centred, step first")
            << small << middle << true << QRect(15, 612, 760, 156) << QRect(775, 156, 249, 470);
    }

    void twoWindowsBesideTheMainWindow()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, owner);
        QFETCH(bool, stepFirst);
        QFETCH(QRect, passPlace);
        QFETCH(QRect, stepPlace);

        QRect pass;
        QRect step;
        if (stepFirst) {
            step = PlaceWindow(screen, owner, {}, StepWanted, StepLeast);
            pass = PlaceWindow(screen, owner, {step}, PassWanted, PassLeast);
        } else {
            pass = PlaceWindow(screen, owner, {}, PassWanted, PassLeast);
            step = PlaceWindow(screen, owner, {pass}, StepWanted, StepLeast);
        }
        const QString shown = "pass " + text(pass) + ", step " + text(step);
        QVERIFY2(pass == passPlace && step == stepPlace, qPrintable(shown));
        for (const QRect& place : {pass, step}) {
            QVERIFY2(screen.contains(place), qPrintable(shown));
            QVERIFY2(!place.intersects(owner), qPrintable(shown));
        }
        QVERIFY2(!pass.intersects(step), qPrintable(shown));
        QVERIFY(pass.width() >= PassLeast.width() && pass.height() >= PassLeast.height());
        QVERIFY(step.width() >= StepLeast.width() && step.height() >= StepLeast.height());
    }

    void oneWindow_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QList<QRect>>("open");
        QTest::addColumn<QRect>("expected");

        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("alone, right of the main window, level with its top")
            << screen << QRect(100, 100, 800, 600) << QList<QRect>{} << QRect(900, 100, 760, 420);
        QTest::newRow("right of the main window, high enough to leave room for another")
            << screen << QRect(100, 300, 800, 600) << QList<QRect>{} << QRect(900, 0, 760, 420);
        QTest::newRow("right side full: below, level with its left")
            << screen << QRect(1000, 100, 800, 500) << QList<QRect>{} << QRect(1000, 600, 760, 420);
        QTest::newRow("no room beside an open window: over it, not over the main window")
            << QRect(0, 0, 1024, 768) << QRect(248, 156, 527, 456)
            << QList<QRect>{QRect(0, 0, 248, 768), QRect(776, 0, 248, 768), QRect(0, 0, 1024, 156),
                            QRect(0, 612, 1024, 156)}
            << QRect(248, 612, 760, 156);
        QTest::newRow("main window filling the screen: bottom right corner")
            << screen << screen << QList<QRect>{} << QRect(1160, 660, 760, 420);
    }

    void oneWindow()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, owner);
        QFETCH(QList<QRect>, open);
        QFETCH(QRect, expected);
        const QRect place = PlaceWindow(screen, owner, open, PassWanted, PassLeast);
        QVERIFY2(place == expected, qPrintable(text(place)));
    }

    // The plan for the three windows at once, on the screens people have: the main
    // window's edit box and picture stay in sight, no window is over another, the tables
    // are wide enough to work in (the step table at its smallest type) and the practice
    // holds six rows, or a whole table of 12 nodes where the screen has room.
    void planOnScreens_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");    // where the plan puts the main window
        QTest::addColumn<bool>("everyRow"); // the practice high enough for a whole table

        QTest::newRow("1024x768: practice below, the tables beside")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 527, 456) << false;
        QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << QRect(0, 0, 527, 456) << false;
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QRect(0, 0, 527, 456) << false;
        // High enough for the practice's pseudocode unfolded: the practice as high as the
        // screen, beside the main window and the step table over it.
        QTest::newRow("1600x1000: the practice beside, as high as the screen")
            << QRect(0, 0, 1600, 1000) << QRect(0, 544, 527, 456) << true;
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QRect(0, 624, 527, 456) << true;
    }

    // Where the plan cannot give each window the least it works in, it says so: the
    // windows then find their places one by one and the main window stays.
    void planThatDoesNotFit()
    {
        QVERIFY(!PlanWindows(QRect(0, 0, 800, 800), Main, QRect(0, 0, 527, 400)).fits);
        QVERIFY(PlanWindows(QRect(0, 0, 1024, 768), Main, QRect(0, 0, 527, 400)).fits);
    }

    void planOnScreens()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(bool, everyRow);
        // The main window's frame down to the picture's bottom edge.
        const QRect kept(0, 0, 527, 400);
        const WindowPlan plan = PlanWindows(screen, Main, kept);
        const QString shown =
            QStringLiteral("main %1, pass %2, step %3, practice %4")
                .arg(text(plan.main), text(plan.pass), text(plan.step), text(plan.practice));
        QVERIFY2(plan.main == main && plan.fits, qPrintable(shown));
        const QRect inSight = kept.translated(plan.main.topLeft());
        const QList<QRect> windows{plan.pass, plan.step, plan.practice};
        for (int k = 0; k < windows.size(); ++k) {
            QVERIFY2(screen.contains(windows[k]), qPrintable(shown));
            QVERIFY2(!windows[k].intersects(inSight), qPrintable(shown));
            for (int other = k + 1; other < windows.size(); ++other)
                QVERIFY2(!windows[k].intersects(windows[other]), qPrintable(shown));
        }
        QVERIFY2(plan.step.width() >= 480 && plan.step.height() >= 282, qPrintable(shown));
        QVERIFY2(plan.pass.width() >= 300 && plan.pass.height() >= 168, qPrintable(shown));
        QVERIFY2(plan.practice.width() >= 760 && plan.practice.height() >= (everyRow ? 640 : 315),
                 qPrintable(shown));
    }
};

QTEST_APPLESS_MAIN(WindowPlaceTest)

#include "window_place_test.moc"
