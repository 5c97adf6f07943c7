// The main window and the pass window in English, and the language switched while they
// are open: every text follows at once and comes back to the very Russian it was.
#include "form_test.h"
#include "picture/graph_view.h"
#include "platform/language.h"
#include "route/route.h"
#include "ui/edge_list_explainer.h"
#include "ui/import_bar.h"
#include "ui/pass_table.h"
#include "ui/picture_window.h"
#include "ui/step_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <functional>

using platform::Language;

namespace {

const QString TenEdges = QStringLiteral(
    "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;");

// Switches as the menu does, and delivers what Qt posts to the windows.
void speak(Language language)
{
    platform::UseLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

bool cyrillic(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(letters);
}

// One text a person sees or hears, and where it is.
struct Shown
{
    QString where;
    QString text;
};

QString nameOf(const QObject& object)
{
    QString name = QString::fromLatin1(object.metaObject()->className());
    if (!object.objectName().isEmpty())
        name += u'#' + object.objectName();
    return name;
}

void addModel(QList<Shown>& shown, const QString& where, const QAbstractItemModel& model,
              const QModelIndex& root)
{
    const int roles[] = {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole};
    for (int column = 0; column < model.columnCount(root); ++column) {
        for (const int role : roles)
            shown.append({where + QStringLiteral(" heading %1").arg(column),
                          model.headerData(column, Qt::Horizontal, role).toString()});
    }
    for (int row = 0; row < model.rowCount(root); ++row) {
        for (const int role : roles)
            shown.append({where + QStringLiteral(" row heading %1").arg(row),
                          model.headerData(row, Qt::Vertical, role).toString()});
        for (int column = 0; column < model.columnCount(root); ++column) {
            for (const int role : roles)
                shown.append({where + QStringLiteral(" cell %1,%2").arg(row).arg(column),
                              model.index(row, column, root).data(role).toString()});
        }
    }
}

// Every text of a window and all its children: titles, texts, tool tips, what a screen
// reader says, its actions' words, the headings and cells of its views.
QList<Shown> shownTexts(const QWidget& window)
{
    QList<Shown> shown;
    QList<const QObject*> objects{&window};
    for (const QObject* child : window.findChildren<QObject*>())
        objects.append(child);
    for (const QObject* object : objects) {
        const QString where = nameOf(*object);
        if (const auto* widget = qobject_cast<const QWidget*>(object)) {
            shown.append({where + " title", widget->windowTitle()});
            shown.append({where + " tool tip", widget->toolTip()});
            shown.append({where + " name", widget->accessibleName()});
            shown.append({where + " description", widget->accessibleDescription()});
        }
        if (const auto* label = qobject_cast<const QLabel*>(object))
            shown.append({where + " text", label->text()});
        if (const auto* button = qobject_cast<const QAbstractButton*>(object))
            shown.append({where + " text", button->text()});
        if (const auto* menu = qobject_cast<const QMenu*>(object))
            shown.append({where + " menu title", menu->title()});
        if (const auto* box = qobject_cast<const QComboBox*>(object)) {
            for (int i = 0; i < box->count(); ++i)
                shown.append({where + QStringLiteral(" item %1").arg(i), box->itemText(i)});
        }
        if (const auto* spin = qobject_cast<const QSpinBox*>(object))
            shown.append({where + " special value", spin->specialValueText()});
        if (const auto* action = qobject_cast<const QAction*>(object)) {
            shown.append({where + " action", action->text()});
            shown.append({where + " action tip", action->toolTip()});
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(object)) {
            if (view->model())
                addModel(shown, where, *view->model(), view->rootIndex());
        }
    }
    return shown;
}

QStringList textsOf(const QList<Shown>& shown)
{
    QStringList texts;
    for (const Shown& one : shown)
        texts << one.where + ": " + one.text;
    return texts;
}

} // namespace

class WindowLanguageTest : public FormTest
{
    Q_OBJECT

public:
    explicit WindowLanguageTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    void execute(const QString& edgeList)
    {
        form_->Memo1->setPlainText(edgeList);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY2(prompter_.messages.isEmpty(), qPrintable(lastMessage()));
    }

