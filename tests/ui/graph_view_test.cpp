// The picture of the edge list: drawn live, fitted into its place, the walk highlighted
// only over the edge list it was made from, exported and described to screen readers.
#include "form_test.h"
#include "picture/graph_view.h"
#include "picture/picture_export.h"
#include "picture_corpus.h"
#include "ui/pass_table.h"
#include "ui/practice_model.h"
#include "ui/practice_window.h"
#include "ui/step_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

namespace {

using corpus::Bouncing;
using corpus::chain;
using corpus::dense;
using corpus::lines;
using corpus::TenEdgeExample;

} // namespace

class GraphViewTest : public FormTest
{
    Q_OBJECT

public:
    explicit GraphViewTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    GraphView* view() const { return form_->GraphView1; }

    // Types a new edge list and waits for the picture to follow it.
    bool typeEdgeList(const QString& text)
    {
        form_->Memo1->setPlainText(text);
        std::vector<std::string> list;
        for (const QString& line : text.split('\n'))
            list.push_back(line.toStdString());
        const auto expected = route::ReadGraph(list).edges.size();
        return QTest::qWaitFor([&] { return view()->graph().edges.size() == expected; });
    }

    // Executes and waits for the picture to show what came of it.
    void execute()
    {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
    }

    QString description() const { return view()->accessibleDescription(); }

    QAction* menuAction(const QString& text) const
    {
        for (QAction* action : view()->findChild<QMenu*>()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

private slots:
    void init() { QVERIFY(openWindow()); }

    void cleanup() { form_.reset(); }

    void startsWithTheStartAndTheGoal()
    {
        QCOMPARE(view()->graph().nodes, (std::vector<std::int32_t>{1, 12}));
        QCOMPARE(view()->shortestPathText(), QStringLiteral("Из узла 1 в узел 12 пути нет"));
        QCOMPARE(view()->accessibleName(), QStringLiteral("Граф"));
        QCOMPARE(description(),
                 QStringLiteral("Узлов: 2, ветвей: 0. Из узла 1 в узел 12 пути нет"));
        // Node 1 stands left of node 12.
        QVERIFY(view()->nodeRect(1).center().x() < view()->nodeRect(12).center().x());
    }

    void shortestPathSentence_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("sentence");

        QTest::newRow("ten-edge example")
            << TenEdgeExample << "Кратчайший путь: 1 3 6 5 12, стоимость 29";
        QTest::newRow("negative cycle") << lines({"1,2=1;", "2,1=-3;", "2,12=1;"})
                                        << "Кратчайший путь не определён: цикл отрицательной "
                                           "стоимости 1 → 2 → 1 (сумма весов -2)";
        QTest::newRow("empty") << ""
                               << "Из узла 1 в узел 12 пути нет";
        QTest::newRow("unreadable line left out")
            << lines({"1,12=5;", "10,2=3;"}) << "Кратчайший путь: 1 12, стоимость 5";
    }

    void shortestPathSentence()
    {
        QFETCH(QString, edges);
        QFETCH(QString, sentence);
        form_->Memo1->setPlainText(edges);
        QTRY_COMPARE(view()->shortestPathText(), sentence);
        QTRY_VERIFY(description().contains(sentence));
    }

    // A walk that never arrives: the error box says what it does, node 12 being reachable,
    // and the picture draws it as far as it goes, saying the same.
    void failedWalkIsDrawnAndTold_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("legend");

        QTest::newRow("negative cycle")
            << lines({"1,2=1;", "2,1=-3;", "2,12=1;"})
            // No full stop after a closing bracket, as the error box adds none there.
            << "Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма весов -2)"
            << "Обход: 1 2 1. Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма "
               "весов -2)";
        QTest::newRow("self-loop before the goal")
            << lines({"1,1=1;", "1,12=99"})
            << "Обход останавливается в узле 1: ни одна ветвь из него не даёт суммы меньше 10000."
            << "Обход останавливается в узле 1: ни одна ветвь из него не даёт суммы меньше 10000";
        QTest::newRow("no way to 12") << lines({"1,2=1;"}) << "Узел 12 недостижим из узла 1."
                                      << "Узел 12 недостижим из узла 1. Обход останавливается в "
                                         "узле 2: из него не выходит ни одной ветви";
        QTest::newRow("line to no node")
            << lines({"1,2=1;", "2,13=1;"}) << "Строка 2: узел 13 вне диапазона от 1 до 12."
            << "Обход: 1 2. Обход останавливается в узле 2. Строка 2: узел 13 вне диапазона от "
               "1 до 12";
    }

