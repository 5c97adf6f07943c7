// The step window: the hand-drawn table through the model, the sentence under it, moving
// through the steps by buttons and keys, and where the window goes.
#include "route/route.h"
#include "ui/play_controls.h"
#include "ui/pseudocode_panel.h"
#include "ui/step_window.h"
#include "ui/window_place.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QStringList TenEdgeExample = {"1,2=7;",  "1,3=9;", "1,6=14;", "2,3=10;", "2,4=15;",
                                    "3,4=11;", "3,6=2;", "4,5=6;",  "5,12=9;", "6,5=9;"};
// Twelve nodes, so twelve columns: a chain through them all and a few edges across.
const QStringList TwelveNodes = {"1,2=1;",   "2,3=1;", "3,4=1;", "4,5=1;",  "5,6=1;",
                                 "6,7=1;",   "7,8=1;", "8,9=1;", "9,10=1;", "10,11=1;",
                                 "11,12=1;", "1,6=3;", "3,9=4;", "6,12=9;"};
const QStringList NegativeEdge = {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"};
const QStringList NegativeCycle = {"1,2=1;", "2,3=-2;", "3,2=1;", "2,12=1;"};

std::shared_ptr<const route::ShortestPathTrace> traceOf(const QStringList& lines)
{
    std::vector<std::string> list;
    for (const QString& line : lines)
        list.push_back(line.toStdString());
    return std::make_shared<const route::ShortestPathTrace>(
        route::TraceShortestPath(route::ReadEdgeList(list)));
}

// A row as the table shows it, cells joined by " | "; "*" after a highlighted cell.
QString shownRow(const StepTableModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(row, column);
        const bool highlighted = model.data(index, Qt::BackgroundRole).isValid();
        cells << model.data(index, Qt::DisplayRole).toString() + (highlighted ? "*" : "");
    }
    return cells.join(" | ");
}

// What the window shows at a step, to compare one visit with another.
struct Shown
{
    int step;
    QString sentence;
    QModelIndex current;
    QList<bool> enabled;

    bool operator==(const Shown& other) const
    {
        return step == other.step && sentence == other.sentence && current == other.current &&
               enabled == other.enabled;
    }
};

Shown shown(const StepWindow& window)
{
    return {window.currentStep(),
            window.sentence()->text(),
            window.table()->currentIndex(),
            {window.firstButton()->isEnabled(), window.backButton()->isEnabled(),
             window.forwardButton()->isEnabled(), window.lastButton()->isEnabled()}};
}

// Whether node 12's heading is in sight: the heading of its column, in whichever view
// draws it, with nothing over it and inside the window.
bool goalHeadingInSight(const StepWindow& window)
{
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (header->orientation() != Qt::Horizontal || !header->isVisibleTo(&window))
            continue;
        const int last = header->count() - 1;
        if (last < 0 || header->isSectionHidden(last) ||
            header->model()->headerData(last, Qt::Horizontal).toString() !=
                QStringLiteral("Узел 12"))
            continue;
        const int left = header->sectionViewportPosition(last);
        const QRect heading(header->viewport()->mapTo(&window, QPoint(left, 0)),
                            QSize(header->sectionSize(last), header->height()));
        const QWidget* port = header->viewport();
        if (window.rect().contains(heading) &&
            window.childAt(heading.topLeft() + QPoint(2, 2)) == port &&
            window.childAt(heading.bottomRight() - QPoint(2, 2)) == port)
            return true;
    }
    return false;
}

// Whether every button is whole in the window, none over another.
bool buttonsWhole(const StepWindow& window)
{
    QList<QRect> places;
    for (const QPushButton* button :
         {window.firstButton(), window.backButton(), window.forwardButton(), window.lastButton()}) {
        const QRect place(button->mapTo(&window, QPoint()), button->size());
        if (!window.rect().contains(place) || button->width() < button->sizeHint().width())
            return false;
        for (const QRect& other : places) {
            if (other.intersects(place))
                return false;
        }
        places << place;
    }
    return true;
}

} // namespace

class StepWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> owner_;
    QPointer<StepWindow> window_;

    StepWindow* open(const QStringList& lines)
    {
        window_ = new StepWindow(traceOf(lines), owner_.get());
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_))
            return nullptr;
        return window_;
    }

private slots:
    void init()
    {
        owner_ = std::make_unique<QWidget>();
        owner_->resize(527, 433);
        owner_->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
    }

    void cleanup()
    {
        delete window_;
        owner_.reset();
    }

    // The ten-edge example as worked out on paper, cell for cell.
    void tenEdgeTable()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Кратчайший путь по шагам"));
        StepTableModel* model = window->model();
        const QStringList rows = {
            "■ 0 | 7 / 1* | 9 / 1* | ∞ | ∞ | 14 / 1* | ∞",
            "0 | ■ 7 / 1 | 9 / 1 | 22 / 2* | ∞ | 14 / 1 | ∞",
            "0 | 7 / 1 | ■ 9 / 1 | 20 / 3* | ∞ | 11 / 3* | ∞",
            "0 | 7 / 1 | 9 / 1 | 20 / 3 | 20 / 6* | ■ 11 / 3 | ∞",
            "0 | 7 / 1 | 9 / 1 | ■ 20 / 3 | 20 / 6 | 11 / 3 | ∞",
            "0 | 7 / 1 | 9 / 1 | 20 / 3 | ■ 20 / 6 | 11 / 3 | 29 / 5*",
            "0 | 7 / 1 | 9 / 1 | 20 / 3 | 20 / 6 | 11 / 3 | ■ 29 / 5",
        };
        QCOMPARE(model->rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(shownRow(*model, row), rows[row]);

        QStringList columns;
        for (int column = 0; column < model->columnCount(); ++column)
            columns << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(columns.join(","), QStringLiteral("Узел 1,Узел 2,Узел 3,Узел 4,Узел 5,Узел "
                                                   "6,Узел 12"));
        QCOMPARE(model->headerData(3, Qt::Vertical, Qt::DisplayRole).toString(),
                 QStringLiteral("Шаг 3"));
    }

    // The permanent label is bold and marked in words as well; so is an improved one.
    void marksSurviveGreyscaleAndScreenReaders()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        const StepTableModel* model = window->model();
        const QModelIndex permanent = model->index(3, 5); // node 6 in step 3
        QVERIFY(model->data(permanent, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(model->data(permanent, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("■ 11 / 3, постоянная метка"));
        const QModelIndex improved = model->index(3, 4); // node 5 in step 3
        QCOMPARE(model->data(improved, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("20 / 6, метка обновлена"));
        QVERIFY(!model->data(model->index(3, 0), Qt::FontRole).isValid());
    }

    void sentences_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("lastEnds");

        QTest::newRow("ten-edge example")
            << TenEdgeExample << 7
            << "Веса ветвей, достижимых из узла 1, неотрицательны: алгоритм Дейкстры"
            << "Кратчайший путь: 1 3 6 5 12, стоимость 29";
        QTest::newRow("negative edge")
            << NegativeEdge << 3
            << "Отрицательный вес в строке 3: алгоритм Дейкстры неприменим, расчёт по Беллману — "
               "Форду"
            << "Кратчайший путь: 1 3 2 12, стоимость 0";
        // Four nodes reachable: rounds 0 to 3, then the checking round.
        QTest::newRow("negative cycle")
            << NegativeCycle << 5
            << "Отрицательный вес в строке 2: алгоритм Дейкстры неприменим, расчёт по Беллману — "
               "Форду"
            << "Кратчайший путь не определён: цикл отрицательной стоимости 2 → 3 → 2 (сумма "
               "весов -1)";
        QTest::newRow("no path") << QStringList{"1,2=1;"} << 2
                                 << "Веса ветвей, достижимых из узла 1, неотрицательны: алгоритм "
                                    "Дейкстры"
                                 << "Из узла 1 в узел 12 пути нет";
    }

    void sentences()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, rows);
        QFETCH(QString, method);
        QFETCH(QString, lastEnds);
        StepWindow* window = open(lines);
        QVERIFY(window);
        QCOMPARE(window->stepCount(), rows);
        QVERIFY(window->findChild<QLabel*>() != nullptr);
        bool methodShown = false;
        for (const QLabel* label : window->findChildren<QLabel*>())
            methodShown = methodShown || label->text() == method;
        QVERIFY(methodShown);

        // Each row's sentence is the route's own, for that row.
        for (int step = 0; step < rows; ++step) {
            window->showStep(step);
            QCOMPARE(window->sentence()->text(),
                     QString::fromStdString(route::DescribeStep(window->trace(), step)));
        }
        QVERIFY2(window->sentence()->text().endsWith(lastEnds),
                 qPrintable(window->sentence()->text()));
    }

    void opensAtStepZero()
    {
        auto* window = new StepWindow(traceOf(TenEdgeExample), owner_.get());
        window_ = window;
        QSignalSpy selected(window, &StepWindow::stepSelected);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->currentStep(), 0);
        QVERIFY(window->sentence()->text().startsWith(QStringLiteral("Шаг 0: d(1) = 0")));
        QVERIFY(!window->isModal());
        QVERIFY(!window->backButton()->isEnabled());
        QVERIFY(window->forwardButton()->isEnabled());
        // The picture hears of step 0 once the window is up.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 0);
    }

    void forwardThenBackGivesTheSameState()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        for (int step = 0; step + 1 < window->stepCount(); ++step) {
            window->showStep(step);
            const Shown before = shown(*window);
            QTest::mouseClick(window->forwardButton(), Qt::LeftButton);
            QCOMPARE(window->currentStep(), step + 1);
            QTest::mouseClick(window->backButton(), Qt::LeftButton);
            QVERIFY2(shown(*window) == before, qPrintable(QString::number(step)));
        }
    }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("step");

        QTest::newRow("right three times")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3;
        QTest::newRow("right, right, left")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 1;
        QTest::newRow("left at the start stays") << QList<int>{Qt::Key_Left} << 0;
        QTest::newRow("end") << QList<int>{Qt::Key_End} << 6;
        QTest::newRow("right past the end stays") << QList<int>{Qt::Key_End, Qt::Key_Right} << 6;
        QTest::newRow("end, then home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
        QTest::newRow("down moves a row as well") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, step);
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        QSignalSpy selected(window, &StepWindow::stepSelected);
        for (const int key : keys)
            QTest::keyClick(window->table(), static_cast<Qt::Key>(key));
        QCOMPARE(window->currentStep(), step);
        QCOMPARE(window->table()->currentIndex().row(), step);
        if (step != 0)
            QCOMPARE(selected.last().first().toInt(), step);
    }

    void buttonsAtTheEnds()
    {
        StepWindow* window = open(NegativeEdge);
        QVERIFY(window);
        QTest::mouseClick(window->lastButton(), Qt::LeftButton);
        QCOMPARE(window->currentStep(), 2);
        QVERIFY(!window->forwardButton()->isEnabled());
        QVERIFY(!window->lastButton()->isEnabled());
        QVERIFY(window->backButton()->isEnabled());
        QTest::mouseClick(window->firstButton(), Qt::LeftButton);
        QCOMPARE(window->currentStep(), 0);
        QVERIFY(!window->firstButton()->isEnabled());
    }

    void closingClearsTheStep()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        QSignalSpy cleared(window, &StepWindow::stepCleared);
        window->close();
        QCOMPARE(cleared.count(), 1);
        QTRY_VERIFY(window_.isNull()); // gone once closed
    }

    // Row and column headers for screen readers.
    void aRealTableToScreenReaders()
    {
        StepWindow* window = open(NegativeEdge);
        QVERIFY(window);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->table());
        QVERIFY(table && table->tableInterface());
        QAccessibleTableInterface* cells = table->tableInterface();
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->columnCount(), 4);
        QAccessibleInterface* cell = cells->cellAt(1, 1);
        QVERIFY(cell && cell->tableCellInterface());
        const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
        const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(rowHeaders.size(), 1);
        QCOMPARE(columnHeaders.size(), 1);
        QCOMPARE(rowHeaders.first()->text(QAccessible::Name), QStringLiteral("Раунд 1"));
        QCOMPARE(columnHeaders.first()->text(QAccessible::Name), QStringLiteral("Узел 2"));
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("-1 / 3, метка обновлена"));

        // The sentence under the table is read out as it changes with the step.
        window->showStep(2);
        QAccessibleInterface* sentence = QAccessible::queryAccessibleInterface(window->sentence());
        QVERIFY(sentence);
        QVERIFY(sentence->text(QAccessible::Name).startsWith(QStringLiteral("Раунд 2:")));
    }

    // The keys move through the steps, and F8 opens the practice, wherever the focus is in
    // the window, not only in the table: a clicked button kept the arrow keys for itself.
    void keysWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");

        QTest::newRow("after a click on «Вперёд»") << "clicked forward";
        QTest::newRow("on «Вперёд», reached by Tab") << "tabbed forward";
        QTest::newRow("in the table") << "table";
        QTest::newRow("on the sentence") << "sentence";
    }

    void keysWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (focus == "clicked forward")
            QTest::mouseClick(window->forwardButton(), Qt::LeftButton);
        else if (focus == "tabbed forward")
            window->forwardButton()->setFocus(Qt::TabFocusReason);
        else if (focus == "table")
            window->table()->setFocus(Qt::MouseFocusReason);
        else
            window->sentence()->setFocus(Qt::MouseFocusReason);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && window->isAncestorOf(focused));
        const int from = window->currentStep();

        QTest::keyClick(focused, Qt::Key_Right);
        QCOMPARE(window->currentStep(), from + 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(window->currentStep(), window->stepCount() - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(window->currentStep(), window->stepCount() - 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(window->currentStep(), 0);
        // F8 opens the practice from here as from the main window.
        QSignalSpy practice(window, &StepWindow::practiceRequested);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QCOMPARE(practice.count(), 1);
    }

    // Tab still reaches the buttons, in their order, for those without a mouse.
    void tabReachesTheButtons()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->showStep(2);
        window->table()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> reached;
        for (int press = 0; press < 8; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        for (QPushButton* button : {window->firstButton(), window->backButton(),
                                    window->forwardButton(), window->lastButton()})
            QVERIFY2(reached.contains(button), qPrintable(button->text()));
    }

    // Node 12 is the goal: its column stays in sight however small the window, its rows
    // level with the table's as the table scrolls; and every button stays whole.
    void goalColumnAndButtonsInSight_data()
    {
        QTest::addColumn<QSize>("size");

        QTest::newRow("as it opens") << QSize();
        QTest::newRow("narrow") << QSize(240, 420);
        QTest::newRow("narrow and low") << QSize(260, 300);
        QTest::newRow("half the columns") << QSize(480, 360);
    }

    void goalColumnAndButtonsInSight()
    {
        QFETCH(QSize, size);
        StepWindow* window = open(TwelveNodes);
        QVERIFY(window);
        QCOMPARE(window->model()->columnCount(), 12);
        if (size.isValid())
            window->resize(size);
        QTRY_VERIFY(goalHeadingInSight(*window));

        QTableView* table = window->table();
        QScrollBar* down = table->verticalScrollBar();
        down->setValue(down->maximum());
        const int last = window->model()->rowCount() - 1;
        for (QTableView* view : window->findChildren<QTableView*>()) {
            if (view != table && view->isVisibleTo(window))
                QCOMPARE(view->rowViewportPosition(last), table->rowViewportPosition(last));
        }
        QVERIFY(goalHeadingInSight(*window));

        // The buttons fold into two rows rather than being cut or overlapping.
        QTRY_VERIFY(buttonsWhole(*window));
    }

    // A screen reader finds node 12's cells where they are drawn, in the column kept at
    // the right edge, not at their place in the scrolled table, off the window; and a
    // point in that column is one of its cells.
    void goalCellsToScreenReadersWhereDrawn_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrolledToTheEnd");

        QTest::newRow("narrow, at the first columns") << QSize(240, 420) << false;
        QTest::newRow("half the columns, at the first") << QSize(320, 360) << false;
        QTest::newRow("half the columns, scrolled to the end") << QSize(320, 360) << true;
    }

    void goalCellsToScreenReadersWhereDrawn()
    {
        QFETCH(QSize, size);
        QFETCH(bool, scrolledToTheEnd);
        StepWindow* window = open(TwelveNodes);
        QVERIFY(window);
        window->resize(size);
        QTRY_VERIFY(goalHeadingInSight(*window));
        QTableView* table = window->table();
        QScrollBar* across = table->horizontalScrollBar();
        across->setValue(scrolledToTheEnd ? across->maximum() : 0);
        QTableView* goal = nullptr;
        for (QTableView* view : window->findChildren<QTableView*>()) {
            if (view != table && view->isVisibleTo(window))
                goal = view;
        }
        QVERIFY(goal);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
        QVERIFY(accessible && accessible->tableInterface());
        const QRect inWindow(window->mapToGlobal(QPoint()), window->size());
        const int last = window->model()->columnCount() - 1;
        for (int row = 0; row < window->model()->rowCount(); ++row) {
            const QModelIndex index = window->model()->index(row, last);
            const QRect drawn = goal->visualRect(index);
            if (!goal->viewport()->rect().contains(drawn))
                continue; // scrolled out of sight downwards, in both views
            QAccessibleInterface* cell = accessible->tableInterface()->cellAt(row, last);
            QVERIFY(cell);
            const QRect reported = cell->rect();
            QCOMPARE(reported, QRect(goal->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
            QVERIFY(inWindow.contains(reported));
            const QPoint middle = table->viewport()->mapFromGlobal(reported.center());
            QCOMPARE(table->indexAt(middle), index);
        }
    }

    // Node 12's heading too, drawn above its kept column at the right edge: a screen reader
    // finds it there, as the table's child and as its cells' heading, and a point on it is
    // that heading. The headings scrolled with the table are where they are drawn as well.
    void goalHeadingToScreenReadersWhereDrawn_data() { goalCellsToScreenReadersWhereDrawn_data(); }

    void goalHeadingToScreenReadersWhereDrawn()
    {
        QFETCH(QSize, size);
        QFETCH(bool, scrolledToTheEnd);
        StepWindow* window = open(TwelveNodes);
        QVERIFY(window);
        window->resize(size);
        QTRY_VERIFY(goalHeadingInSight(*window));
        QTableView* table = window->table();
        QScrollBar* across = table->horizontalScrollBar();
        QVERIFY(across->maximum() > 0); // the columns scroll
        across->setValue(scrolledToTheEnd ? across->maximum() : 0);
        QTableView* goal = nullptr;
        for (QTableView* view : window->findChildren<QTableView*>()) {
            if (view != table && view->isVisibleTo(window))
                goal = view;
        }
        QVERIFY(goal);
        const auto drawnHeading = [](const QHeaderView* header, int section) {
            return QRect(header->viewport()->mapToGlobal(
                             QPoint(header->sectionViewportPosition(section), 0)),
                         QSize(header->sectionSize(section), header->height()));
        };

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
        QVERIFY(accessible && accessible->tableInterface());
        const int last = window->model()->columnCount() - 1;
        // Row 0 holds the columns' headings, after the corner above the rows' headings.
        QAccessibleInterface* heading = accessible->child(last + 1);
        QVERIFY(heading);
        QCOMPARE(heading->role(), QAccessible::ColumnHeader);
        QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Узел 12"));
        const QRect drawn = drawnHeading(goal->horizontalHeader(), last);
        QCOMPARE(heading->rect(), drawn);
        QVERIFY(QRect(window->mapToGlobal(QPoint()), window->size()).contains(drawn));
        QVERIFY(!heading->state().invisible);
        QCOMPARE(accessible->childAt(drawn.center().x(), drawn.center().y()), heading);
        QAccessibleInterface* cell = accessible->tableInterface()->cellAt(0, last);
        QVERIFY(cell && cell->tableCellInterface());
        const auto cellHeadings = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(cellHeadings.size(), 1);
        QCOMPARE(cellHeadings.first()->rect(), drawn);

        const QHeaderView* header = table->horizontalHeader();
        const int edge = goal->mapToGlobal(QPoint()).x();
        for (int column = 0; column < last; ++column) {
            const QRect place = drawnHeading(header, column);
            const QRect port(header->viewport()->mapToGlobal(QPoint()), header->viewport()->size());
            if (!port.contains(place) || place.right() >= edge)
                continue; // scrolled away, or under node 12's column
            QAccessibleInterface* scrolled = accessible->child(column + 1);
            QVERIFY(scrolled);
            QCOMPARE(scrolled->text(QAccessible::Name), QStringLiteral("Узел %1").arg(column + 1));
            QCOMPARE(scrolled->rect(), place);
        }
    }

    // In the place the plan gives it beside the main window, a table of 12 nodes shows
    // every node's column whole, nothing to scroll across.
    void everyColumnInItsPlannedPlace_data()
    {
        QTest::addColumn<QRect>("screen");

        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768);
        QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000);
    }

    void everyColumnInItsPlannedPlace()
    {
        QFETCH(QRect, screen);
        const WindowPlan plan = PlanWindows(screen, QSize(527, 456), QRect(0, 0, 527, 400));
        StepWindow* window = open(TwelveNodes);
        QVERIFY(window);
        window->resize(plan.step.size());
        QTableView* table = window->table();
        // Not taller than the place either: a window that cannot be made that low finds a
        // place of its own, over the others.
        QTRY_COMPARE(window->size(), plan.step.size());
        QTest::qWait(0);
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 wide in %2")
                                .arg(table->horizontalHeader()->length())
                                .arg(table->viewport()->width())));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }

    // Beside the main window on a screen 1024 pixels wide there are 248 pixels either
    // side: the window still works in them.
    void narrowEnoughForASmallScreen()
    {
        StepWindow* window = open(TwelveNodes);
        QVERIFY(window);
        QVERIFY2(window->minimumSizeHint().width() <= 248,
                 qPrintable(QString::number(window->minimumSizeHint().width())));
        QVERIFY2(window->minimumSizeHint().height() <= 400,
                 qPrintable(QString::number(window->minimumSizeHint().height())));
    }

    // A window made larger gives its table the room, without a blank band beside the
    // columns.
    void tableGrowsWithItsWindow()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        QTableView* table = window->table();
        const QSize before = table->size();
        window->resize(window->size() + QSize(300, 200));
        QTRY_VERIFY(table->width() >= before.width() + 300 &&
                    table->height() >= before.height() + 150);
        QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
    }

    // The pseudocode follows the step shown: its current line is the list's selected
    // item, with the step's numbers beside it for screen readers too.
    void pseudocodeFollowsTheSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("line"); // from 1
        QTest::addColumn<QString>("said");

        QTest::newRow("step 0") << 0 << 6 << "стр. 3: d[6] = min(∞, 0 + 14) = 14";
        QTest::newRow("step 1") << 1 << 6 << "стр. 5: d[4] = min(∞, 7 + 15) = 22";
        QTest::newRow("last step") << 6 << 8 << "Кратчайший путь: 1 3 6 5 12, стоимость 29";
    }

    void pseudocodeFollowsTheSteps()
    {
        QFETCH(int, step);
        QFETCH(int, line);
        QFETCH(QString, said);
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        window->pseudocode()->setFolded(false);
        window->showStep(step);
        QCOMPARE(window->pseudocode()->currentLine(), line - 1);
        QListView* list = window->pseudocode()->list();
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), line - 1);
        const QString text = selected.first().data(Qt::AccessibleTextRole).toString();
        QVERIFY2(text.startsWith(QStringLiteral("Строка %1: ").arg(line)), qPrintable(text));
        QVERIFY2(text.contains(said), qPrintable(text));
        QCOMPARE(selected.first().data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("текущая строка"));
    }

    // «По строкам»: the arrows go through the parts of each step, the cell the slot
    // writes framed, back across a step to the last part of the one before.
    void byLinesGoesThroughTheParts()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        QSignalSpy parts(window, &StepWindow::partSelected);
        QTest::keyClick(window->table(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(window->byLinesBox()->isChecked());
        // Step 0: the start, node 1 made permanent, lines 1, 2 and 3 relaxed.
        for (int press = 0; press < 4; ++press)
            QTest::keyClick(window->table(), Qt::Key_Right);
        QCOMPARE(window->currentStep(), 0);
        QCOMPARE(window->currentPart(), 4);
        QCOMPARE(window->sentence()->text(),
                 QStringLiteral("Шаг 0, строка 5 из 5. Стр. 3: 1 → 6, 0 + 14 = 14 < ∞ — метка "
                                "узла 6 обновлена: 14\u00A0/\u00A01."));
        QCOMPARE(window->table()->property("writtenColumn").toInt(), 5); // node 6's column
        QCOMPARE(parts.last().at(0).toInt(), 0);
        QCOMPARE(parts.last().at(1).toInt(), 4);
        QTest::keyClick(window->table(), Qt::Key_Right);
        QCOMPARE(window->currentStep(), 1);
        QCOMPARE(window->currentPart(), 0);
        QCOMPARE(window->table()->property("writtenColumn").toInt(), -1);
        QCOMPARE(window->pseudocode()->currentLine(), 2);
        QTest::keyClick(window->table(), Qt::Key_Left);
        QCOMPARE(window->currentStep(), 0);
        QCOMPARE(window->currentPart(), 4);
        QTest::keyClick(window->table(), Qt::Key_End);
        QCOMPARE(window->currentStep(), 6);
        QCOMPARE(window->currentPart(), 2); // node 12 made permanent, the stop, the path
        QVERIFY(!window->forwardButton()->isEnabled());
        // Off again: whole steps, the step kept.
        window->byLinesBox()->setChecked(false);
        QCOMPARE(window->currentStep(), 6);
        QCOMPARE(window->currentPart(), 0);
        QCOMPARE(window->pseudocode()->currentLine(), 7);
    }

    // Space plays the steps on their own and stops at the last; played from the last,
    // they begin again; Space again pauses.
    void playsAndPauses()
    {
        StepWindow* window = open(NegativeEdge);
        QVERIFY(window);
        PlayControls* play = window->play();
        QTest::keyClick(window->table(), Qt::Key_Plus);
        QTest::keyClick(window->table(), Qt::Key_Plus);
        QCOMPARE(play->stepsPerSecond(), 4.0);
        QCOMPARE(play->speed()->accessibleName(), QStringLiteral("Скорость, шагов в секунду"));
        QSignalSpy selected(window, &StepWindow::stepSelected);
        QTest::keyClick(window->table(), Qt::Key_Space);
        QVERIFY(play->playing());
        QCOMPARE(play->playButton()->accessibleName(), QStringLiteral("Пауза"));
        QTRY_COMPARE(window->currentStep(), window->stepCount() - 1);
        QTRY_VERIFY(!play->playing());
        QCOMPARE(play->playButton()->accessibleName(), QStringLiteral("Воспроизвести"));
        QCOMPARE(selected.size(), window->stepCount() - 1);

        QTest::keyClick(window->table(), Qt::Key_Space);
        QCOMPARE(window->currentStep(), 0);
        QTest::keyClick(window->table(), Qt::Key_Space);
        QVERIFY(!play->playing());
        QCOMPARE(window->currentStep(), 0);
    }

    // While the practice is open the pseudocode's lit lines are hidden with the table,
    // and Space plays nothing.
    void pseudocodeHiddenDuringThePractice()
    {
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        window->pseudocode()->setFolded(false);
        window->setSolutionHidden(true);
        QVERIFY(!window->pseudocode()->isVisible());
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!window->play()->playing());
        window->setSolutionHidden(false);
        QVERIFY(window->pseudocode()->isVisible());
        QCOMPARE(window->pseudocode()->currentLine(), 5);
    }

    void opensBesideItsOwner()
    {
        owner_->move(40, 40);
        StepWindow* window = open(TenEdgeExample);
        QVERIFY(window);
        // Right of its owner where the screen has room, never over it.
        QTRY_VERIFY(!window->frameGeometry().intersects(owner_->frameGeometry()));
    }
};

QTEST_MAIN(StepWindowTest)

#include "step_window_test.moc"
