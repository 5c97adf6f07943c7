// The explanations: each line of the edge list marked and explained as the reader reads
// it, and the walk pass by pass in a table of its own.
#include "form_test.h"
#include "ui/edge_list_explainer.h"
#include "picture/graph_view.h"
#include "ui/pass_table.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

namespace {

const QString Bouncing = QStringLiteral("2,1=10;\n1,2=5;\n2,12=1;");

QString nineNodeClimb()
{
    QStringList lines;
    for (int node = 1; node < 9; ++node)
        lines << QStringLiteral("%1,%2=0;").arg(node).arg(node + 1);
    lines << "9,1=1;"
          << "9,12=0;";
    return lines.join('\n');
}

// How a line is drawn, in words a test can compare.
QString marks(const QTextBlock& block)
{
    // An entry is the style, the start and the length within the line: "grey 8+1" is one grey
    // character at position 8, counted from 0. A line drawn plainly gives the empty string.
    QStringList found;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        QString mark;
        // The underline is tested before the colour. A format that matches none of the three
        // leaves the mark empty, so it still shows in the result as " 0+3" and fails the
        // comparison instead of passing unseen.
        if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            mark = "red wave";
        else if (range.format.underlineStyle() == QTextCharFormat::DotLine)
            mark = "dotted grey";
        else if (range.format.foreground().color() == QColor(0x86, 0x8e, 0x96))
            mark = "grey";
        if (range.length > 0)
            found << QStringLiteral("%1 %2+%3").arg(mark).arg(range.start).arg(range.length);
    }
    return found.join(", ");
}

// Twelve nodes with five edges out of node 1: the first passes look at many slots.
QString twelveNodesManySlots()
{
    QStringList lines;
    for (int node = 1; node < 12; ++node)
        lines << QStringLiteral("%1,%2=1;").arg(node).arg(node + 1);
    lines << "1,6=3;"
          << "1,9=7;"
          << "1,11=9;"
          << "1,4=2;"
          << "3,9=4;"
          << "6,12=9;";
    return lines.join('\n');
}

} // namespace

// Runs against a real main window that init() opens afresh for each test and data row and
// cleanup() destroys. Nothing found in the window, such as the explainer or the pass table, may be
// kept from one test to the next, so the helpers look it up at each call.
class ExplainTest : public FormTest
{
    Q_OBJECT

public:
    explicit ExplainTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    EdgeListExplainer* explainer() const { return form_->findChild<EdgeListExplainer*>(); }

    // Opens the table the way a user does, through the picture's menu, with the entry found by its
    // caption. If no entry bears that caption nothing is triggered and passes() stays null, so
    // callers verify passes() or passWindow() before reading cells.
    void openPassTable()
    {
        for (QAction* action : form_->GraphView1->findChild<QMenu*>()->actions()) {
            if (action->text() == QStringLiteral("Ход обхода…"))
                action->trigger();
        }
    }

    PassTableModel* passes() const
    {
        return form_->passWindow() ? form_->passWindow()->model() : nullptr;
    }

    QString cell(int row, int column) const
    {
        return passes()->data(passes()->index(row, column), Qt::DisplayRole).toString();
    }

private slots:
    void init() { QVERIFY(openWindow()); }

    void cleanup() { form_.reset(); }

