// «Проверь себя» from the keyboard alone on the ten-edge example: the seven steps typed
// (first column, cells, Enter) for full marks; a wrong cell's ✗ with its reason in the
// tool tip and through the accessibility tree; an entry that is no label said at once.
#include "practice_keys.h"
#include "route/route.h"
#include "ui/node_header.h"
#include "ui/practice_model.h"
#include "ui/practice_table.h"
#include "ui/practice_window.h"
#include "ui/pseudocode_panel.h"
#include "ui/window_place.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};

// What a student types in each step, cell by cell across the row from the first column,
// the cells that take text only (node 1 and then every permanent node are locked);
// empty where the copy from the row above stays.
const QList<QStringList> TenEdgeSteps = {
    {"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""},
    {"2", "", "", "22 / 2", "", "", ""},
    {"3", "", "20 / 3", "", "11 / 3", ""},
    {"6", "", "20 / 6", "", ""},
    {"4", "", "", ""},
    {"5", "", "29 / 5"},
    {"12", ""},
};

// Twelve nodes, so twelve node columns: a chain through them all and a few edges across.
const std::vector<std::string> TwelveNodes = {
    "1,2=7;",   "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;", "3,4=11;", "3,6=2;",   "4,5=6;",
    "5,12=19;", "6,5=9;", "6,7=3;",  "7,8=4;",  "8,9=2;",  "9,10=5;", "10,11=1;", "11,12=6;"};

// The columns: «Постоянный», nodes 1, 2, 3, 4, 5, 6, 12.
constexpr int NodeFourColumn = 4;

} // namespace

class PracticeWindowTest : public QObject
{
    Q_OBJECT

private:
    PracticeWindow* open(const std::vector<std::string>& lines = TenEdgeExample)
    {
        auto* window = new PracticeWindow(std::make_shared<route::PracticeSession>(
                                              route::MakePractice(route::ReadEdgeList(lines)),
                                              route::PracticeSettings{},
                                              route::PracticeSession::Mode::EachStep),
                                          nullptr);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }

    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        practice_keys::key(key, modifiers);
    }
    static void type(const QString& text) { practice_keys::type(text); }
    static void typeRow(const QStringList& cells) { practice_keys::typeRow(cells); }

