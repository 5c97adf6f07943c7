// Graph files through the window: Open puts their lines in the edge list as one edit that
// Undo takes back, the bar under the window says how they were read, a file that cannot
// become an edge list leaves the list alone; «Экспорт» writes files that open again.
#include "form_test.h"
#include "picture/graph_view.h"
#include "ui/Unit1.h"
#include "ui/import_bar.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QValidator>

namespace {

const QString TenEdges = QStringLiteral(
    "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;");
const QString Before = QStringLiteral("1,12=5;");

QString data(const QString& name)
{
    return QStringLiteral(DEYROUTE_FORMATS_DATA "/") + name;
}

} // namespace

class GraphFileTest : public FormTest
{
    Q_OBJECT

public:
    explicit GraphFileTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    std::unique_ptr<QTemporaryDir> dir_;

    ImportBar* bar() const { return form_->findChild<ImportBar*>(); }
    bool barShown() const { return bar()->parentWidget()->isVisible(); }

    void open(const QString& file)
    {
        prompter_.answers = {file};
        form_->N2->trigger();
    }

    QAction* exportItem(const QString& text) const
    {
        for (QAction* item : form_->N1->actions()) {
            if (!item->menu())
                continue;
            for (QAction* format : item->menu()->actions()) {
                if (format->text() == text)
                    return format;
            }
        }
        return nullptr;
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(openWindow());
        form_->Memo1->setPlainText(Before);
    }

    void cleanup()
    {
        form_.reset();
        dir_.reset();
    }

