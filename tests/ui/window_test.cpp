#include "form_test.h"
#include "platform/application.h"
#include "platform/language.h"
#include "platform/line_number_gutter.h"
#include "route/route.h"
#include "ui/Unit1.h"
#include "picture/graph_view.h"
#include "ui/pass_table.h"
#include "ui/step_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const QString CostPrefix = QStringLiteral("Минимальная стоимость: ");

// English that Qt's file dialog shows where its Russian is missing: its labels, buttons,
// columns and menu, sizes and months.
const QStringList EnglishWords =
    QStringLiteral("Folder|Files of type|File name|Open|Save|Cancel|Look in|Name|Size|Type|"
                   "Date Modified|Drive|Computer|Back|Forward|Parent Directory|New Folder|"
                   "List View|Detail View|Rename|Delete|Show|hidden|bytes|KiB|MiB|KB|MB|"
                   "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|AM|PM")
        .split('|');

// Every text a person sees in a dialog: labels, buttons and their tool tips, the
// choices of its lists, the headings and cells of its views.
QStringList shownTexts(const QWidget& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog))
            continue;
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            const QModelIndex root = view->rootIndex();
            for (int column = 0; column < model->columnCount(root); ++column) {
                texts << model->headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < model->rowCount(root); ++row)
                    texts << model->index(row, column, root).data().toString();
            }
        }
    }
    for (const QAction* action : dialog.findChildren<QAction*>())
        texts << action->text();
    texts.removeAll(QString());
    return texts;
}

