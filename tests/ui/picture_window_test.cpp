// The picture large in a window of its own, and the buttons in the picture's corner: one
// window however often asked for, its size kept, full screen and back, showing what the
// main window's picture shows; each button the same command as the menu's item and key.
#include "form_test.h"
#include "picture/graph_view.h"
#include "picture/picture_tools.h"
#include "picture_corpus.h"
#include "ui/pass_table.h"
#include "ui/picture_window.h"
#include "ui/step_window.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QTransform>

namespace {

// In a row of keys: a click on the window's full screen button instead of a key.
constexpr int ClickFullScreenButton = 0;

// Finds a corner button by the text of its default action, the first match winning. Buttons
// without a default action are passed over, and nullptr means no such button, which callers check
// before clicking.
QToolButton* buttonFor(const GraphView& view, const QString& text)
{
    for (QToolButton* button : view.tools()->buttons()) {
        if (button->defaultAction() && button->defaultAction()->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// Drives the main window's small picture and the large one side by side. Most tests fill the small
// picture first, get the other window through openLarge(), and then compare the two views or send
// keys to one of them. The corner button and checkable tool tests use a GraphView of their own
// instead, with no main window behind the signals. The form is made anew for each data row, so a
// window opened in one row is not met in the next.
class PictureWindowTest : public FormTest
{
    Q_OBJECT

public:
    explicit PictureWindowTest(FakePrompter& prompter) : FormTest(prompter) {}

private:
    // Opens the window the way a user does, by key, and returns it once it is on the screen. A
    // null result means the main window did not become active, F9 gave no window, or the window
    // was not exposed in time; callers verify it before use.
    PictureWindow* openLarge()
    {
        // F9 is a key of the main window: it must be the one the keys go to.
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_.get()))
            return nullptr;
        QTest::keyClick(form_.get(), Qt::Key_F9);
        PictureWindow* window = form_->pictureWindow();
        // The null check comes first because the wait needs a window; without one the null is
        // passed on to the caller.
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    GraphView* small() const { return form_->GraphView1; }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { form_.reset(); }

    void f9OpensOneWindowAndRaisesIt()
    {
        PictureWindow* window = openLarge();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Asked for again from the main window's picture (its button, its menu), and again
        // once put away in the task bar.
        for (const bool minimized : {false, true}) {
            // The first round asks while the window is open, the second while it is minimized;
            // both must bring back the same object, restored and active.
            if (minimized)
                window->showMinimized();
            small()->largePictureAction()->trigger();
            QCOMPARE(form_->pictureWindow(), window);
            QVERIFY(!window->isMinimized());
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        // Looks through the form's children, so a second window left behind would be found even
        // though pictureWindow() returns the first.
        QCOMPARE(form_->findChildren<PictureWindow*>().size(), 1);
        // The main window keeps its place and size: the picture is not taken from it.
        QCOMPARE(small()->parentWidget()->size(), QSize(527, 433));
        QCOMPARE(small()->geometry(), QRect(136, 92, 345, 285));
    }

    void sizeIsKeptAcrossCloseAndOpen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("closedInFullScreen");
        QTest::addColumn<bool>("programEnded");
        QTest::newRow("small") << QSize(400, 300) << false << false;
        QTest::newRow("wide and low") << QSize(700, 350) << false << false;
        QTest::newRow("closed in full screen: the size before it")
            << QSize(500, 420) << true << false;
        QTest::newRow("open when the program ended") << QSize(450, 330) << false << true;
    }

    void sizeIsKeptAcrossCloseAndOpen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, closedInFullScreen);
        QFETCH(bool, programEnded);
        // QPointer turns null when the window is destroyed, which lets the test see that closing
        // deletes it. A plain pointer would be left dangling.
        QPointer<PictureWindow> window = openLarge();
        QVERIFY(window);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        if (closedInFullScreen) {
            QTest::keyClick(window->view(), Qt::Key_F11);
            QTRY_VERIFY(window->isFullScreen());
            // Waits for the size to change as well as the state, so the window really closes at a
            // size other than the one to be kept. Otherwise the row could pass without testing
            // anything.
            QTRY_VERIFY(window->size() != size);
        }
        if (programEnded) {
            // Destroys the form with the large window still open, then builds a new one: the size
            // has to outlive the form object itself.
            form_.reset();
            QVERIFY(openWindow());
        } else {
            window->close();
        }
        // The old window must be gone before F9 is pressed again, or the key would only raise it
        // and its size would prove nothing.
        QTRY_VERIFY(!window);

        window = openLarge();
        QVERIFY(window);
        // A window closed in full screen must come back as an ordinary one, at 500 by 420 in that
        // row.
        QCOMPARE(window->size(), size);
        QVERIFY(!window->isFullScreen());
    }

    void fullScreenAndBack_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("F11") << QList<int>{Qt::Key_F11} << true;
        QTest::newRow("F11 twice") << QList<int>{Qt::Key_F11, Qt::Key_F11} << false;
        QTest::newRow("F11, Escape") << QList<int>{Qt::Key_F11, Qt::Key_Escape} << false;
        QTest::newRow("Escape in a window leaves it open") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("the corner button") << QList<int>{ClickFullScreenButton} << true;
        QTest::newRow("the corner button, Escape")
            << QList<int>{ClickFullScreenButton, Qt::Key_Escape} << false;
    }