    void eachFormatGivesTheTenEdges_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        QTest::newRow("course-book matrix") << "ten-matrix.csv"
                                            << "узел 7 записан как 12";
        QTest::newRow("matrix with headers in a .txt") << "ten-matrix.txt"
                                                       << "ветви записаны по строкам матрицы";
        QTest::newRow("CSV edge list") << "ten-edges.csv"
                                       << "в порядке строк файла";
        QTest::newRow("DOT") << "ten.dot"
                             << "граф DOT, 10 ветвей";
    }

    void eachFormatGivesTheTenEdges()
    {
        QFETCH(QString, file);
        QFETCH(QString, said);
        open(data(file));
        QCOMPARE(prompter_.messages.size(), 0);
        QCOMPARE(form_->Memo1->toPlainText(), TenEdges);
        QVERIFY(barShown());
        QVERIFY2(bar()->note().contains(said), qPrintable(bar()->note()));
        // One edit: one Undo brings the list back as it was.
        form_->Memo1->undo();
        QCOMPARE(form_->Memo1->toPlainText(), Before);
    }

    // Graphviz gives the edges out of node 1 together: the bar says the order is not the
    // file's, and says nothing where it is.
    void dotOrderIsSaidWhereItIsNotTheFiles_data()
    {
        QTest::addColumn<QByteArray>("dot");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("said");
        QTest::newRow("regrouped") << QByteArray("digraph { 1 -> 3 [label=1]; 3 -> 12 [label=2]; "
                                                 "1 -> 12 [label=3] }")
                                   << "1,3=1;\n1,12=3;\n3,12=2;" << true;
        QTest::newRow("as written") << QByteArray("digraph { 1 -> 3 [label=1]; 1 -> 12 [label=3]; "
                                                  "3 -> 12 [label=2] }")
                                    << "1,3=1;\n1,12=3;\n3,12=2;" << false;
    }

    void dotOrderIsSaidWhereItIsNotTheFiles()
    {
        QFETCH(QByteArray, dot);
        QFETCH(QString, lines);
        QFETCH(bool, said);
        QFile file(dir_->filePath("order.gv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dot);
        file.close();
        open(file.fileName());
        QCOMPARE(form_->Memo1->toPlainText(), lines);
        QCOMPARE(bar()->note().contains("не в порядке строк файла"), said);
    }

    void edgeListFileStillOpensAsText()
    {
        open(data("ten-matrix.csv"));
        open(data("ten.dey"));
        QCOMPARE(form_->Memo1->toPlainText(), TenEdges);
        QVERIFY(!barShown());
    }

    void goalAndZerosChosenInTheBar()
    {
        open(data("circle-matrix.csv"));
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("1,2=0;\n2,1=0;\n2,12=5;"));
        QVERIFY(bar()->note().contains("0 вне диагонали прочитан как ветвь веса 0"));
        bar()->goalBox()->setValue(2);
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("1,12=0;\n12, 1=0;\n12, 3=5;"));
        QVERIFY2(bar()->note().contains("узел 2 записан как 12"), qPrintable(bar()->note()));
        bar()->zeroBox()->setCurrentIndex(1); // 0 is no edge
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("12, 3=5;"));
        form_->Memo1->undo();
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("1,12=0;\n12, 1=0;\n12, 3=5;"));
        // A goal the file has not: said, and the list stays.
        bar()->goalBox()->setValue(9);
        QVERIFY(lastMessage().contains("Узла 9 в файле нет"));
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("1,12=0;\n12, 1=0;\n12, 3=5;"));
    }

    // The bar's choices read the file again only over the lines it wrote: a list typed
    // since is the user's, and an undo back to a reading brings that reading's choices.
    void barBelongsToTheLinesItWrote_data()
    {
        QTest::addColumn<QStringList>("steps"); // after opening circle-matrix.csv
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("choices");
        QTest::addColumn<int>("goal"); // shown in the box; -1 where the box is hidden
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message"); // in the error box, or none

        const QString read = QStringLiteral("1,2=0;\n2,1=0;\n2,12=5;");
        const QString goal2 = QStringLiteral("1,12=0;\n12, 1=0;\n12, 3=5;");
        const QString changed = "Список изменён после открытия файла «circle-matrix.csv»";
        QTest::newRow("retyped: the goal writes nothing over it")
            << QStringList{"type 1,12=5;", "goal 2"} << "1,12=5;" << false << -1 << changed << "";
        QTest::newRow("a character added")
            << QStringList{"add x"} << read + "x" << false << -1 << changed << "";
        QTest::newRow("an edit undone: the bar is the file's again")
            << QStringList{"add x", "undo", "goal 2"} << goal2 << true << 2
            << "узел 2 записан как 12"
            << "";
        QTest::newRow("an earlier reading brought back by undo, its choices with it")
            << QStringList{"goal 2", "undo"} << read << true << 0 << "узел 3 записан как 12"
            << "";
        QTest::newRow("node 1, the start, refused as the goal")
            << QStringList{"goal 1"} << read << true << 0 << "узел 3 записан как 12"
            << "Узел 1 — начало пути: его нельзя сделать целью";
    }

    void barBelongsToTheLinesItWrote()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, lines);
        QFETCH(bool, choices);
        QFETCH(int, goal);
        QFETCH(QString, note);
        QFETCH(QString, message);
        open(data("circle-matrix.csv"));
        for (const QString& step : steps) {
            const QString what = step.section(' ', 0, 0);
            const QString arg = step.section(' ', 1);
            QTextCursor cursor(form_->Memo1->document());
            if (what == "type") {
                cursor.select(QTextCursor::Document);
                cursor.insertText(arg);
            } else if (what == "add") {
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(arg);
            } else if (what == "undo") {
                form_->Memo1->undo();
            } else {
                bar()->goalBox()->setValue(arg.toInt());
            }
        }
        QCOMPARE(form_->Memo1->toPlainText(), lines);
        QVERIFY(barShown());
        QCOMPARE(bar()->choicesOpen(), choices);
        QCOMPARE(bar()->goalBox()->isVisibleTo(bar()), choices);
        if (goal >= 0)
            QCOMPARE(bar()->goalBox()->value(), goal);
        QVERIFY2(bar()->note().contains(note), qPrintable(bar()->note()));
        QVERIFY2(message.isEmpty() ? lastMessage().isEmpty() : lastMessage().contains(message),
                 qPrintable(lastMessage()));
    }

    void goalBoxStepsOverTheStart_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("to");
        QTest::newRow("up from the file's own") << 0 << 1 << 2;
        QTest::newRow("down from 2") << 2 << -1 << 0;
        QTest::newRow("up from 2") << 2 << 1 << 3;
    }

    void goalBoxStepsOverTheStart()
    {
        QFETCH(int, from);
        QFETCH(int, steps);
        QFETCH(int, to);
        open(data("ten-matrix.csv"));
        QSpinBox* box = bar()->goalBox();
        box->setValue(from);
        box->stepBy(steps);
        QCOMPARE(box->value(), to);
        // Typed, «1» alone is no goal either.
        QString typed = QStringLiteral("1");
        int place = 1;
        QCOMPARE(static_cast<QAbstractSpinBox*>(box)->validate(typed, place),
                 QValidator::Intermediate);
    }

    void fileThatCannotBecomeAnEdgeListChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("weight of three digits") << "heavy.csv"
                                                << "Строка 3, столбец 4: вес 150";
        QTest::newRow("DOT Graphviz rejects") << "broken.dot"
                                              << "syntax error in line 3";
    }

    void fileThatCannotBecomeAnEdgeListChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        open(data(file));
        QVERIFY2(lastMessage().contains(message), qPrintable(lastMessage()));
        QCOMPARE(form_->Memo1->toPlainText(), Before);
        QVERIFY(!form_->Memo1->document()->isUndoAvailable() ||
                (form_->Memo1->undo(), form_->Memo1->toPlainText() != Before));
        QVERIFY(!barShown());
    }

    void exportOpensAgain_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("orderSaid");
        QTest::newRow("matrix") << "Матрица весов (CSV)…"
                                << "m.csv" << false;
        QTest::newRow("edge list") << "Список ветвей (CSV)…"
                                   << "e.csv" << false;
        // Graphviz groups 6 → 5 with node 6, named before node 4.
        QTest::newRow("DOT") << "Граф Graphviz (DOT)…"
                             << "g" << true;
    }

    void exportOpensAgain()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(bool, orderSaid);
        form_->Memo1->setPlainText(TenEdges);
        QAction* action = exportItem(item);
        QVERIFY(action);
        prompter_.answers = {dir_->filePath(name)};
        action->trigger();
        QCOMPARE(prompter_.messages.size(), orderSaid ? 1 : 0);
        const QString written = dir_->filePath(name.contains('.') ? name : name + ".dot");
        QVERIFY(QFile::exists(written));
        open(written);
        QStringList lines = form_->Memo1->toPlainText().split('\n');
        QStringList expected = TenEdges.split('\n');
        if (orderSaid) {
            QVERIFY(lines != expected);
            lines.sort();
            expected.sort();
        }
        QCOMPARE(lines, expected);
    }

    void matrixRefusesParallelEdges()
    {
        form_->Memo1->setPlainText(QStringLiteral("1,2=7;\n1,12=1;\n1,2=3;"));
        prompter_.answers = {dir_->filePath("m.csv")};
        exportItem(QStringLiteral("Матрица весов (CSV)…"))->trigger();
        QVERIFY2(lastMessage().contains("Строки 1 и 3: две ветви 1 → 2"),
                 qPrintable(lastMessage()));
        QVERIFY(!QFile::exists(dir_->filePath("m.csv")));
    }

    // The windows beside it may put the window in a corner of the screen: the bar that
    // opens under it then moves it as far as it grew, all of it in sight; a window the user
    // put partly off the screen stays where it was put.
    void barKeepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<int>("corner"); // 0 bottom left, 1 bottom right, 2 partly off
        QTest::newRow("bottom left") << 0;
        QTest::newRow("bottom right") << 1;
        QTest::newRow("partly off the screen") << 2;
    }

    void barKeepsTheWindowOnTheScreen()
    {
        QFETCH(int, corner);
        const QRect screen = form_->screen()->availableGeometry();
        const QSize size = form_->frameGeometry().size();
        const QPoint offset = form_->pos() - form_->frameGeometry().topLeft();
        const QPoint places[] = {
            QPoint(screen.left(), screen.bottom() + 1 - size.height()),
            QPoint(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()),
            QPoint(screen.left() + 40, screen.bottom() + 1 - size.height() / 2)};
        form_->move(places[corner] + offset);
        QTRY_COMPARE(form_->frameGeometry().topLeft(), places[corner]);
        const QRect before = form_->frameGeometry();

        open(data("ten-matrix.csv"));
        QVERIFY(barShown());
        QTRY_VERIFY(form_->frameGeometry().height() > before.height());
        const QRect after = form_->frameGeometry();
        const QString shown = QStringLiteral("%1,%2 %3×%4 on %5×%6")
                                  .arg(after.x())
                                  .arg(after.y())
                                  .arg(after.width())
                                  .arg(after.height())
                                  .arg(screen.width())
                                  .arg(screen.height());
        if (corner == 2) {
            QCOMPARE(after.topLeft(), before.topLeft());
            return;
        }
        QVERIFY2(screen.contains(after), qPrintable(shown));
        QCOMPARE(after.bottom(), before.bottom());
        if (corner == 0)
            QCOMPARE(after.left(), before.left());
        else
            QCOMPARE(after.right(), before.right());

        // Closed, the bar leaves the window where it is.
        bar()->findChild<QToolButton*>()->click();
        QTRY_VERIFY(form_->frameGeometry().height() < after.height());
        QCOMPARE(form_->frameGeometry().topLeft(), after.topLeft());
    }

    void pictureMenuOffersExport()
    {
        bool found = false;
        for (QAction* item : form_->GraphView1->contextMenu()->actions())
            found = found || (item->menu() && item->text() == QStringLiteral("Экспорт"));
        QVERIFY(found);
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<GraphFileTest>(argc, argv);
}

#include "graph_file_test.moc"