const QString TenEdges = QStringLiteral(
    "1,2=7;\n1,3=9;\n1,6=14;\n2,3=10;\n2,4=15;\n3,4=11;\n3,6=2;\n4,5=6;\n5,12=9;\n6,5=9;");

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class WindowTest : public FormTest
{
    Q_OBJECT

public:
    explicit WindowTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    void execute(const QString& edgeList)
    {
        form_->Memo1->setPlainText(edgeList);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    }

    QWidget* widgetNamed(const QString& name) const
    {
        const QHash<QString, QWidget*> widgets = {
            {"Memo1", form_->Memo1},     {"Memo2", form_->Memo2},
            {"Label1", form_->Label1},   {"Label2", form_->Label2},
            {"Bevel1", form_->Bevel1},   {"Button1", form_->Button1},
            {"Button2", form_->Button2}, {"GraphView1", form_->GraphView1}};
        return widgets.value(name);
    }

private slots:
    void init() { QVERIFY(openWindow()); }

    void cleanup() { form_.reset(); }

    void windowIsFixedWithItsCaption()
    {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Алгоритм Дейкстры"));
        QCOMPARE(form_->centralWidget()->size(), QSize(527, 433));
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QCOMPARE(form_->menuBar(), form_->MainMenu1);
        QCOMPARE(form_->font().pixelSize(), 11);
    }

    void controlsStandWhereTheFormPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");

        QTest::newRow("edge list box") << "Memo1" << QRect(8, 16, 121, 361) << "";
        QTest::newRow("result box") << "Memo2" << QRect(136, 32, 345, 33) << "";
        QTest::newRow("separator") << "Bevel1" << QRect(0, 391, 529, 3) << "";
        QTest::newRow("execute button") << "Button1" << QRect(8, 400, 75, 25) << "Выполнить";
        QTest::newRow("clear button") << "Button2" << QRect(96, 400, 75, 25) << "Очистить";
        QTest::newRow("picture") << "GraphView1" << QRect(136, 92, 345, 285) << "";
    }

    void controlsStandWhereTheFormPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = widgetNamed(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), form_->centralWidget());
        QCOMPARE(widget->geometry(), geometry);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), text);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            QCOMPARE(memo->toPlainText(), text);
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QVERIFY(!memo->isReadOnly());
        }
    }

    // The edge list numbers its lines inside its own place: the longest line the reader
    // reads still fits beside the numbers without wrapping, and a list of a hundred lines
    // widens the numbers, not the box.
    void edgeListNumbersItsLines()
    {
        platform::LineNumberGutter* gutter = form_->Memo1->lineNumbers();
        QVERIFY(gutter && gutter->isVisible());
        QVERIFY(form_->Memo1->rect().contains(gutter->geometry()));
        QCOMPARE(gutter->readLines(), 25);
        const QFontMetrics metrics(form_->Memo1->font());
        const qreal margins = 2 * form_->Memo1->document()->documentMargin();
        QVERIFY(form_->Memo1->viewport()->width() - margins >=
                metrics.horizontalAdvance(QStringLiteral("10,11=15")));
        QVERIFY(gutter->width() >= metrics.horizontalAdvance(QStringLiteral("25")));
        const int twoDigits = gutter->width();

        form_->Memo1->setPlainText(QStringLiteral("1,2=7;\n").repeated(120));
        QVERIFY(gutter->width() > twoDigits);
        QCOMPARE(form_->Memo1->geometry(), QRect(8, 16, 121, 361));
        // Numbers are painted: the strip is not blank.
        const QImage strip = gutter->grab().toImage();
        QVERIFY(std::any_of(strip.constBits(), strip.constBits() + strip.sizeInBytes(),
                            [&](uchar b) { return b != strip.constBits()[0]; }));
    }

    // Labels grow with their text from their top left corner, so nothing is cut off.
    void labelsSizeToTheirText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");

        QTest::newRow("result title") << "Label2" << QPoint(136, 16) << "Минимальный путь";
        QTest::newRow("cost") << "Label1" << QPoint(136, 72) << "";
    }

    void labelsSizeToTheirText()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        auto* label = qobject_cast<QLabel*>(widgetNamed(name));
        QVERIFY(label);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->text(), text);
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    // The picture comes last, after the form's own controls.
    void tabOrderRunsExecuteEdgesResultClearPicture()
    {
        const QList<QWidget*> order = {form_->Button1, form_->Memo1, form_->Memo2, form_->Button2,
                                       form_->GraphView1};
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !order.contains(next))
                next = next->nextInFocusChain();
            QCOMPARE(next, order[i + 1]);
        }
        QVERIFY(form_->Memo1->tabChangesFocus());
    }

    void menuHasItsCaptionsAndNoShortcuts()
    {
        QCOMPARE(form_->MainMenu1->actions(),
                 (QList<QAction*>{form_->N1->menuAction(), form_->N6->menuAction()}));
        QCOMPARE(form_->N1->title(), QStringLiteral("Файл"));
        // The fixed items in their order; «Экспорт», the one addition, after «Сохранить».
        const QList<QAction*> file = form_->N1->actions();
        QCOMPARE(file.size(), 5);
        QCOMPARE((QList<QAction*>{file[0], file[1], file[3], file[4]}),
                 (QList<QAction*>{form_->N2, form_->N3, form_->N4, form_->N5}));
        QVERIFY(file[2]->menu());
        QCOMPARE(file[2]->text(), QStringLiteral("Экспорт"));
        QCOMPARE(form_->N2->text(), QStringLiteral("Открыть"));
        QCOMPARE(form_->N3->text(), QStringLiteral("Сохранить"));
        QVERIFY(form_->N4->isSeparator());
        QCOMPARE(form_->N5->text(), QStringLiteral("Выход"));
        QCOMPARE(form_->N6->title(), QStringLiteral("Помощь"));
        // «Язык / Language», the one addition, after «О авторе».
        QCOMPARE(form_->N6->actions(),
                 (QList<QAction*>{form_->N7, form_->languageMenu()->menuAction()}));
        QCOMPARE(form_->N7->text(), QStringLiteral("О авторе"));
        for (QAction* item : {form_->N2, form_->N3, form_->N5, form_->N7})
            QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
    }

    void executeShowsPathAndCost_data()
    {
        QTest::addColumn<QString>("edgeList");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("cost");

        QTest::newRow("first move ends the pass") << "1,2=7;\n1,3=9;\n2,12=5;"
                                                  << "1 2 12"
                                                  << "12";
        QTest::newRow("zero cost") << "1,12=0;"
                                   << "1 12"
                                   << "0";
        QTest::newRow("negative cost") << "1,12=-5"
                                       << "1 12"
                                       << "-5";
        QTest::newRow("Windows line breaks") << "1,2=7;\r\n2,12=5;\r\n"
                                             << "1 2 12"
                                             << "12";
        QTest::newRow("path cut at twenty characters")
            << "1,2=1;\n2,3=1;\n3,4=1;\n4,5=1;\n5,6=1;\n6,7=1;\n7,8=1;\n8,9=1;\n9,10=1;\n10,11=1;"
               "\n11,12=1;"
            << "1 2 3 4 5 6 7 8 9 10"
            << "11";
        // A line too long for the box's width wraps on screen, but stays one line.
        QTest::newRow("wrapped line stays one line")
            << "1,2=7;                                        x\n2,12=5;"
            << "1 2 12"
            << "12";
        QTest::newRow("26th line is never read")
            << QString("1,12=3;\n") + QString("\n").repeated(24) + "10,2=3;"
            << "1 12"
            << "3";
    }

    void executeShowsPathAndCost()
    {
        QFETCH(QString, edgeList);
        QFETCH(QString, path);
        QFETCH(QString, cost);
        execute(edgeList);
        QCOMPARE(prompter_.messages.size(), 0);
        QCOMPARE(form_->Memo2->toPlainText(), path);
        QCOMPARE(form_->Label1->text(), CostPrefix + cost);
        QVERIFY(form_->Label1->width() >= form_->Label1->sizeHint().width());
    }

    void executeTwiceShowsOneLine()
    {
        execute("1,2=7;\n1,3=9;\n2,12=5;");
        form_->Memo1->setPlainText("1,12=4;");
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Memo2->lineCount(), 1);
        QCOMPARE(form_->Memo2->toPlainText(), QStringLiteral("1 12"));
        QCOMPARE(form_->Label1->text(), CostPrefix + "4");
    }

    // «Новый вариант» in the picture's menu: the generator's list in place of what was
    // typed, one Undo away from it, its seed in the caption while the list is the variant.
    void newVariantIsOneUndoableEdit()
    {
        QTest::keyClicks(form_->Memo1, QStringLiteral("1,2=7;"));
        QTest::keyClick(form_->Memo1, Qt::Key_Return);
        QTest::keyClicks(form_->Memo1, QStringLiteral("2,12=5;"));
        const QString typed = form_->Memo1->toPlainText();

        form_->newVariant(482913);
        const route::Variant variant = route::GenerateVariant(482913, route::VariantOptions{});
        std::vector<std::string> lines;
        for (const QString& line : form_->Memo1->toPlainText().split(u'\n'))
            lines.push_back(line.toStdString());
        QCOMPARE(lines, variant.lines);
        QCOMPARE(route::ReadEdgeList(lines), variant.edges);
        const QString first = form_->Memo1->toPlainText();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Алгоритм Дейкстры — вариант 482913"));

        form_->Memo1->undo();
        QCOMPARE(form_->Memo1->toPlainText(), typed);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Алгоритм Дейкстры"));
        form_->Memo1->redo();
        QCOMPARE(form_->Memo1->toPlainText(), first);

        QMenu* menu = form_->GraphView1->findChild<QMenu*>();
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.last()->text(), QStringLiteral("Новый вариант"));
        actions.last()->trigger();
        QVERIFY(QRegularExpression(QStringLiteral("^Алгоритм Дейкстры — вариант \\d{6}$"))
                    .match(form_->windowTitle())
                    .hasMatch());
        QVERIFY(form_->Memo1->toPlainText() != typed);
        form_->Memo1->undo();
        QCOMPARE(form_->Memo1->toPlainText(), first); // the variant before it, again
    }

    void clearEmptiesOnlyTheResult()
    {
        execute("1,2=7;\n1,3=9;\n2,12=5;");
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QCOMPARE(form_->Memo2->toPlainText(), QString());
        QCOMPARE(form_->Label1->text(), CostPrefix + "12");
        QCOMPARE(form_->Memo1->toPlainText(), QStringLiteral("1,2=7;\n1,3=9;\n2,12=5;"));
    }

    // A failed Execute shows the default error box; the result box stays empty and the
    // cost label keeps the last cost.
    void failedExecuteShowsErrorBox_data()
    {
        QTest::addColumn<QString>("edgeList");
        QTest::addColumn<QString>("message");

        QTest::newRow("conversion error") << "10,2=3;"
                                          << "',2' is not a valid integer value.";
        QTest::newRow("no route") << "1,2=5;\n2,1=5;"
                                  << "Узел 12 недостижим из узла 1.";
        QTest::newRow("empty edge list") << ""
                                         << "Узел 12 недостижим из узла 1.";
        QTest::newRow("node out of range") << "1,2=5;\n2,13=1;"
                                           << "Строка 2: узел 13 вне диапазона от 1 до 12.";
        QTest::newRow("field quoted as typed") << "1,12=ж;"
                                               << "'ж' is not a valid integer value.";
    }

    void failedExecuteShowsErrorBox()
    {
        QFETCH(QString, edgeList);
        QFETCH(QString, message);
        execute("1,2=7;\n1,3=9;\n2,12=5;");
        execute(edgeList);
        QCOMPARE(prompter_.messages.size(), 1);
        const platform::MessageRequest box = prompter_.messages.first();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, platform::Application::instance().title());
        QCOMPARE(box.icon, platform::MessageIcon::Stop);
        QCOMPARE(form_->Memo2->toPlainText(), QString());
        QCOMPARE(form_->Label1->text(), CostPrefix + "12");
    }

    void errorBoxAddsAFullStopOnlyAfterHigherCharacters_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        QTest::newRow("letter") << "abc"
                                << "abc.";
        QTest::newRow("Cyrillic letter") << "узла 1"
                                         << "узла 1.";
        QTest::newRow("already a full stop") << "done."
                                             << "done.";
        QTest::newRow("comma is below the full stop") << "a,"
                                                      << "a,";
        QTest::newRow("slash is above the full stop") << "a/"
                                                      << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorBoxAddsAFullStopOnlyAfterHigherCharacters()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::errorBoxText(message), shown);
    }

    void aboutNamesTheAuthor()
    {
        form_->N7->trigger();
        QCOMPARE(prompter_.messages.size(), 1);
        const platform::MessageRequest box = prompter_.messages.first();
        QCOMPARE(box.text, QStringLiteral("Программу выполнил студент, Тальверов, группы ЛАс-000"));
        QCOMPARE(box.caption, QStringLiteral("Алгоритм Дейкстры"));
        QCOMPARE(box.icon, platform::MessageIcon::None);
        QCOMPARE(box.owner, form_.get());
    }

    // Qt's own texts in boxes and dialogs (their buttons, say) speak Russian too.
    void platformTextsAreRussian()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"),
                 QStringLiteral("&Имя файла:"));
    }

    // Qt's own file dialog, not the desktop's, as on a desktop without a native one: what it
    // shows once `folder`'s two entries and their details are in.
    QStringList fileDialogTexts(platform::FileDialogKind kind, const QString& filter,
                                const QString& file)
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QStringList texts;
        bool loaded = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The folder's entries and their details come in from threads of Qt's own.
            const auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
            loaded = QTest::qWaitFor([&] {
                const QModelIndex root = view ? view->rootIndex() : QModelIndex();
                const QAbstractItemModel* model = view ? view->model() : nullptr;
                return model && model->rowCount(root) == 2 &&
                       !model->index(0, 2, root).data().toString().isEmpty() &&
                       !model->index(1, 2, root).data().toString().isEmpty();
            });
            texts = shownTexts(*dialog);
            dialog->reject();
        });
        platform::WidgetPrompter().chooseFile(
            {form_.get(), kind, filter, {QStringLiteral("*.dey")}, file, {}});
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        if (!loaded)
            return {};
        return texts;
    }

    // Every text it shows is Russian, the folders' and files' columns too; after the
    // program has spoken English a while, too.
    void fileDialogSpeaksRussian_data()
    {
        QTest::addColumn<platform::FileDialogKind>("kind");
        QTest::addColumn<bool>("afterEnglish");
        QTest::newRow("open") << platform::FileDialogKind::Open << false;
        QTest::newRow("save") << platform::FileDialogKind::Save << false;
        QTest::newRow("open, after English") << platform::FileDialogKind::Open << true;
        QTest::newRow("save, after English") << platform::FileDialogKind::Save << true;
    }

    void fileDialogSpeaksRussian()
    {
        QFETCH(platform::FileDialogKind, kind);
        QFETCH(bool, afterEnglish);
        // Its path is shown too: no English word in it.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/диалог-XXXXXX"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("архив")));
        QFile file(dir.filePath(QStringLiteral("граф.dey")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("1,12=5;\r\n") > 0);
        file.close();
        const QString name = dir.filePath(QStringLiteral("граф.dey"));
        if (afterEnglish) {
            platform::UseLanguage(platform::Language::English);
            const QStringList english = fileDialogTexts(kind, QStringLiteral("Edges"), name);
            platform::UseLanguage(platform::Language::Russian);
            QVERIFY(english.contains(QStringLiteral("Look in:")));
        }

        const QStringList texts = fileDialogTexts(kind, QStringLiteral("Ветви и пути"), name);
        QVERIFY(!texts.isEmpty());
        QVERIFY(texts.contains(QStringLiteral("архив")));
        const QString all = texts.join('\n');
        for (const QString& word : EnglishWords) {
            const QRegularExpression whole("\\b" + word + "\\b",
                                           QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(!all.contains(whole), qPrintable(word + " in:\n" + all));
        }
    }

    // In English, after Russian, not one Cyrillic letter but in the names of the folder's
    // entries, which are the user's; a file's size and date in English too.
    void fileDialogSpeaksEnglish_data()
    {
        QTest::addColumn<platform::FileDialogKind>("kind");
        QTest::newRow("open") << platform::FileDialogKind::Open;
        QTest::newRow("save") << platform::FileDialogKind::Save;
    }

    void fileDialogSpeaksEnglish()
    {
        QFETCH(platform::FileDialogKind, kind);
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/dialog-XXXXXX"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("архив")));
        QFile file(dir.filePath(QStringLiteral("graph.dey")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("1,12=5;\r\n") > 0);
        file.close();
        const QString name = dir.filePath(QStringLiteral("graph.dey"));
        QVERIFY(!fileDialogTexts(kind, QStringLiteral("Ветви и пути"), name).isEmpty());

        platform::UseLanguage(platform::Language::English);
        QStringList texts = fileDialogTexts(kind, QStringLiteral("Edges and paths"), name);
        platform::UseLanguage(platform::Language::Russian);
        QVERIFY(!texts.isEmpty());
        for (const char* said : {"Look in:", "File &name:", "Files of type:", "Cancel", "Name",
                                 "Size", "Type", "Date Modified", "9 bytes"})
            QVERIFY2(texts.contains(QString::fromUtf8(said)), said);
        QVERIFY(texts.removeAll(QStringLiteral("архив")) > 0);
        texts.removeAll(dir.path());
        texts.removeAll(QDir::toNativeSeparators(dir.path()));
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QVERIFY2(texts.filter(cyrillic).isEmpty(), qPrintable(texts.filter(cyrillic).join('\n')));
    }

    // The pass table and the step table open side by side with the window: neither over
    // the other nor over the edge list and the picture, whichever opens first, and each
    // at least the size its contents need. The offscreen screen is 800 pixels square.
    void passAndStepWindowsApart_data()
    {
        QTest::addColumn<bool>("atTopLeft");
        QTest::addColumn<bool>("stepFirst");

        QTest::newRow("window at the top left, pass table first") << true << false;
        QTest::newRow("window at the top left, step table first") << true << true;
        QTest::newRow("window at the bottom right, pass table first") << false << false;
        QTest::newRow("window at the bottom right, step table first") << false << true;
    }

    void passAndStepWindowsApart()
    {
        QFETCH(bool, atTopLeft);
        QFETCH(bool, stepFirst);
        const QRect screen = form_->screen()->availableGeometry();
        form_->move(atTopLeft ? screen.topLeft()
                              : screen.bottomRight() - form_->frameGeometry().bottomRight() +
                                    form_->frameGeometry().topLeft());
        form_->Memo1->setPlainText(TenEdges);
        if (stepFirst)
            form_->showStepTable();
        form_->showPassTable();
        if (!stepFirst)
            form_->showStepTable();
        QWidget* pass = form_->passWindow();
        QWidget* step = form_->stepWindow();
        QVERIFY(pass && step);
        QVERIFY(QTest::qWaitForWindowExposed(pass) && QTest::qWaitForWindowExposed(step));

        const QRect main = form_->frameGeometry();
        const QString shown = "main " + text(main) + ", pass " + text(pass->frameGeometry()) +
                              ", step " + text(step->frameGeometry());
        for (const QWidget* window : {pass, step}) {
            QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(shown));
            QVERIFY2(!window->frameGeometry().intersects(main), qPrintable(shown));
            const QSize least = window->minimumSizeHint();
            QVERIFY2(window->width() >= least.width() && window->height() >= least.height(),
                     qPrintable(shown));
        }
        QVERIFY2(!pass->frameGeometry().intersects(step->frameGeometry()), qPrintable(shown));
    }

    void exitClosesTheWindow()
    {
        form_->N5->trigger();
        QVERIFY(!form_->isVisible());
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<WindowTest>(argc, argv);
}

#include "window_test.moc"