    PassWindow* openPassWindow()
    {
        form_->showPassTable();
        PassWindow* window = form_->passWindow();
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    QStringList fileMenu() const
    {
        QStringList items;
        for (const QAction* action : form_->N1->actions())
            items << action->text();
        return items;
    }

    static QString heading(const PassWindow& window, int column)
    {
        return window.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    static QString row(const PassWindow& window, int row)
    {
        QStringList cells;
        for (int column = 0; column < PassTableModel::ColumnCount; ++column)
            cells << window.model()->index(row, column).data().toString();
        return cells.join(QStringLiteral(" | "));
    }

    // The texts the window is made of, each in both languages: what the English test and
    // the switching test read.
    struct Text
    {
        const char* name;
        std::function<QString()> read;
        QString russian;
        QString english;
    };

    QList<Text> windowTexts(const PassWindow* pass) const
    {
        TForm1* form = form_.get();
        QList<Text> texts = {
            {"caption", [form] { return form->windowTitle(); }, "Алгоритм Дейкстры",
             "Dijkstra's Algorithm"},
            {"Execute", [form] { return form->Button1->text(); }, "Выполнить", "Execute"},
            {"Clear", [form] { return form->Button2->text(); }, "Очистить", "Clear"},
            {"path title", [form] { return form->Label2->text(); }, "Минимальный путь",
             "Minimum path"},
            {"cost", [form] { return form->Label1->text(); }, "Минимальная стоимость: 20",
             "Minimum cost: 20"},
            {"edge list's name", [form] { return form->Memo1->accessibleName(); }, "Список ветвей",
             "Edge list"},
            {"edge list's description", [form] { return form->Memo1->accessibleDescription(); },
             "Одна ветвь в строке, например 1,2=7;", "One edge per line, for example 1,2=7;"},
            {"path box's name", [form] { return form->Memo2->accessibleName(); },
             "Минимальный путь", "Minimum path"},
            {"File", [form] { return form->N1->title(); }, "Файл", "File"},
            {"File's items", [this] { return fileMenu().join(u'/'); },
             "Открыть/Сохранить/Экспорт//Выход", "Open/Save/Export//Exit"},
            {"Help", [form] { return form->N6->title(); }, "Помощь", "Help"},
            {"About", [form] { return form->N7->text(); }, "О авторе", "About the author"},
        };
        if (pass) {
            texts += {
                {"pass window", [pass] { return pass->windowTitle(); }, "Ход обхода",
                 "The walk pass by pass"},
                {"pass table's name", [pass] { return pass->table()->accessibleName(); },
                 "Ход обхода", "The walk pass by pass"},
                {"summary", [pass] { return pass->findChild<QLabel*>()->text(); },
                 "Узел 12 достигнут: путь 1 2 3 12, стоимость 20",
                 "Node 12 reached: path 1 2 3 12, cost 20"},
                {"headings",
                 [pass] {
                     QStringList headings;
                     for (int column = 0; column < PassTableModel::ColumnCount; ++column)
                         headings << heading(*pass, column);
                     return headings.join(QStringLiteral(" | "));
                 },
                 "Проход | Начало: узел (расстояние) | Просмотренные ветви: сумма против "
                 "лучшей | Взяты | Конец | Лучшая сумма",
                 "Pass | Start: node (distance) | Edges examined: sum against Best | Taken | "
                 "End | Best"},
                {"first row", [pass] { return row(*pass, 0); },
                 "1 | 1 (0) | стр. 1: 1→2 = 7 < 10000; стр. 4: 2→3 = 10 ≥ 7 | стр. 1 (1→2) | 2 | 7",
                 "1 | 1 (0) | line 1: 1→2 = 7 < 10000; line 4: 2→3 = 10 ≥ 7 | line 1 (1→2) | 2 | "
                 "7"},
            };
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Nothing kept from an earlier run: the window starts Russian, as the system's C
        // locale has it.
        QSettings().remove(QStringLiteral("language"));
        speak(Language::Russian);
    }

    void init() { QVERIFY(openWindow()); }

    void cleanup()
    {
        form_.reset();
        QSettings().remove(QStringLiteral("language"));
        speak(Language::Russian);
    }

    // Made in English: every text of the window and the pass window is the English one.
    void windowMadeInEnglish()
    {
        form_.reset();
        speak(Language::English);
        QVERIFY(openWindow());
        execute(QStringLiteral("1,2=7;\n1,3=9;\n1,12=30;\n2,3=3;\n3,12=10;"));
        const PassWindow* pass = openPassWindow();
        QVERIFY(pass);
        for (const Text& text : windowTexts(pass))
            QCOMPARE(text.read(), text.english);
        QCOMPARE(form_->languageMenu()->title(), QStringLiteral("Язык / Language"));
        QVERIFY(form_->languageAction(Language::English)->isChecked());
        // «Export» in the picture's menu too, after the picture's own commands, before the
        // report's, whatever the language they are named in.
        const QList<QAction*> items = form_->GraphView1->contextMenu()->actions();
        const qsizetype report = items.indexOf(form_->GraphView1->reportAction());
        QVERIFY(report >= 2);
        QVERIFY(items[report - 1]->isSeparator());
        QVERIFY(items[report - 2]->menu());
        QCOMPARE(items[report - 2]->text(), QStringLiteral("Export"));
        QVERIFY(!form_->languageAction(Language::Russian)->isChecked());

        // The questions and boxes the window asks.
        form_->N7->trigger();
        QCOMPARE(lastMessage(),
                 QStringLiteral("Program written by the student Talverov, group LAs-000"));
        QCOMPARE(prompter_.messages.last().caption, QStringLiteral("Dijkstra's Algorithm"));
        form_->Memo1->setPlainText(QStringLiteral("1,12=5;"));
        form_->close();
        QCOMPARE(prompter_.saveQuestions.size(), 1);
        QCOMPARE(prompter_.saveQuestions.first().text,
                 QStringLiteral("Save the changes to the list?"));
        QCOMPARE(prompter_.saveQuestions.first().caption, QStringLiteral("Dijkstra's Algorithm"));
        form_->N3->trigger();
        QCOMPARE(prompter_.dialogs.last().filterName, QStringLiteral("Edges and paths *.dey"));
        form_->newVariant(482913);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Dijkstra's Algorithm — variant 482913"));
    }

    // Switched with a result, a variant's caption and the pass table open: each text is
    // English at once, and Russian again byte for byte.
    void switchingFollowsAtOnce()
    {
        execute(QStringLiteral("1,2=7;\n1,3=9;\n1,12=30;\n2,3=3;\n3,12=10;"));
        PassWindow* pass = openPassWindow();
        QVERIFY(pass);
        const QList<Text> texts = windowTexts(pass);
        for (const Text& text : texts)
            QCOMPARE(text.read(), text.russian);
        const QStringList russian = textsOf(shownTexts(*form_)) + textsOf(shownTexts(*pass));
        const QSize size = form_->size();

        speak(Language::English);
        for (const Text& text : texts)
            QCOMPARE(text.read(), text.english);
        QVERIFY(form_->languageAction(Language::English)->isChecked());
        QCOMPARE(form_->size(), size);
        QCOMPARE(form_->centralWidget()->size(), QSize(527, 433));

        speak(Language::Russian);
        QCOMPARE(textsOf(shownTexts(*form_)) + textsOf(shownTexts(*pass)), russian);
        QVERIFY(form_->languageAction(Language::Russian)->isChecked());
        QCOMPARE(form_->size(), size);
    }

    // The tables' views are told to read their headings and cells anew: the pass table's
    // and the step table's, which the step window shows.
    void tablesTellTheirViews()
    {
        form_->Memo1->setPlainText(TenEdges);
        PassWindow* pass = openPassWindow();
        form_->showStepTable();
        QVERIFY(pass && form_->stepWindow());
        const StepTableModel* steps = form_->stepWindow()->model();
        QSignalSpy passHeadings(pass->model(), &QAbstractItemModel::headerDataChanged);
        QSignalSpy passCells(pass->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy stepHeadings(steps, &QAbstractItemModel::headerDataChanged);
        QSignalSpy stepCells(steps, &QAbstractItemModel::dataChanged);

        speak(Language::English);
        QVERIFY(!passHeadings.isEmpty() && !passCells.isEmpty());
        QVERIFY(!stepHeadings.isEmpty() && !stepCells.isEmpty());
        const QModelIndex all = passCells.last().at(1).toModelIndex();
        QCOMPARE(all, pass->model()->index(pass->model()->rowCount() - 1,
                                           PassTableModel::ColumnCount - 1));
        QCOMPARE(steps->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Node 1"));
        const QString first = steps->index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(first.endsWith(QStringLiteral(", permanent label")), qPrintable(first));

        speak(Language::Russian);
        QCOMPARE(steps->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Узел 1"));
        QVERIFY(steps->index(0, 0)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(QStringLiteral(", постоянная метка")));
    }

    // Each kind of sentence of the pass table, in English with its numbers.
    void passTableSaysEachSentence_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("english");

        QTest::newRow("a slot taken and one not")
            << "1,2=7;\n1,3=9;\n2,12=5;" << 0 << int(PassTableModel::Examined)
            << "line 1: 1→2 = 7 < 10000; line 3: 2→12 = 12 ≥ 7";
        QTest::newRow("the slots taken")
            << "1,2=7;\n2,3=-1;\n3,12=-1;" << 0 << int(PassTableModel::Taken)
            << "line 1 (1→2), line 2 (2→3), line 3 (3→12)";
        QTest::newRow("a stop outside the graph")
            << "1,2=1;\n1,3=1;\n2,13=1;" << 0 << int(PassTableModel::Examined)
            << "line 1: 1→2 = 1 < 10000; line 3 from node 2: a node outside the graph, the walk "
               "stopped";
        QTest::newRow("no edge out of the node")
            << "1,2=1;\n3,12=1;" << 1 << int(PassTableModel::Examined) << "no edge out of node 2";
        QTest::newRow("the start and its distance")
            << "1,2=7;\n2,12=5;" << 1 << int(PassTableModel::Start) << "2 (7)";
    }

    void passTableSaysEachSentence()
    {
        QFETCH(QString, edges);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, english);
        form_->Memo1->setPlainText(edges);
        PassWindow* pass = openPassWindow();
        QVERIFY(pass);
        const QString russian = pass->model()->index(row, column).data().toString();
        speak(Language::English);
        QCOMPARE(pass->model()->index(row, column).data().toString(), english);
        speak(Language::Russian);
        QCOMPARE(pass->model()->index(row, column).data().toString(), russian);
    }

    // The bar counts the edges it read in the language's forms.
    void importBarCountsEdges_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        QTest::newRow("one") << 1 << "1 ветвь"
                             << "1 edge";
        QTest::newRow("two") << 2 << "2 ветви"
                             << "2 edges";
        QTest::newRow("five") << 5 << "5 ветвей"
                              << "5 edges";
        QTest::newRow("eleven") << 11 << "11 ветвей"
                                << "11 edges";
        QTest::newRow("twenty-one") << 21 << "21 ветвь"
                                    << "21 edges";
    }

    void importBarCountsEdges()
    {
        QFETCH(int, edges);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("edges.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("from;to;weight\n");
        for (int i = 0; i < edges; ++i)
            file.write(QByteArray::number(1 + i % 11) + ";12;" + QByteArray::number(i + 1) + '\n');
        file.close();
        form_->openEdgeListFile(file.fileName());
        ImportBar* bar = form_->findChild<ImportBar*>();
        QVERIFY(bar);
        QVERIFY2(bar->note().contains(", " + russian), qPrintable(bar->note()));
        speak(Language::English);
        QVERIFY2(bar->note().contains(", " + english), qPrintable(bar->note()));
        speak(Language::Russian);
        QVERIFY2(bar->note().contains(", " + russian), qPrintable(bar->note()));
    }

    // The large picture's own words: its caption and the full screen command.
    void pictureWindowFollows()
    {
        form_->showPictureWindow();
        PictureWindow* window = form_->pictureWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Алгоритм Дейкстры — рисунок"));
        QCOMPARE(window->fullScreenAction()->text(), QStringLiteral("Во весь экран"));
        speak(Language::English);
        QCOMPARE(window->windowTitle(), QStringLiteral("Dijkstra's Algorithm — picture"));
        QCOMPARE(window->fullScreenAction()->text(), QStringLiteral("Full screen"));
        speak(Language::Russian);
        QCOMPARE(window->windowTitle(), QStringLiteral("Алгоритм Дейкстры — рисунок"));
        QCOMPARE(window->fullScreenAction()->text(), QStringLiteral("Во весь экран"));
    }

    // A line's explanation in sight is said again where it stands.
    void lineExplanationInSightFollows()
    {
        form_->Memo1->setPlainText(QStringLiteral("1,2=7;\n1,12=ж;"));
        form_->Memo1->setFocus();
        QTRY_VERIFY(form_->Memo1->hasFocus());
        QTest::keyClick(form_->Memo1, Qt::Key_Down);
        QTRY_VERIFY(QToolTip::isVisible());
        const EdgeListExplainer* explainer = form_->findChild<EdgeListExplainer*>();
        QVERIFY(explainer);
        QCOMPARE(QToolTip::text(), EdgeListExplainer::wrapped(explainer->explanation(1)));
        const QString russian = QToolTip::text();

        speak(Language::English);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), EdgeListExplainer::wrapped(explainer->explanation(1)));
        speak(Language::Russian);
        QCOMPARE(QToolTip::text(), russian);
        QToolTip::hideText();
    }

    // The caption of a variant, and the cost label Clear leaves, follow too.
    void captionAndCostKeptThroughClearFollow()
    {
        execute(QStringLiteral("1,12=4;"));
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        form_->newVariant(123456);
        speak(Language::English);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Dijkstra's Algorithm — variant 123456"));
        QCOMPARE(form_->Label1->text(), QStringLiteral("Minimum cost: 4"));
        QVERIFY(form_->Label1->width() >= form_->Label1->sizeHint().width());
        QCOMPARE(form_->Memo2->toPlainText(), QString());
        speak(Language::Russian);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Алгоритм Дейкстры — вариант 123456"));
        QCOMPARE(form_->Label1->text(), QStringLiteral("Минимальная стоимость: 4"));
    }

    // A walk that never arrives says why in the pass window's closing row and summary:
    // switched, they say it as a walk made in the new language does.
    void verdictSaidAgain()
    {
        const QString never = QStringLiteral("1,2=1;\n2,1=1;\n2,12=5;");
        form_->Memo1->setPlainText(never);
        PassWindow* pass = openPassWindow();
        QVERIFY(pass);
        QVERIFY(pass->model()->hasClosingRow());
        const int last = pass->model()->rowCount() - 1;
        const QString russian = row(*pass, last);
        QCOMPARE(pass->model()->index(last, 0).data().toString(), QStringLiteral("Итог"));

        speak(Language::English);
        QCOMPARE(pass->model()->index(last, 0).data().toString(), QStringLiteral("Outcome"));
        std::vector<std::string> lines;
        for (const QString& line : never.split(u'\n'))
            lines.push_back(line.toStdString());
        const QString english =
            PassVerdictText(route::WalkTrace(route::ReadEdgeList(lines)).verdict());
        QCOMPARE(pass->model()->index(last, PassTableModel::Start).data().toString(), english);
        QCOMPARE(pass->findChild<QLabel*>()->text(), english);

        speak(Language::Russian);
        QCOMPARE(row(*pass, last), russian);
    }

    // The menu: both languages named in their own, the one spoken checked; a choice is
    // spoken at once and kept for the next start.
    void languageMenuSwitchesAndRemembers()
    {
        QMenu* menu = form_->languageMenu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Язык / Language"));
        QCOMPARE(menu->actions(), (QList<QAction*>{form_->languageAction(Language::Russian),
                                                   form_->languageAction(Language::English)}));
        QAction* russian = form_->languageAction(Language::Russian);
        QAction* english = form_->languageAction(Language::English);
        QCOMPARE(russian->text(), QStringLiteral("Русский"));
        QCOMPARE(english->text(), QStringLiteral("English"));
        QVERIFY(russian->isCheckable() && english->isCheckable());
        QVERIFY(russian->isChecked() && !english->isChecked());

        english->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(platform::CurrentLanguage(), Language::English);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QCOMPARE(platform::PreferredLanguage(), Language::English);
        QCOMPARE(form_->Button1->text(), QStringLiteral("Execute"));
        QVERIFY(english->isChecked() && !russian->isChecked());
        QCOMPARE(menu->title(), QStringLiteral("Язык / Language"));
        QCOMPARE(russian->text(), QStringLiteral("Русский"));

        russian->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(platform::CurrentLanguage(), Language::Russian);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("ru"));
        QCOMPARE(form_->Button1->text(), QStringLiteral("Выполнить"));
        QVERIFY(russian->isChecked() && !english->isChecked());
    }

    // The bar under a graph file read: its words and how it read the file.
    void importBarFollows()
    {
        form_->openEdgeListFile(QStringLiteral(DEYROUTE_FORMATS_DATA "/ten-matrix.csv"));
        ImportBar* bar = form_->findChild<ImportBar*>();
        QVERIFY(bar);
        const QString russian = bar->note();
        QVERIFY2(russian.startsWith(QStringLiteral("«ten-matrix.csv»: ")), qPrintable(russian));
        QVERIFY2(russian.contains(QStringLiteral(", 10 ветвей")), qPrintable(russian));
        QCOMPARE(bar->zeroBox()->itemText(2), QStringLiteral("ветвь веса 0"));

        speak(Language::English);
        QVERIFY2(bar->note().startsWith(QStringLiteral("“ten-matrix.csv”: ")),
                 qPrintable(bar->note()));
        QVERIFY2(bar->note().contains(QStringLiteral(", 10 edges")), qPrintable(bar->note()));
        QCOMPARE(bar->goalBox()->specialValueText(), QStringLiteral("last"));
        QCOMPARE(bar->zeroBox()->itemText(0), QStringLiteral("judge by the file"));
        QCOMPARE(bar->zeroBox()->itemText(2), QStringLiteral("edge of weight 0"));

        // A list changed since: the bar says so, in the language spoken.
        form_->Memo1->appendPlainText(QStringLiteral("1,12=1;"));
        QCOMPARE(bar->note(), QStringLiteral("The list was changed after the file “ten-matrix.csv” "
                                             "was opened; Ctrl+Z in the list brings back what was "
                                             "read from it."));
        form_->Memo1->undo();
        speak(Language::Russian);
        QCOMPARE(bar->note(), russian);
    }

    // After the switch no text of the main window or the pass window is Russian, but the
    // language menu's, which names Russian in Russian.
    void nothingRussianLeftInEnglish()
    {
        execute(TenEdges);
        PassWindow* pass = openPassWindow();
        QVERIFY(pass);
        speak(Language::English);
        QStringList russian;
        for (const QList<Shown>& shown : {shownTexts(*form_), shownTexts(*pass)}) {
            for (const Shown& one : shown) {
                if (!cyrillic(one.text) || one.text == QStringLiteral("Язык / Language") ||
                    one.text == QStringLiteral("Русский"))
                    continue;
                russian << one.where + ": " + one.text;
            }
        }
        // The filters of the dialogs the window opens: Open, Save, the report, the exports.
        form_->N2->trigger();
        form_->N3->trigger();
        form_->saveReport();
        for (QAction* action : form_->N1->actions()[2]->menu()->actions())
            action->trigger();
        QCOMPARE(prompter_.dialogs.size(), 6);
        for (const platform::FileDialogRequest& dialog : std::as_const(prompter_.dialogs)) {
            for (const QString& filter : QStringList{dialog.filterName} + dialog.moreFilters) {
                if (cyrillic(filter))
                    russian << "file dialog: " + filter;
            }
        }
        for (const QString& text : std::as_const(russian))
            qWarning().noquote() << "Russian left:" << text;
        QVERIFY2(russian.isEmpty(), qPrintable(QString::number(russian.size()) + " texts"));
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<WindowLanguageTest>(argc, argv);
}

#include "window_language_test.moc"