private slots:
    void sevenStepsFromTheKeyboard()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        QCOMPARE(QApplication::focusWidget(), window->table());
        QCOMPARE(window->table()->currentIndex(), window->model()->index(0, 0));
        for (int step = 0; step < TenEdgeSteps.size(); ++step) {
            typeRow(TenEdgeSteps[step]);
            key(Qt::Key_Return);
            QCOMPARE(window->verdict()->text(), QStringLiteral("Шаг %1: верно").arg(step));
            if (step + 1 < TenEdgeSteps.size())
                QCOMPARE(window->table()->currentIndex(), window->model()->index(step + 1, 0));
        }
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Верно с первой попытки: 7 из 7 шагов · попыток: 7 · "
                                "подсказок: 0"));
        QVERIFY(!window->checkButton()->isEnabled());
        key(Qt::Key_Return);
        QCOMPARE(window->verdict()->text(), QStringLiteral("Шаг 6: верно"));
        // Ctrl+N: a fresh attempt on the same list, once the student says so.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(window->restartBar()->isVisible());
        QCOMPARE(window->model()->rowCount(), 7);
        window->restartConfirmButton()->click();
        QVERIFY(!window->restartBar()->isVisible());
        QCOMPARE(window->model()->rowCount(), 1);
        QVERIFY(window->checkButton()->isEnabled());
        QCOMPARE(window->table()->currentIndex(), window->model()->index(0, 0));
        delete window;
    }

    void wrongCellSaysWhy()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        typeRow(TenEdgeSteps[0]);
        key(Qt::Key_Return);
        typeRow({"2", "", "", "21 / 2"});
        key(Qt::Key_Return, Qt::ControlModifier); // at once, before the row's end
        const QString reason = QStringLiteral(
            "Стр. 5: 2 → 4, 7 + 15 = 22, не 21 — метка узла 4 должна стать 22\u00A0/\u00A02");
        QCOMPARE(window->verdict()->text(), QStringLiteral("Шаг 1: одна ошибка — ") + reason + ".");
        const QModelIndex cell = window->model()->index(1, NodeFourColumn);
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("21 / 2  ✗"));
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), reason);
        QCOMPARE(window->model()->index(1, 0).data(Qt::DisplayRole).toString(),
                 QStringLiteral("2  ✓"));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->table());
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface* accessible = table->tableInterface()->cellAt(1, NodeFourColumn);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), reason);
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Верно с первой попытки: 1 из 7 шагов · попыток: 2 · "
                                "подсказок: 0"));

        // Mended where it stands: the focus stays in the wrong cell, the check counts again.
        QCOMPARE(window->table()->currentIndex(), window->model()->index(1, NodeFourColumn));
        type("22 / 2");
        key(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window->verdict()->text(), QStringLiteral("Шаг 1: верно"));
        // The row's heading keeps what it took, as the page prints it under the row.
        QCOMPARE(window->model()->headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(),
                 QStringLiteral("2 попытки: узел 4"));
        delete window;
    }

    // Said under the table as soon as the cell is left, before any check, and again by
    // the check; the text stays as typed, and the sentence goes once it is mended.
    void noLabelIsSaidAndKept_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("said");

        QTest::newRow("no node after the slash")
            << "22 /"
            << QStringLiteral("Шаг 0, узел 2: После «/» нужен номер узла, откуда пришла "
                              "метка: «22\u00A0/\u00A02»");
        QTest::newRow("letters") << "abc"
                                 << QStringLiteral(
                                        "Шаг 0, узел 2: «abc» — не метка: пишите "
                                        "метку как «22\u00A0/\u00A02» (расстояние / откуда "
                                        "пришла), «∞» или «-»");
    }

    void noLabelIsSaidAndKept()
    {
        QFETCH(QString, entry);
        QFETCH(QString, said);
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        typeRow({"1", "", entry, ""});
        QCOMPARE(window->verdict()->text(), said);
        // Another cell typed right leaves the fault said.
        type("9 / 1");
        key(Qt::Key_Tab);
        QCOMPARE(window->verdict()->text(), said);
        key(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window->verdict()->text(), said);
        const QModelIndex cell = window->model()->index(0, 2);
        QCOMPARE(cell.data(Qt::EditRole).toString(), entry);
        QVERIFY(cell.data(Qt::BackgroundRole).isValid());
        QCOMPARE(window->model()->rowCount(), 1);
        QVERIFY(window->score()->text().contains(QStringLiteral("попыток: 0")));
        window->model()->setData(cell, QStringLiteral("7 / 1"), Qt::EditRole);
        QCOMPARE(window->verdict()->text(), QString());
        delete window;
    }

    void headingClickNamesThePermanentNode()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        QHeaderView* header = window->table()->horizontalHeader();
        const auto clickHeading = [header](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, 5));
        };
        clickHeading(2); // node 2
        QCOMPARE(window->model()->index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("2"));
        clickHeading(1);
        QCOMPARE(window->model()->index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("1"));
        clickHeading(0); // «Постоянный» names nothing
        QCOMPARE(window->model()->index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("1"));
        delete window;
    }

    // Where Bellman-Ford applies a row is a round, with no first column: a round worked
    // from the previous round's labels alone is told which line takes a newer label.
    void roundsByBellmanFord()
    {
        QPointer<PracticeWindow> window = open({"1,2=4;", "1,3=2;", "3,2=-3", "2,12=1;"});
        QVERIFY(window);
        QCOMPARE(window->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Узел 1"));
        QVERIFY(!window->strictBox()->isVisibleTo(window));
        typeRow({"", "4 / 1", "2 / 1", ""});
        key(Qt::Key_Return);
        QCOMPARE(window->verdict()->text(),
                 QStringLiteral(
                     "Раунд 1: две ошибки — Стр. 3 берёт уже новую метку узла 3: 2 + "
                     "(-3) = -1 — метка узла 2 должна стать -1\u00A0/\u00A03. Стр. 4 берёт уже "
                     "новую метку узла 2: -1 + 1 = 0 — метка узла 12 должна стать "
                     "0\u00A0/\u00A02."));
        // The focus stays on the last cell; Tab goes round to the row's first.
        key(Qt::Key_Tab);
        typeRow({"", "-1 / 3", "", "0 / 2"});
        key(Qt::Key_Return);
        QCOMPARE(window->verdict()->text(), QStringLiteral("Раунд 1: верно"));
        typeRow({"", "", "", ""});
        key(Qt::Key_Return);
        QCOMPARE(window->verdict()->text(), QStringLiteral("Раунд 2: верно"));
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Верно с первой попытки: 1 из 2 раундов · попыток: 3 · "
                                "подсказок: 0"));
        delete window;
    }

    // «Проверка в конце»: Enter writes the next row unchecked; the row that ends the
    // algorithm grades the table, a slip in step 1 costing that step alone.
    void checkedAtTheEnd()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        window->modeBox()->setCurrentIndex(1);
        QCOMPARE(window->checkButton()->text(), QStringLiteral("Проверить таблицу"));
        QList<QStringList> steps = TenEdgeSteps;
        steps[1][3] = QStringLiteral("21 / 2"); // carried on until node 3 lowers it
        for (int step = 0; step < steps.size(); ++step) {
            typeRow(steps[step]);
            key(Qt::Key_Return);
            if (step + 1 < steps.size())
                QCOMPARE(window->verdict()->text(),
                         QStringLiteral("Шаг %1 записан; проверка — в конце").arg(step));
        }
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Верно с первой попытки: 6 из 7 шагов · попыток: 7 · "
                                "подсказок: 0"));
        QVERIFY(window->verdict()->text().contains(QStringLiteral("Шаг 1: одна ошибка")));
        QCOMPARE(window->model()->index(1, NodeFourColumn).data(Qt::DisplayRole).toString(),
                 QStringLiteral("21 / 2  ✗"));
        QCOMPARE(window->model()->index(2, NodeFourColumn).data(Qt::DisplayRole).toString(),
                 QStringLiteral("20 / 3  ✓"));
        delete window;
    }

    void hintAndSolutionAreCounted()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        window->showStepButton()->click();
        QCOMPARE(window->verdict()->text(), QStringLiteral("Шаг 0: показан верный шаг"));
        QCOMPARE(window->model()->index(0, 2).data(Qt::EditRole).toString(),
                 QStringLiteral("7 / 1"));
        window->solutionButton()->click();
        QCOMPARE(window->model()->rowCount(), 7);
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Верно с первой попытки: 0 из 7 шагов · попыток: 0 · "
                                "подсказок: 1 · решение показано: 6 шагов"));
        delete window;
    }

    // A row the program filled in is told apart from the student's own in every way it is
    // read: its heading, its cells' type and ground, and what a screen reader says.
    void givenRowsAreMarked()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        typeRow(TenEdgeSteps[0]);
        key(Qt::Key_Return);
        window->showStepButton()->click();
        window->solutionButton()->click();
        PracticeModel* model = window->model();
        const auto heading = [model](int row) {
            return model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        };
        QCOMPARE(heading(0), QStringLiteral("Шаг 0"));
        QCOMPARE(heading(1), QStringLiteral("Шаг 1 · подсказка"));
        QCOMPARE(heading(2), QStringLiteral("Шаг 2 · показано"));
        const QModelIndex own = model->index(0, 2);
        const QModelIndex hint = model->index(1, NodeFourColumn);
        const QModelIndex shown = model->index(2, NodeFourColumn);
        QCOMPARE(own.data(Qt::DisplayRole).toString(), QStringLiteral("7/1  ✓"));
        QCOMPARE(hint.data(Qt::DisplayRole).toString(), QStringLiteral("22 / 2"));
        QVERIFY(!own.data(Qt::FontRole).isValid());
        QVERIFY(hint.data(Qt::FontRole).value<QFont>().italic());
        QVERIFY(shown.data(Qt::FontRole).value<QFont>().italic());
        // Apart in grey too, not by hue alone.
        const int ownGrey = qGray(own.data(Qt::BackgroundRole).value<QColor>().rgb());
        const int givenGrey = qGray(hint.data(Qt::BackgroundRole).value<QColor>().rgb());
        QVERIFY2(ownGrey - givenGrey >= 15,
                 qPrintable(QString("%1 %2").arg(ownGrey).arg(givenGrey)));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->table());
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface* hinted = table->tableInterface()->cellAt(1, NodeFourColumn);
        QAccessibleInterface* solved = table->tableInterface()->cellAt(2, NodeFourColumn);
        QCOMPARE(hinted->text(QAccessible::Name), QStringLiteral("22 / 2, подсказка"));
        QVERIFY(hinted->text(QAccessible::Description).startsWith(QStringLiteral("Подсказка")));
        QCOMPARE(solved->text(QAccessible::Name), QStringLiteral("20 / 3, показано"));
        QVERIFY(solved->text(QAccessible::Description).startsWith(QStringLiteral("Показано")));
        delete window;
    }

    // Enter in a row half written goes on along it and spends no try; only at the row's
    // last cell, every cell filled, does it check.
    void enterGoesAlongTheRow()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        type("1");
        key(Qt::Key_Return);
        // Node 1 made permanent keeps its label: Enter goes on past its cell.
        QCOMPARE(window->table()->currentIndex(), window->model()->index(0, 2));
        QCOMPARE(window->verdict()->text(), QString());
        QVERIFY(window->score()->text().contains(QStringLiteral("попыток: 0")));
        // A cell emptied is where Enter goes next, wherever the cursor is.
        window->model()->setData(window->model()->index(0, 2), QString(), Qt::EditRole);
        key(Qt::Key_Tab);
        QCOMPARE(window->table()->currentIndex(), window->model()->index(0, 3));
        type("9 / 1");
        key(Qt::Key_Return);
        QCOMPARE(window->table()->currentIndex(), window->model()->index(0, 2));
        type("7 / 1");
        for (int column = 3; column < window->model()->columnCount(); ++column) {
            key(Qt::Key_Return);
            QCOMPARE(window->table()->currentIndex().column(), column);
            QCOMPARE(window->verdict()->text(), QString());
        }
        window->model()->setData(window->model()->index(0, 6), QStringLiteral("14 / 1"),
                                 Qt::EditRole);
        key(Qt::Key_Return);
        QCOMPARE(window->verdict()->text(), QStringLiteral("Шаг 0: верно"));
        delete window;
    }

    // «строго» and the mode changed midway keep every row typed, checked again and said so;
    // «Заново» over rows typed asks first, in the window.
    void settingsKeepTheRows()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        typeRow(TenEdgeSteps[0]);
        key(Qt::Key_Return);
        typeRow({"2", ""});
        window->strictBox()->setChecked(true);
        QCOMPARE(window->model()->rowCount(), 2);
        QCOMPARE(window->verdict()->text(),
                 QStringLiteral("Строго: меньший номер. Строки оставлены и проверены заново: все "
                                "верны"));
        QCOMPARE(window->model()->index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("2"));
        QVERIFY(window->model()->session().settings().strictTies);
        window->modeBox()->setCurrentIndex(1);
        QCOMPARE(window->model()->rowCount(), 2);
        QVERIFY(window->verdict()->text().startsWith(QStringLiteral("Проверка в конце.")));
        QCOMPARE(window->model()->index(0, 2).data(Qt::DisplayRole).toString(),
                 QStringLiteral("7/1  ✓"));

        window->restartButton()->click();
        QVERIFY(window->restartBar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), window->restartKeepButton());
        window->restartKeepButton()->click();
        QVERIFY(!window->restartBar()->isVisible());
        QCOMPARE(window->model()->rowCount(), 2);
        window->restartButton()->click();
        window->restartConfirmButton()->click();
        QCOMPARE(window->model()->rowCount(), 1);
        QVERIFY(window->model()->session().settings().strictTies);
        QCOMPARE(window->model()->session().mode(), route::PracticeMode::AtEnd);
        // Nothing typed: nothing to ask about.
        window->restartButton()->click();
        QVERIFY(!window->restartBar()->isVisible());
        delete window;
    }

    // «Проверка в конце» graded: the score line once, the wrong row mended (a try), or the
    // solution shown in its place.
    void gradedTableIsMendedOrShown()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        window->modeBox()->setCurrentIndex(1);
        QList<QStringList> steps = TenEdgeSteps;
        steps[1][3] = QStringLiteral("21 / 2");
        for (const QStringList& step : steps) {
            typeRow(step);
            key(Qt::Key_Return);
        }
        QVERIFY(window->verdict()->text().startsWith(QStringLiteral("Таблица проверена. Шаг 1")));
        QVERIFY(!window->verdict()->text().contains(QStringLiteral("Верно с первой попытки")));
        QCOMPARE(window->checkButton()->text(), QStringLiteral("Проверить шаг"));
        QVERIFY(window->checkButton()->isEnabled());
        QVERIFY(window->solutionButton()->isEnabled());
        QCOMPARE(window->table()->currentIndex().row(), 1);
        window->table()->setCurrentIndex(window->model()->index(1, NodeFourColumn));
        type("22 / 2");
        key(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window->verdict()->text(), QStringLiteral("Шаг 1: верно"));
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Верно с первой попытки: 6 из 7 шагов · попыток: 8 · "
                                "подсказок: 0"));
        QVERIFY(!window->checkButton()->isEnabled());

        window->restartButton()->click();
        window->restartConfirmButton()->click();
        for (const QStringList& step : steps.mid(0, 3)) {
            typeRow(step);
            key(Qt::Key_Return);
        }
        window->solutionButton()->click();
        QCOMPARE(window->model()->rowCount(), 7);
        QCOMPARE(window->model()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(),
                 QStringLiteral("Шаг 1 · показано"));
        QCOMPARE(window->model()->index(2, NodeFourColumn).data(Qt::DisplayRole).toString(),
                 QStringLiteral("20 / 3  ✓"));
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Верно с первой попытки: 2 из 7 шагов · попыток: 3 · "
                                "подсказок: 0 · решение показано: 5 шагов"));
        delete window;
    }

    // In the place the plan gives it, every column of a 12-node table is whole, nothing
    // to scroll across; the headings fold onto two lines only where one line would not
    // fit.
    void everyColumnInItsPlannedPlace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("folded");

        const auto planned = [](const QRect& screen) {
            return PlanWindows(screen, QSize(527, 456), QRect(0, 0, 527, 400)).practice.width();
        };
        QTest::newRow("1024x768") << planned(QRect(0, 0, 1024, 768)) << false;
        QTest::newRow("1600x1000") << planned(QRect(0, 0, 1600, 1000)) << true;
        QTest::newRow("wide enough for one line") << 1300 << false;
    }

    void everyColumnInItsPlannedPlace()
    {
        QFETCH(int, width);
        QFETCH(bool, folded);
        QPointer<PracticeWindow> window = open(TwelveNodes);
        QVERIFY(window);
        window->resize(width, window->height());
        QTRY_COMPARE(window->width(), width);
        QTableView* table = window->table();
        QCOMPARE(table->model()
                     ->headerData(table->model()->columnCount() - 1, Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Узел 12"));
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 wide in %2")
                                .arg(table->horizontalHeader()->length())
                                .arg(table->viewport()->width())));
        const auto* header = dynamic_cast<const NodeHeader*>(table->horizontalHeader());
        QVERIFY(header);
        QCOMPARE(header->twoLines(), folded);
        delete window;
    }

    // The practice shows the algorithm's lines, and lights none of them: that would give
    // the answer away, rows written or not.
    void pseudocodeShownUnlit()
    {
        QPointer<PracticeWindow> window = open();
        QVERIFY(window);
        window->solutionButton()->click();
        QListView* list = window->pseudocode()->list();
        QCOMPARE(list->accessibleName(), QStringLiteral("Псевдокод: Алгоритм Дейкстры"));
        QCOMPARE(list->model()->rowCount(),
                 static_cast<int>(route::text::Lines(route::Pseudocode::Dijkstra).size()));
        QCOMPARE(window->pseudocode()->currentLine(), -1);
        QVERIFY(!list->selectionModel()->hasSelection());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex line = list->model()->index(row, 0);
            QVERIFY(!line.data(Qt::BackgroundRole).isValid());
            QVERIFY(!line.data(Qt::ForegroundRole).isValid());
            QVERIFY(line.data(Qt::AccessibleDescriptionRole).toString().isEmpty());
            QVERIFY(!line.data(Qt::DisplayRole).toString().contains(QLatin1Char('\n')));
        }
        delete window;
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