    // The result box writes where each pass ends, the legend every move: where the two
    // differ the legend says so, and only there; a box cut at 20 characters is said to be.
    void passEndsAreExplainedWhereTheyDiffer_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<bool>("differ");
        QTest::addColumn<bool>("cutOnly"); // a move a pass, the box cut
        QTest::newRow("two moves in a pass")
            << lines({"1,2=5;", "2,3=-1", "3,12=2;"}) << true << false;
        QTest::newRow("a move a pass") << lines({"1,2=7;", "1,3=9;", "2,12=5;"}) << false << false;
        QTest::newRow("a move a pass, eleven of them: the box cut")
            << lines({"1,2=1;", "2,3=1;", "3,4=1;", "4,5=1;", "5,6=1;", "6,7=1;", "7,8=1;",
                      "8,9=1;", "9,10=1;", "10,11=1;", "11,12=1;"})
            << false << true;
        // Many moves a pass for thousands of passes: the box's 20 characters are cut, so
        // the note says it gives only their start.
        QTest::newRow("cut") << lines({"3,4=0;", "1,8=0;", "2,7=0;", "7,11=0;", "9,2=5;", "8,11=0;",
                                       "4,9=-2", "11, 4=0;", "7,7=-1", "12, 3=0;", "9,12=1;"})
                             << true << false;
    }

    void passEndsAreExplainedWhereTheyDiffer()
    {
        QFETCH(QString, edges);
        QFETCH(bool, differ);
        QFETCH(bool, cutOnly);
        QVERIFY(typeEdgeList(edges));
        execute();
        const QString box = form_->Memo2->toPlainText();
        if (cutOnly) {
            QCOMPARE(box.size(), 20);
            QVERIFY(description().contains(QStringLiteral("В поле результата — первые 20 знаков "
                                                          "пути: ") +
                                           box.trimmed() + QStringLiteral("…")));
            return;
        }
        const QString note =
            box.size() < 20
                ? QStringLiteral("В поле результата — узел, где кончился каждый проход: ") + box
                : QStringLiteral("В поле результата — узел, где кончился каждый проход, первые "
                                 "20 знаков: ") +
                      box.trimmed() + QStringLiteral("…");
        QCOMPARE(description().contains(note), differ);
        QCOMPARE(description().contains(QStringLiteral("В поле результата")), differ);
    }

    void failedWalkIsDrawnAndTold()
    {
        QFETCH(QString, edges);
        QFETCH(QString, message);
        QFETCH(QString, legend);
        QVERIFY(typeEdgeList(edges));
        execute();
        QCOMPARE(lastMessage(), message);
        QVERIFY(view()->showsWalk());
        QVERIFY2(description().contains(legend), qPrintable(description()));
    }

    // Every node and every text inside the picture, no two nodes on top of each other.
    void everythingFitsAndNothingOverlaps_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::newRow("empty") << "";
        QTest::newRow("ten-edge example") << TenEdgeExample;
        QTest::newRow("chain through all twelve") << chain();
        QTest::newRow("twenty-five edges") << dense();
        QTest::newRow("self-loops and parallel edges")
            << lines({"1,1=5;", "1,2=3;", "1,2=4;", "2,1=1;", "2,2=-1", "2,12=5;"});
        QTest::newRow("nodes outside the graph") << lines({"1,13=1;", "1,2", "-5,1=2;", "1,12=99"});
        QTest::newRow("negative cycle") << lines({"1,2=1;", "2,1=-3;", "2,12=1;"});
    }

    void everythingFitsAndNothingOverlaps()
    {
        QFETCH(QString, edges);
        QVERIFY(typeEdgeList(edges));
        execute(); // the walk's labels and legend count too, where it arrives
        const QRectF area = view()->rect();
        const auto& nodes = view()->graph().nodes;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const QRectF a = view()->nodeRect(nodes[i]);
            QVERIFY2(area.contains(a), qPrintable(QString("node %1").arg(nodes[i])));
            for (std::size_t j = i + 1; j < nodes.size(); ++j) {
                const QRectF b = view()->nodeRect(nodes[j]);
                const QPointF d = a.center() - b.center();
                QVERIFY2(std::hypot(d.x(), d.y()) >= (a.width() + b.width()) / 2,
                         qPrintable(QString("nodes %1 and %2").arg(nodes[i]).arg(nodes[j])));
            }
        }
        for (const QRectF& text : view()->textRects())
            QVERIFY2(area.contains(text),
                     qPrintable(QString("text at %1,%2").arg(text.x()).arg(text.y())));
        QCOMPARE(view()->font().pixelSize(), form_->font().pixelSize());
    }

    void walkIsShownUntilTheEdgeListChanges()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        QVERIFY(!view()->showsWalk());
        execute();
        QVERIFY(view()->showsWalk());
        QCOMPARE(description(), QStringLiteral("Узлов: 7, ветвей: 10. Пройденный путь: 1 2 3 4 5 "
                                               "12, стоимость 43. Кратчайший путь: 1 3 6 5 12, "
                                               "стоимость 29"));

        form_->Memo1->appendPlainText("7,8=1;");
        QVERIFY2(!view()->showsWalk(), "gone at the keystroke, not after the delay");
    }

    void walkGoesOnClearAndOnAFailedExecute()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        execute();
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QVERIFY(!view()->showsWalk());

        execute();
        QVERIFY(view()->showsWalk());
        form_->Memo1->setPlainText("1,12=5;\n10,2=3;");
        execute(); // right after typing: the picture catches up before the walk
        QCOMPARE(lastMessage(), QStringLiteral("',2' is not a valid integer value."));
        QVERIFY(!view()->showsWalk());
        QCOMPARE(view()->graph().edges.size(), std::size_t{1});
    }

    // Execute right after a keystroke walks the edge list in the box, and the picture
    // shows that one, not the one drawn before the keystroke.
    void executeRightAfterTypingDrawsTheNewList()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        form_->Memo1->setPlainText(Bouncing);
        execute();
        QVERIFY(view()->showsWalk());
        QCOMPARE(view()->graph().edges.size(), std::size_t{3});
    }

    void bouncingWalkCountsItsMoves()
    {
        QVERIFY(typeEdgeList(Bouncing));
        execute();
        QVERIFY(view()->showsWalk());
        QVERIFY(description().contains(
            QStringLiteral("Пройденный путь: (1 2)×667 12, стоимость 9996")));
    }

    // The pass table and the step window open side by side: the picture shows the row
    // chosen last in either, and closing one window brings back what the other shows.
    void lastChoiceIsDrawn_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("drawn");

        QTest::newRow("pass after step") << QStringList{"step 2", "pass 1"} << "pass 1";
        QTest::newRow("step after pass") << QStringList{"step 2", "pass 1", "step 3"} << "step 3";
        QTest::newRow("step window closed")
            << QStringList{"pass 1", "step 3", "close steps"} << "pass 1";
        QTest::newRow("pass table closed")
            << QStringList{"step 3", "pass 1", "close passes"} << "step 3";
        QTest::newRow("both closed")
            << QStringList{"step 3", "pass 1", "close passes", "close steps"} << "walk";
    }

    void lastChoiceIsDrawn()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, drawn);
        QVERIFY(typeEdgeList(TenEdgeExample));
        execute();
        form_->showPassTable();
        form_->showStepTable();
        PassWindow* passes = form_->passWindow();
        StepWindow* steps = form_->stepWindow();
        QVERIFY(QTest::qWaitForWindowExposed(passes));
        QVERIFY(QTest::qWaitForWindowExposed(steps));

        const route::EdgeListGraph graph = view()->graph();
        const auto [kind, number] =
            std::pair(drawn.section(' ', 0, 0), drawn.section(' ', 1).toInt());
        const QString expected =
            kind == "pass"   ? PassOverlay(graph, *passes->model()->passAt(number)).description
            : kind == "step" ? StepOverlay(graph, steps->trace(), std::size_t(number)).description
                             : WalkOverlayOf(graph).description;

        for (const QString& choice : choices) {
            const int row = choice.section(' ', 1).toInt();
            if (choice.startsWith("pass"))
                passes->table()->setCurrentIndex(passes->model()->index(row, 0));
            else if (choice.startsWith("step"))
                steps->showStep(row);
            else
                (choice == "close passes" ? static_cast<QWidget*>(passes) : steps)->close();
        }
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
        QCOMPARE(view()->picture().overlay.description, expected);
    }

    // «Проверь себя» from the picture's menu (F8) and from the step window, on the list as
    // it stands; the attempt stays with its list.
    void practiceOpensOnTheList()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        QAction* practice = menuAction(QStringLiteral("Проверь себя…"));
        QVERIFY(practice);
        QCOMPARE(practice->shortcut(), QKeySequence(Qt::Key_F8));
        practice->trigger();
        QPointer<PracticeWindow> window = form_->practiceWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->model()->columnCount(), 8); // «Постоянный», nodes 1 to 6 and 12
        // A click on node 2 in the picture names it permanent in the row being written.
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
        QTest::mouseClick(view(), Qt::LeftButton, {}, view()->nodeRect(2).center().toPoint());
        QCOMPARE(window->model()->index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("2"));
        window->close();
        form_->showStepTable();
        form_->stepWindow()->practiceButton()->click();
        window = form_->practiceWindow();
        QVERIFY(window && window->isVisible());
        // A row begun and checked, the window closed and opened again: the attempt goes on.
        window->model()->setData(window->model()->index(0, 0), QStringLiteral("1"), Qt::EditRole);
        window->checkStep();
        QVERIFY(window->score()->text().contains(QStringLiteral("попыток: 1")));
        window->close();
        practice->trigger();
        window = form_->practiceWindow();
        QCOMPARE(window->model()->index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("1"));
        QVERIFY(window->score()->text().contains(QStringLiteral("попыток: 1")));
        // An edit leaves it open with a bar that says so; an undo takes the bar away.
        form_->Memo1->appendPlainText(QStringLiteral("1,12=99;"));
        QVERIFY(window->isVisible() && window->listChangedBar()->isVisibleTo(window));
        form_->Memo1->undo();
        QVERIFY(!window->listChangedBar()->isVisibleTo(window));
        // «Начать заново» on the bar: the new list starts afresh, the old one back goes on.
        form_->Memo1->appendPlainText(QStringLiteral("1,12=99;"));
        for (QPushButton* button : window->listChangedBar()->findChildren<QPushButton*>())
            button->click();
        window = form_->practiceWindow();
        QCOMPARE(window->model()->index(0, 0).data(Qt::EditRole).toString(), QString());
        QVERIFY(!window->listChangedBar()->isVisibleTo(window));
        form_->Memo1->undo();
        QVERIFY(window->listChangedBar()->isVisibleTo(window));
        practice->trigger();
        QCOMPARE(form_->practiceWindow()->model()->index(0, 0).data(Qt::EditRole).toString(),
                 QStringLiteral("1"));
    }

    // The step window's table is the answer to the practice: out of sight, off the picture
    // and deaf to its keys while the practice is open, back at its step when it closes;
    // opened during a practice, it opens hidden.
    void practiceHidesTheStepTable()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        form_->showStepTable();
        QPointer<StepWindow> steps = form_->stepWindow();
        QVERIFY(QTest::qWaitForWindowExposed(steps));
        steps->showStep(2);
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
        const QString stepTwo = view()->picture().overlay.description;
        QVERIFY(stepTwo.contains(QStringLiteral("Шаг 2")));

        form_->showPractice();
        QPointer<PracticeWindow> practice = form_->practiceWindow();
        QVERIFY(practice && practice->isVisible());
        QVERIFY(!steps->table()->isVisible());
        QVERIFY(!steps->sentence()->isVisible());
        QVERIFY(steps->hiddenNote()->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
        QVERIFY(!view()->picture().overlay.description.contains(QStringLiteral("Шаг")));
        QTest::keyClick(steps, Qt::Key_Right);
        QCOMPARE(steps->currentStep(), 2);

        practice->close();
        QVERIFY(steps->table()->isVisible());
        QVERIFY(!steps->hiddenNote()->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return view()->upToDate(); }));
        QCOMPARE(view()->picture().overlay.description, stepTwo);

        form_->showPractice();
        steps->close();
        form_->showStepTable();
        steps = form_->stepWindow();
        QVERIFY(QTest::qWaitForWindowExposed(steps));
        QVERIFY(!steps->table()->isVisible());
        form_->practiceWindow()->close();
        QVERIFY(steps->table()->isVisible());
    }

    // «Новый вариант» in the practice: a fresh list with one right answer in the edit box,
    // practised at once, and one undo in the box gives the old list back.
    void practiceTakesANewVariant()
    {
        QVERIFY(typeEdgeList(TenEdgeExample));
        form_->showPractice();
        QPointer<PracticeWindow> old = form_->practiceWindow();
        QVERIFY(old);
        old->newVariantButton()->click();
        const QString variant = form_->Memo1->toPlainText();
        QVERIFY(variant != TenEdgeExample && !variant.isEmpty());
        QVERIFY(!old || !old->isVisible()); // closed: the practice is on the new list
        PracticeWindow* fresh = form_->practiceWindow();
        QVERIFY(fresh && fresh->isVisible());
        QVERIFY(!fresh->listChangedBar()->isVisibleTo(fresh));
        QVERIFY(form_->windowTitle().contains(QStringLiteral("вариант")));
        form_->Memo1->undo();
        QCOMPARE(form_->Memo1->toPlainText(), TenEdgeExample);
    }

    void picturesAreSavedAsSvgOrPng_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");

        QTest::newRow("svg") << "graph.svg"
                             << "graph.svg" << QByteArray("<?xml");
        QTest::newRow("png") << "graph.PNG"
                             << "graph.PNG" << QByteArray("\x89PNG");
        QTest::newRow("no extension gives svg") << "graph"
                                                << "graph.svg" << QByteArray("<?xml");
    }

    void picturesAreSavedAsSvgOrPng()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        QVERIFY(typeEdgeList(TenEdgeExample));
        execute();
        prompter_.answers = {dir.filePath(name)};
        menuAction(QStringLiteral("Сохранить рисунок…"))->trigger();
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
        QCOMPARE(prompter_.dialogs.last().patterns, (QStringList{"*.svg", "*.png"}));

        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(start));
        if (start == "<?xml") {
            QVERIFY(bytes.contains("<svg"));
            QVERIFY(bytes.contains("Кратчайший путь: 1 3 6 5 12, стоимость 29"));
        } else {
            QCOMPARE(QImage::fromData(bytes).size(), view()->size() * 2);
        }
    }

    // The report from the picture's menu: a PDF under the name chosen, ".pdf" added.
    void reportIsSavedAsPdf()
    {
        QTemporaryDir dir;
        QVERIFY(typeEdgeList(TenEdgeExample));
        execute();
        prompter_.answers = {dir.filePath("report")};
        menuAction(QStringLiteral("Сохранить отчёт…"))->trigger();
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
        QCOMPARE(prompter_.dialogs.last().patterns, (QStringList{"*.pdf"}));
        QFile file(dir.filePath("report.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    }

    void failedPictureSaveShowsTheErrorBox()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("nowhere/graph.svg");
        prompter_.answers = {path};
        menuAction(QStringLiteral("Сохранить рисунок…"))->trigger();
        QCOMPARE(lastMessage(),
                 "Cannot create file \"" + path + "\". " + qt_error_string(ENOENT) + ".");
    }

    // Sharp when pasted into a document: the bitmap at twice the screen's pixels at least,
    // and the same picture as SVG beside it.
    // A screen reader walks the graph: a child per node and per edge, named, placed where
    // they are drawn, and saying what the walk did with them.
    void nodesAndEdgesAreAccessible()
    {
        QVERIFY(typeEdgeList(lines({"1,2=7;", "1,3=9;", "2,12=5;", "2,2=1;"})));
        execute();
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view());
        QVERIFY(picture);
        QCOMPARE(picture->childCount(), 4 + 4 + 1);
        QStringList names;
        QMap<QString, QAccessibleInterface*> byName;
        for (int i = 0; i < picture->childCount(); ++i) {
            QAccessibleInterface* item = picture->child(i);
            QVERIFY(item && item->isValid());
            QCOMPARE(picture->indexOfChild(item), i);
            QCOMPARE(item->parent(), picture);
            names << item->text(QAccessible::Name);
            byName[names.back()] = item;
            QVERIFY2(picture->rect().contains(item->rect()), qPrintable(names.back()));
        }
        QCOMPARE(names, QStringList({"Узел 1", "Узел 2", "Узел 3", "Узел 12",
                                     "Ветвь 1 → 2, вес 7, строка 1", "Ветвь 1 → 3, вес 9, строка 2",
                                     "Ветвь 2 → 12, вес 5, строка 3",
                                     "Ветвь 2 → 2, вес 1, строка 4", "Команды рисунка"}));
        const QPoint drawn = view()->mapToGlobal(view()->nodeRect(2).center().toPoint());
        QVERIFY((byName["Узел 2"]->rect().center() - drawn).manhattanLength() <= 2);
        QCOMPARE(byName["Ветвь 1 → 2, вес 7, строка 1"]->text(QAccessible::Description),
                 QStringLiteral("пройдена, на кратчайшем пути"));
        QCOMPARE(byName["Ветвь 1 → 3, вес 9, строка 2"]->text(QAccessible::Description), QString());
        QCOMPARE(byName["Узел 3"]->text(QAccessible::Description), QString());
        QCOMPARE(byName["Узел 2"]->text(QAccessible::Description), QStringLiteral("закрашен"));
        QCOMPARE(picture->childAt(byName["Узел 12"]->rect().center().x(),
                                  byName["Узел 12"]->rect().center().y()),
                 byName["Узел 12"]);

        // A shorter list: the children that went are no longer offered.
        QVERIFY(typeEdgeList(lines({"1,12=5;"})));
        QCOMPARE(picture->childCount(), 3 + 1);
        QCOMPARE(picture->child(2)->text(QAccessible::Name),
                 QStringLiteral("Ветвь 1 → 12, вес 5, строка 1"));
        QCOMPARE(picture->child(3)->text(QAccessible::Name), QStringLiteral("Команды рисунка"));
        QVERIFY(!picture->child(4));
    }

    void copyPutsThePictureOnTheClipboard_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<QStringList>("nodes");

        QTest::newRow("nothing typed") << "" << QStringList{"1", "12"};
        QTest::newRow("ten-edge example")
            << TenEdgeExample << QStringList{"1", "2", "3", "4", "5", "6", "12"};
    }

    void copyPutsThePictureOnTheClipboard()
    {
        QFETCH(QString, edges);
        QFETCH(QStringList, nodes);
        QVERIFY(typeEdgeList(edges));
        execute();
        QGuiApplication::clipboard()->clear();
        menuAction(QStringLiteral("Копировать рисунок"))->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);

        const QImage image = qvariant_cast<QImage>(data->imageData());
        QVERIFY(image.devicePixelRatio() >= 2);
        QCOMPARE(image.size(), view()->size() * image.devicePixelRatio());

        const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
        QVERIFY(QSvgRenderer(svg).isValid());
        QStringList texts;
        QXmlStreamReader reader(svg);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
                texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        for (const QString& node : nodes)
            QVERIFY2(texts.contains(node), qPrintable(node));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<GraphViewTest>(argc, argv);
}

#include "graph_view_test.moc"