    // Plays the row's keys one after another and waits for each change before the next. For F11
    // then Escape the state goes from false to true and back to false, the value the row expects.
    void fullScreenAndBack()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, fullScreen);
        PictureWindow* window = openLarge();
        QVERIFY(window);
        for (const int key : keys) {
            const bool before = window->isFullScreen();
            if (key == ClickFullScreenButton) {
                QToolButton* button =
                    buttonFor(*window->view(), window->fullScreenAction()->text());
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QTest::keyClick(window->view(), Qt::Key(key));
            }
            // Every entry has to flip the state except Escape outside full screen. There nothing
            // should change, so there is nothing to wait for, and the checks after the loop take
            // over.
            if (key != Qt::Key_Escape || before)
                QTRY_VERIFY(window->isFullScreen() != before);
        }
        QCOMPARE(window->isFullScreen(), fullScreen);
        // The action's check mark must follow the window also when Escape, not the action, ended
        // full screen.
        QCOMPARE(window->fullScreenAction()->isChecked(), fullScreen);
        QVERIFY(window->isVisible());
    }

    void largePictureShowsWhatTheSmallOneShows_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("doings");
        QTest::newRow("opened on a list") << corpus::TenEdgeExample << QStringList{"open"};
        QTest::newRow("an edit after opening")
            << corpus::TenEdgeExample << QStringList{"open", "edit"};
        QTest::newRow("Execute after opening")
            << corpus::TenEdgeExample << QStringList{"open", "execute"};
        QTest::newRow("opened after Execute") << corpus::Bouncing << QStringList{"execute", "open"};
        QTest::newRow("Execute, then an edit takes the walk away")
            << corpus::TenEdgeExample << QStringList{"open", "execute", "edit"};
        QTest::newRow("a pass chosen")
            << corpus::TenEdgeExample << QStringList{"open", "execute", "pass"};
        QTest::newRow("a step chosen, by F7 in the large window")
            << corpus::TenEdgeExample << QStringList{"open", "step"};
    }

    // Carries out the row's doings in order. Each row needs an "open", since the large view is
    // compared at the end, and "step" has to come after it because the key is sent to that window.
    void largePictureShowsWhatTheSmallOneShows()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, doings);
        form_->Memo1->setPlainText(list);
        form_->refreshGraph();
        PictureWindow* window = nullptr;
        for (const QString& doing : doings) {
            if (doing == "open") {
                window = openLarge();
                QVERIFY(window);
            } else if (doing == "edit") {
                // Adds one more line to the list, so the graph gains an edge and a walk shown
                // before no longer belongs to it.
                form_->Memo1->appendPlainText(QStringLiteral("4,12=40;"));
                form_->refreshGraph();
            } else if (doing == "execute") {
                QTest::mouseClick(form_->Button1, Qt::LeftButton);
            } else if (doing == "pass") {
                form_->showPassTable();
                PassWindow* passes = form_->passWindow();
                // Chooses the second row of the table, as rows count from 0.
                passes->table()->setCurrentIndex(passes->model()->index(1, 0));
            } else if (doing == "step") {
                // The key goes to the large view, but the step window is asked of the form: the
                // large window has to pass the request on to the main one.
                QTest::keyClick(window->view(), Qt::Key_F7);
                QVERIFY(form_->stepWindow());
                form_->stepWindow()->showStep(2);
            }
        }
        GraphView* large = window->view();
        // Either view may lag behind the last doing, so both must be up to date before they are
        // compared.
        QVERIFY(QTest::qWaitFor([&] { return small()->upToDate() && large->upToDate(); }));
        QCOMPARE(large->graph().edges.size(), small()->graph().edges.size());
        QCOMPARE(large->picture().overlay.description, small()->picture().overlay.description);
        QCOMPARE(large->showsWalk(), small()->showsWalk());
        QCOMPARE(large->accessibleDescription(), small()->accessibleDescription());
        // Laid out once, by the small picture's Graphviz: the same places, only larger.
        QCOMPARE(large->picture().layout.arrangement, small()->picture().layout.arrangement);
        // Equal bounds show that the layout itself is shared; the larger size comes from the
        // view's zoom and not from a second layout.
        QCOMPARE(large->picture().layout.bounds, small()->picture().layout.bounds);
        QVERIFY(large->picture().layoutFailure.isEmpty());
    }

    void cornerButtonsAreTheMenusCommands_data()
    {
        QTest::addColumn<QString>("text");
        // SIGNAL() yields a plain string, so the signal to watch can be a data column and be
        // handed to QSignalSpy by name.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("toolTip");
        // The key that must also raise the signal; 0 for commands without one. The tool tip is the
        // menu text without its ellipsis, with the key added in brackets: "Проверь себя…" becomes
        // "Проверь себя (F8)".
        QTest::addColumn<int>("key");
        QTest::newRow("pass table")
            << QStringLiteral("Ход обхода…") << QByteArray(SIGNAL(passTableRequested()))
            << QStringLiteral("Ход обхода") << 0;
        QTest::newRow("steps") << QStringLiteral("Кратчайший путь по шагам…")
                               << QByteArray(SIGNAL(stepTableRequested()))
                               << QStringLiteral("Кратчайший путь по шагам (F7)")
                               << int(Qt::Key_F7);
        QTest::newRow("practice") << QStringLiteral("Проверь себя…")
                                  << QByteArray(SIGNAL(practiceRequested()))
                                  << QStringLiteral("Проверь себя (F8)") << int(Qt::Key_F8);
        QTest::newRow("report") << QStringLiteral("Сохранить отчёт…")
                                << QByteArray(SIGNAL(reportRequested()))
                                << QStringLiteral("Сохранить отчёт") << 0;
        QTest::newRow("new variant")
            << QStringLiteral("Новый вариант") << QByteArray(SIGNAL(newVariantRequested()))
            << QStringLiteral("Новый вариант") << 0;
        QTest::newRow("large picture")
            << QStringLiteral("Рисунок в отдельном окне")
            << QByteArray(SIGNAL(largePictureRequested()))
            << QStringLiteral("Рисунок в отдельном окне (F9)") << int(Qt::Key_F9);
    }

    void cornerButtonsAreTheMenusCommands()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, signal);
        QFETCH(QString, toolTip);
        QFETCH(int, key);
        GraphView view;
        view.resize(345, 285);
        // The qualified call picks QWidget's own show(), whatever GraphView may declare under that
        // name.
        view.QWidget::show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The spy is set up before the first click, since it records only what is emitted after
        // its creation.
        QSignalSpy requests(&view, signal.constData());

        QToolButton* button = buttonFor(view, text);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        // Compares the action objects, not their texts: menu and button must share one QAction, so
        // that its state and shortcut cannot drift apart.
        QVERIFY(view.menuActions().contains(button->defaultAction()));
        QCOMPARE(button->toolTip(), toolTip);
        // In the corner, inside the picture's frame.
        QVERIFY(view.rect().contains(button->mapTo(&view, button->rect().topRight())));

        QTest::mouseClick(button, Qt::LeftButton);
        // The counts run on, 1 for the click, 2 for the menu's trigger and 3 for the key, so a
        // command that emitted twice would fail as surely as a silent one.
        QCOMPARE(requests.size(), 1);
        button->defaultAction()->trigger(); // as the menu's item does
        QCOMPARE(requests.size(), 2);
        if (key) {
            QTest::keyClick(&view, Qt::Key(key));
            QCOMPARE(requests.size(), 3);
        }
    }

    // The pointer over a node of the large, magnified picture points at that node.
    void pointingInTheLargePicture()
    {
        form_->Memo1->setPlainText(corpus::TenEdgeExample);
        form_->refreshGraph();
        PictureWindow* window = openLarge();
        QVERIFY(window);
        window->resize(700, 560);
        GraphView* large = window->view();
        QTRY_COMPARE(large->size(), QSize(700, 560));
        // Without magnification a view that forgot to scale the pointer's position would pass too.
        QVERIFY(large->zoom() > 1);
        QVERIFY(QTest::qWaitFor([&] { return large->upToDate(); }));
        // Each node differs from the one before, so currentNode() has to change every time and a
        // leftover value cannot pass.
        for (const std::int32_t node : {6, 1, 12}) {
            // Straight to the picture: the test's screen does not stack the windows, and the
            // main window may be under the pointer.
            const QPointF point = large->nodeRect(node).center();
            QMouseEvent move(QEvent::MouseMove, point, large->mapToGlobal(point), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            // sendEvent() delivers at once and does not take ownership, which is why the event may
            // live on the stack.
            QApplication::sendEvent(large, &move);
            QTRY_COMPARE(large->currentNode(), std::optional<std::int32_t>(node));
        }
    }

    // The caret's line in the edit box emphasises its edge in the large picture too.
    void linkedLineFollowsInTheLargePicture()
    {
        form_->Memo1->setPlainText(corpus::TenEdgeExample);
        form_->refreshGraph();
        // Set before the large window exists: opening it has to take over the line already linked,
        // while the later calls test that it follows changes.
        small()->setLinkedLine(4);
        PictureWindow* window = openLarge();
        QVERIFY(window);
        QCOMPARE(window->view()->linkedLine(), std::optional<std::size_t>(4));
        small()->setLinkedLine(7);
        QCOMPARE(window->view()->linkedLine(), std::optional<std::size_t>(7));
        small()->setLinkedLine(std::nullopt);
        QCOMPARE(window->view()->linkedLine(), std::optional<std::size_t>());
    }

    // The buttons stand in the corner: a graph that reaches it is drawn below them, unless
    // that breaks a readability rule it keeps in the whole frame.
    void graphIsDrawnClearOfTheButtons_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a chain folded round a circle") << corpus::chain() << QSize(345, 285);
        QTest::newRow("25 lines") << corpus::dense() << QSize(345, 285);
        QTest::newRow("ten edges") << corpus::TenEdgeExample << QSize(345, 285);
        QTest::newRow("a chain, large and magnified") << corpus::chain() << QSize(900, 700);
    }

    void graphIsDrawnClearOfTheButtons()
    {
        QFETCH(QString, list);
        QFETCH(QSize, size);
        form_->Memo1->setPlainText(list);
        form_->refreshGraph();
        GraphView* view = small();
        // A row of the small picture's own size, 345 by 285, is checked in the main window; any
        // other size needs the large window, resized to fit.
        if (size != view->size()) {
            PictureWindow* window = openLarge();
            QVERIFY(window);
            window->resize(size);
            QTRY_COMPARE(window->view()->size(), size);
            view = window->view();
        }
        QVERIFY(QTest::qWaitFor([&] { return view->upToDate(); }));
        // The buttons are placed in the view's pixels while the graph's geometry is unscaled, so
        // their rectangle is divided by the zoom. At a zoom of 2, a button from x 600 to 680
        // covers 300 to 340 in the picture.
        const QRectF buttons = QTransform::fromScale(1 / view->zoom(), 1 / view->zoom())
                                   .mapRect(QRectF(view->tools()->geometry()));
        const PictureGeometry drawn = view->pictureGeometry();
        // A graph clear of the buttons needs no further check. One that reaches them is allowed
        // only if the trial below proves that moving it would cost readability.
        if (DrawnWithin(drawn, buttons)) {
            QRectF lower = view->area();
            // Moves only the top edge, so the area shrinks to what lies below the buttons while
            // its sides and bottom stay.
            lower.setTop(buttons.bottom());
            const Picture& picture = view->picture();
            // The comparison is strict: with no faults as drawn, one fault below the buttons
            // justifies the place, but an equal number does not.
            QVERIFY2(ReadabilityFaults(picture.geometry(lower), picture.font).size() >
                         ReadabilityFaults(drawn, picture.font).size(),
                     "drawn under the buttons though it reads as well below them");
        }
    }

    // The button must mirror its action: the click checks both, and changes made to the action
    // after it was added have to reach the button as well.
    void aCheckableToolStaysDown()
    {
        GraphView view;
        view.QWidget::show();
        QAction toggle(QStringLiteral("Ветвь"));
        toggle.setCheckable(true);
        QToolButton* button = view.tools()->addTool(&toggle);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(toggle.isChecked());
        QVERIFY(button->isChecked());
        // The shortcut is set after addTool(), so the tool tip has to be rebuilt on the change and
        // not just once when the button is made.
        toggle.setShortcut(Qt::Key_F4);
        QCOMPARE(button->toolTip(), QStringLiteral("Ветвь (F4)"));
        toggle.setVisible(false);
        QVERIFY(!button->isVisible());
    }
};

int main(int argc, char** argv)
{
    return runWindowTest<PictureWindowTest>(argc, argv);
}

#include "picture_window_test.moc"