    void linesAreMarkedAsTheReaderReadsThem_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        QTest::newRow("edge") << "1,2=7;"
                              << "";
        // Eight characters of a line are read. Here positions 0 to 7 hold "10,11=15" and the
        // semicolon at position 8 is left over.
        QTest::newRow("ninth character never read") << "10,11=15;"
                                                    << "grey 8+1";
        QTest::newRow("full stop for the comma: part of an edge") << "1.2=7;"
                                                                  << "dotted grey 0+6";
        // Five spaces push the equals sign to position 8, past the cut, so what is read is no edge
        // and the whole line of 10 characters turns grey.
        QTest::newRow("indented past the cut: no edge") << "     1,2=5"
                                                        << "grey 0+10";
        QTest::newRow("field that is no number") << "10,2=3;"
                                                 << "red wave 2+2";
        // The cut counts characters, not UTF-8 bytes: "жж" fills positions 4 and 5, "а" at 7 is
        // still within the eight, and "бв" at 8 and 9 is grey.
        QTest::newRow("broken weight, Cyrillic before the cut") << "1,2=жж;абв"
                                                                << "red wave 4+2, grey 8+2";
    }

    void linesAreMarkedAsTheReaderReadsThem()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        form_->Memo1->setPlainText(line);
        // The marks are read right after the text is set, with no wait, so they have to be in
        // place when setPlainText returns.
        QCOMPARE(marks(form_->Memo1->document()->firstBlock()), expected);
        QCOMPARE(form_->Memo1->toPlainText(), line);
    }

    void linesAfterTheTwentyFifthAreGrey()
    {
        QStringList lines(26, QStringLiteral("1,2=7;"));
        form_->Memo1->setPlainText(lines.join('\n'));
        const QTextDocument* document = form_->Memo1->document();
        QCOMPARE(marks(document->findBlockByNumber(24)), QString());
        QCOMPARE(marks(document->findBlockByNumber(25)), QStringLiteral("grey 0+6"));

        // A line taken out above moves the 26th up into the list: no longer grey.
        QTextCursor cursor(document->firstBlock());
        // For the first block the selection holds the text without a line break. The extra step to
        // the next character adds the break; without it an empty line would stay and the lines
        // below would not move up.
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        QCOMPARE(marks(document->findBlockByNumber(24)), QString());
    }

    void explanationsInWords()
    {
        // The 23 empty lines between hold the places, so that the well-formed edge at index 25 is
        // the 26th line and is refused for its position alone.
        QStringList lines(26, QString());
        lines[0] = "1,2=7;";
        lines[1] = "10,2=3;";
        lines[25] = "1,12=5;";
        form_->Memo1->setPlainText(lines.join('\n'));
        QCOMPARE(explainer()->explanation(0), QStringLiteral("Ветвь 1 → 2, вес 7"));
        QVERIFY(explainer()->explanation(1).contains(
            QStringLiteral("',2' is not a valid integer value")));
        QCOMPARE(explainer()->explanation(25),
                 QStringLiteral("Строки после 25-й не участвуют в расчёте"));
    }

    void toolTipOverALineExplainsIt()
    {
        form_->Memo1->setPlainText("1,2=7;\n10,11=15;");
        QWidget* viewport = form_->Memo1->viewport();
        QTextCursor second(form_->Memo1->document()->findBlockByNumber(1));
        // cursorRect is in viewport coordinates, so the help event goes to the viewport, not to
        // the editor. A few pixels to the right of the cursor bar put the point over the first
        // character of the line.
        const QPoint over = form_->Memo1->cursorRect(second).center() + QPoint(4, 0);
        QHelpEvent help(QEvent::ToolTip, over, viewport->mapToGlobal(over));
        QCoreApplication::sendEvent(viewport, &help);
        QTRY_COMPARE(QToolTip::text(),
                     QStringLiteral("Ветвь 10 → 11, вес 15. Знаки после 8-го не читаются"));
    }

    void arrowKeysExplainTheLineReached()
    {
        form_->Memo1->setPlainText("1,2=7;\n1.2=7;");
        form_->Memo1->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->Memo1->moveCursor(QTextCursor::Start);
        QTest::keyClick(form_->Memo1, Qt::Key_Down);
        QTRY_VERIFY(QToolTip::text().startsWith(QStringLiteral("Неполная ветвь")));
    }

    void passTableListsEveryPass_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastRow");

        // The walk goes 1→2→3→4→5→12 with the sums 7, 17, 28, 34 and 43: five passes, and no
        // closing row since it arrives.
        QTest::newRow("ten-edge example")
            << "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;"
            << 5 << "5 | 5 (34) | стр. 9: 5→12 = 43 < 10000 | стр. 9 (5→12) | 12 | 43";
        QTest::newRow("bouncing") << Bouncing << 1334
                                  << "1334 | 2 (9995) | стр. 1: 2→1 = 10005 ≥ 10000; стр. 3: "
                                     "2→12 = 9996 < 10000 | стр. 3 (2→12) | 12 | 9996";
        QTest::newRow("ninety thousand passes") << nineNodeClimb() << 90000 << "";
        // Two passes go round the circle and the closing row makes three. The walk must be cut
        // short here, as the sums stay 0 and no limit would ever stop it.
        QTest::newRow("zero cycle never ends")
            << "1,2=0;\n2,1=0;\n2,12=5;" << 3
            << "Итог | Обход не доходит до узла 12: он ходит по кругу 1 → 2 → 1 (сумма весов 0). "
               "Расстояния за круг не растут, и обход никогда не закончится |  |  |  | ";
        QTest::newRow("stops outside the graph")
            << "1,2=1;\n2,13=1;" << 2
            << "Итог | Строка 2: узел 13 вне диапазона от 1 до 12 |  |  |  | ";
        QTest::newRow("empty list never ends")
            << "" << 2
            << "Итог | Узел 12 недостижим из узла 1: ни один путь из узла 1 к нему не ведёт. "
               "Обход останавливается в узле 1: из него не выходит ни одной ветви. Следующие "
               "проходы тоже не берут ни одной ветви: расстояние узла 1 от них не уменьшается | "
               " |  |  | ";
    }

    void passTableListsEveryPass()
    {
        QFETCH(QString, edges);
        QFETCH(int, rows);
        QFETCH(QString, lastRow);
        form_->Memo1->setPlainText(edges);
        openPassTable();
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
        QVERIFY(passes());
        QCOMPARE(passes()->rowCount(), rows);
        if (!lastRow.isEmpty()) {
            QStringList cells;
            // Cells are joined in column order. A closing row fills the first two cells and leaves
            // the others empty, which gives the run of bare separators in the expected text.
            for (int column = 0; column < PassTableModel::ColumnCount; ++column)
                cells << cell(rows - 1, column);
            QCOMPARE(cells.join(" | "), lastRow);
        }
        // A real table to screen readers.
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(form_->passWindow()->table());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), rows);
    }

    // The pass the walk stops in is shown up to the line it stops at.
    void stoppingPassIsShown()
    {
        form_->Memo1->setPlainText("1,2=1;\n1,3=1;\n2,13=1;");
        openPassTable();
        QVERIFY(passes());
        QCOMPARE(cell(0, PassTableModel::Examined),
                 QStringLiteral("стр. 1: 1→2 = 1 < 10000; стр. 3 из узла 2: узел вне графа, обход "
                                "остановился"));
        QCOMPARE(cell(0, PassTableModel::Taken), QStringLiteral("стр. 1 (1→2)"));
    }

    void toolTipsWrapAndSayAllOfTheExplanation_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<int>("line");

        QTest::newRow("weight losing to a source below") << "1,2=zz\na,2=7;" << 0;
        QTest::newRow("source without a target") << "3,5" << 0;
        QTest::newRow("target outside the graph") << "1,13=5;" << 0;
        QTest::newRow("no edge, cut") << "     1,2=5" << 0;
        QTest::newRow("field text with a space") << "1,12=5 \n1,2=7;" << 0;
    }

    void toolTipsWrapAndSayAllOfTheExplanation()
    {
        QFETCH(QString, edges);
        QFETCH(int, line);
        form_->Memo1->setPlainText(edges);
        QWidget* viewport = form_->Memo1->viewport();
        QTextCursor at(form_->Memo1->document()->findBlockByNumber(line));
        const QPoint over = form_->Memo1->cursorRect(at).center() + QPoint(2, 0);
        QHelpEvent help(QEvent::ToolTip, over, viewport->mapToGlobal(over));
        QCoreApplication::sendEvent(viewport, &help);
        const QString explanation = explainer()->explanation(line);
        QTRY_VERIFY(!QToolTip::text().isEmpty());
        const QString tip = QToolTip::text();
        // A shorter explanation would fit on one row and prove nothing about wrapping.
        QVERIFY2(explanation.size() > 60, qPrintable(explanation));
        QVERIFY(tip.contains('\n'));
        // Turning the breaks back into spaces must give the explanation exactly: wrapping may
        // replace a space by a break but not drop, add or split anything.
        QCOMPARE(QString(tip).replace('\n', ' '), explanation);
        for (const QString& row : tip.split('\n'))
            QVERIFY2(row.size() <= 60, qPrintable(row));
    }

    // Line 1's weight is read after line 2's source, which fails first.
    void toolTipNamesTheErrorExecuteMeetsFirst()
    {
        form_->Memo1->setPlainText("1,2=zz\na,2=7;");
        QVERIFY(!explainer()->explanation(0).contains(QStringLiteral("с этой ошибкой")));
        QVERIFY(explainer()->explanation(0).contains(
            QStringLiteral("строки 2 ('a' is not a valid integer value)")));
        QVERIFY(explainer()->explanation(1).endsWith(
            QStringLiteral("«Выполнить» остановится с этой ошибкой")));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(lastMessage(), QStringLiteral("'a' is not a valid integer value."));
    }

    void passWindowGoesBesideTheMainWindow()
    {
        // The offscreen screen is 800 pixels square: room below the window, not beside it.
        form_->move(0, 0);
        form_->Memo1->setPlainText(Bouncing);
        openPassTable();
        PassWindow* window = form_->passWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = form_->screen()->availableGeometry();
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        // Frames are compared, not client areas, so title bars and borders may not overlap either.
        QVERIFY2(!window->frameGeometry().intersects(form_->frameGeometry()),
                 qPrintable(text(window->frameGeometry()) + " over " +
                            text(form_->frameGeometry()) + " on " + text(available)));
        QVERIFY(available.contains(window->frameGeometry()));
        QVERIFY(window->frameGeometry().top() > form_->frameGeometry().bottom());
    }

    // The picture shows pass 1 as soon as the table opens; Down goes on to pass 2.
    void firstPassIsSelectedOnOpening()
    {
        form_->Memo1->setPlainText(Bouncing);
        openPassTable();
        QVERIFY(form_->passWindow());
        QTableView* table = form_->passWindow()->table();
        QCOMPARE(table->currentIndex().row(), 0);
        QVERIFY(table->selectionModel()->isRowSelected(0, {}));
        QVERIFY(form_->GraphView1->showsPass());
        QTRY_VERIFY(
            form_->GraphView1->accessibleDescription().contains(QStringLiteral("Проход 1:")));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
        QVERIFY(form_->GraphView1->accessibleDescription().contains(QStringLiteral("Проход 2:")));
    }

    // A selected row makes every heading bold: each still fits its column.
    void headingsFitInBold()
    {
        form_->Memo1->setPlainText(Bouncing);
        openPassTable();
        QVERIFY(form_->passWindow());
        QTableView* table = form_->passWindow()->table();
        QHeaderView* header = table->horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < PassTableModel::ColumnCount; ++column) {
            const QString title =
                passes()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(table->columnWidth(column) >=
                         QFontMetrics(bold).horizontalAdvance(title) + 2 * margin,
                     qPrintable(title));
        }
    }

    // Every column as wide as its widest cell, the slots examined above all: scrolling
    // across shows each row whole.
    void columnsFitTheirContents_data()
    {
        QTest::addColumn<QString>("edges");

        QTest::newRow("many slots out of node 1") << twelveNodesManySlots();
        QTest::newRow("1333 passes, the last with the widest sums") << Bouncing;
        QTest::newRow("a climb that never arrives") << nineNodeClimb();
    }

    void columnsFitTheirContents()
    {
        QFETCH(QString, edges);
        form_->Memo1->setPlainText(edges);
        openPassTable();
        QVERIFY(form_->passWindow());
        QVERIFY(QTest::qWaitForWindowExposed(form_->passWindow()));
        QTableView* table = form_->passWindow()->table();
        // Qt's own measure of a column's contents, public from the item view.
        const QAbstractItemView* view = table;
        for (int column = 0; column < PassTableModel::ColumnCount; ++column) {
            const QString title =
                passes()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(view->sizeHintForColumn(column) <= table->columnWidth(column),
                     qPrintable(title));
        }
        // Qt's column hint measures a limited number of rows, so the last pass is measured on its
        // own: with Bouncing that is row 1333, counted from 0, which holds the five-digit sum
        // 10005. A closing row is no pass and is stepped over.
        const int last = passes()->rowCount() - 1 - (passes()->hasClosingRow() ? 1 : 0);
        const QModelIndex widest = passes()->index(last, PassTableModel::Examined);
        QVERIFY(table->sizeHintForIndex(widest).width() <=
                table->columnWidth(PassTableModel::Examined));
    }

    // A row too long for its column is whole in its tool tip, a slot a line.
    void examinedSlotsWholeInTheToolTip()
    {
        form_->Memo1->setPlainText(Bouncing);
        openPassTable();
        QVERIFY(passes());
        const int last = passes()->rowCount() - 1;
        const QString tip =
            passes()
                ->data(passes()->index(last, PassTableModel::Examined), Qt::ToolTipRole)
                .toString();
        QCOMPARE(tip, QStringLiteral("стр. 1: 2→1 = 10005 ≥ 10000;\nстр. 3: 2→12 = 9996 < 10000"));
    }

    void selectingAPassShowsItOnThePicture()
    {
        form_->Memo1->setPlainText(Bouncing);
        QTest::mouseDClick(form_->GraphView1, Qt::LeftButton);
        QVERIFY(form_->passWindow());
        QTableView* table = form_->passWindow()->table();
        // Row 2 is pass 3. The sums so far are 5 and 15, and the edge 1→2 adds 5, hence Best 20.
        table->selectRow(2);
        QVERIFY(form_->GraphView1->showsPass());
        QTRY_VERIFY(form_->GraphView1->accessibleDescription().contains(
            QStringLiteral("Проход 3: из узла 1 в узел 2, Best 20")));

        form_->passWindow()->close();
        QVERIFY(!form_->GraphView1->showsPass());
    }

    void changingTheEdgeListClosesThePassTable()
    {
        form_->Memo1->setPlainText(Bouncing);
        openPassTable();
        QVERIFY(form_->passWindow());
        form_->passWindow()->table()->selectRow(0);
        // The new edge starts at node 3, which this walk never visits: the table closes on the
        // change of text, whether or not the passes would differ.
        form_->Memo1->appendPlainText("3,4=1;");
        QTRY_VERIFY(!form_->passWindow());
        QVERIFY(!form_->GraphView1->showsPass());
    }

    void unreadableFieldStopsThePassTableAsItStopsExecute()
    {
        form_->Memo1->setPlainText("10,2=3;");
        openPassTable();
        QCOMPARE(lastMessage(), QStringLiteral("',2' is not a valid integer value."));
        QVERIFY(!form_->passWindow());
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<ExplainTest>(argc, argv);
}

#include "explain_test.moc"
