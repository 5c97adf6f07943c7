// The pass window's pseudocode and its play: the walk's rule with each pass's lines lit,
// and the passes played from any pass chosen, even deep in a long walk.
#include "route/route.h"
#include "ui/pass_table.h"
#include "ui/play_controls.h"
#include "ui/pseudocode_panel.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

std::shared_ptr<const route::WalkTrace> walkOf(const std::vector<std::string>& lines)
{
    return std::make_shared<const route::WalkTrace>(route::ReadEdgeList(lines));
}

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};

} // namespace

class PassWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void pseudocodeFollowsThePass_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("line"); // from 1
        QTest::addColumn<QString>("said");

        QTest::newRow("first pass: a move") << 0 << 7 << "стр. 1: 7 < 10000 → узел 2";
        QTest::newRow("last pass: the cost") << 4 << 9 << "стоимость 43";
    }

    void pseudocodeFollowsThePass()
    {
        QFETCH(int, row);
        QFETCH(int, line);
        QFETCH(QString, said);
        PassWindow window(walkOf(TenEdgeExample), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.table()->setCurrentIndex(window.model()->index(row, 0));
        QCOMPARE(window.pseudocode()->currentLine(), line - 1);
        const QModelIndexList selected =
            window.pseudocode()->list()->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QVERIFY2(selected.first().data(Qt::AccessibleTextRole).toString().contains(said),
                 qPrintable(selected.first().data(Qt::AccessibleTextRole).toString()));
    }

    // A walk of 1334 passes played from pass 1330: Space starts it, it stops at the last.
    void playsFromThePassChosen()
    {
        PassWindow window(walkOf({"2,1=10;", "1,2=5;", "2,12=1;"}), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.model()->rowCount(), 1334);
        window.table()->setCurrentIndex(window.model()->index(1329, 0));
        window.play()->faster();
        window.play()->faster();
        QTest::keyClick(window.table(), Qt::Key_Space);
        QVERIFY(window.play()->playing());
        QTRY_COMPARE(window.table()->currentIndex().row(), 1333);
        QTRY_VERIFY(!window.play()->playing());
        QCOMPARE(window.pseudocode()->currentLine(), 8);

        // Space again from the end starts at the first pass; and again pauses.
        QTest::keyClick(window.table(), Qt::Key_Space);
        QCOMPARE(window.table()->currentIndex().row(), 0);
        QTest::keyClick(window.table(), Qt::Key_Space);
        QVERIFY(!window.play()->playing());
    }

    // A walk that never arrives ends with a row saying why: playing stops at the pass
    // before it.
    void stopsBeforeTheClosingRow()
    {
        PassWindow window(walkOf({"1,2=0;", "2,1=0;", "2,12=5;"}), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.model()->hasClosingRow());
        for (int i = 0; i < 2; ++i)
            window.play()->faster();
        window.play()->setPlaying(true);
        QTRY_VERIFY(!window.play()->playing());
        QCOMPARE(window.table()->currentIndex().row(), window.model()->rowCount() - 2);
    }
};

QTEST_MAIN(PassWindowTest)
#include "pass_window_test.moc"
