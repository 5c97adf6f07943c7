// The step window and «Проверь себя» in English: their own words; a switch of language
// while they are open, which says everything as a window opened in the new language says
// it, keeps every row typed and gives the Russian back exactly; and not a Cyrillic letter
// left anywhere in them.
#include "platform/language.h"
#include "practice_keys.h"
#include "route/route.h"
#include "ui/play_controls.h"
#include "ui/practice_model.h"
#include "ui/practice_table.h"
#include "ui/practice_window.h"
#include "ui/pseudocode_panel.h"
#include "ui/step_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

using platform::Language;

// Edges are written as from,to=weight and are followed one way. Dijkstra from node 1 gives node 4
// the label 22 / 2 (7 + 15) at first, and 20 / 3 (9 + 11) once node 3 is permanent. The expected
// texts below rest on those two sums and on the node numbers, so a change of a weight here changes
// them too.
const std::vector<std::string> TenEdgeExample = {"1,2=7;",  "1,3=9;",  "1,6=14;", "2,3=10;",
                                                 "2,4=15;", "3,4=11;", "3,6=2;",  "4,5=6;",
                                                 "5,12=9;", "6,5=9;"};
// The edge 3,2 weighs -3, so node 2 costs 2 - 3 = -1 through node 3 instead of 4 directly, and
// node 12 costs 0. This negative edge is reachable from node 1, which is what gives the
// Bellman-Ford cases their trace.
const std::vector<std::string> NegativeEdge = {"1,2=4;", "1,3=2;", "3,2=-3;", "2,12=1;"};

// The columns of the ten-edge practice: «Постоянный», nodes 1, 2, 3, 4, 5, 6, 12.
constexpr int NodeFourColumn = 4;

// The language a test switches to, and Russian again when it ends, however it ends.
class Speaking
{
public:
    // The language is changed in the constructor, so the order of declarations counts. Declared
    // before a window, the window opens in the new language and is destroyed before Russian
    // returns. Declared in an inner block, it switches a window that is already open, and the end
    // of the block switches that window back.
    explicit Speaking(Language language) { speak(language); }
    // A failed QVERIFY or QCOMPARE returns from the test function, and this destructor still runs
    // then. It sets Russian rather than the language that was in use before, so two of these
    // objects should not be nested.
    ~Speaking() { speak(Language::Russian); }

    static void speak(Language language)
    {
        // The language has to be in force before the posted events are delivered, as the windows
        // take their new words while those events are handled. Without the delivery a test would
        // read the old texts right after the switch.
        platform::UseLanguage(language);
        // The windows are told by events posted to them.
        QCoreApplication::processEvents();
    }
};

// One text a window shows or gives a screen reader, and where it is.
struct Shown
{
    QString where;
    QString text;

    // The place counts as well as the text, so two windows with the same words in different
    // widgets or cells compare as different.
    bool operator==(const Shown& other) const
    {
        return where == other.where && text == other.text;
    }
};

// Qt Test finds this overload through the namespace of Shown and prints its result when a QCOMPARE
// of two lists fails, so the message names the first place that differs. Qt Test frees the
// returned string with delete[], which is why it comes from qstrdup.
char* toString(const Shown& shown)
{
    return qstrdup((shown.where + QStringLiteral(": ") + shown.text).toUtf8().constData());
}

// Walks the top-level rows and columns of a model once for each role. The place holds position and
// role, so the display text of row 1, column 4 is recorded as " cell 1,4/0" after the view's own
// place. Child rows are not visited, which is enough for flat tables and lists.
void addModel(QList<Shown>& texts, const QString& where, const QAbstractItemModel& model)
{
    const int roles[] = {Qt::DisplayRole,       Qt::EditRole,          Qt::ToolTipRole,
                         Qt::StatusTipRole,     Qt::WhatsThisRole,     Qt::AccessibleTextRole,
                         Qt::AccessibleDescriptionRole};
    // Empty values are left out, so a text that vanishes in one language shows up as a missing
    // entry, which makes the lists differ in the comparison.
    const auto add = [&](const QString& place, const QVariant& value) {
        const QString text = value.toString();
        if (!text.isEmpty())
            texts.append({where + place, text});
    };
    for (const int role : roles) {
        for (int column = 0; column < model.columnCount(); ++column)
            add(QStringLiteral(" heading %1/%2").arg(column).arg(role),
                model.headerData(column, Qt::Horizontal, role));
        for (int row = 0; row < model.rowCount(); ++row) {
            add(QStringLiteral(" row heading %1/%2").arg(row).arg(role),
                model.headerData(row, Qt::Vertical, role));
            for (int column = 0; column < model.columnCount(); ++column)
                add(QStringLiteral(" cell %1,%2/%3").arg(row).arg(column).arg(role),
                    model.data(model.index(row, column), role));
        }
    }
}

// Every text of the window and of each widget in it, hidden ones too: titles, texts, tool
// tips, accessible names and descriptions, actions, and the models' headings and cells in
// every role a reader is given.
QList<Shown> textsOf(const QWidget& window)
{
    // The editors closed so far go first: they are no part of what is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions need this explicit call, because an ordinary processEvents() does not
    // promise to carry them out. A closed cell editor still among the children would add its own
    // texts and shift the number of the widgets after it.
    QList<Shown> texts;
    QList<const QWidget*> widgets{&window};
    // findChildren does not return the window itself, so the list starts with it and the children
    // follow from number 1.
    for (const QWidget* widget : window.findChildren<QWidget*>())
        widgets << widget;
    // Views can share one model. Its cells are then read once, under the first view that is met.
    QSet<const QAbstractItemModel*> models;
    for (int at = 0; at < widgets.size(); ++at) {
        const QWidget* widget = widgets[at];
        // The place is made of the class name, the position in the list and the object name. Two
        // windows therefore compare equal when they have the same widgets in the same order, and a
        // widget that one of them creates late makes every later place differ.
        const QString where = QStringLiteral("%1 #%2 %3")
                                  .arg(QString::fromLatin1(widget->metaObject()->className()))
                                  .arg(at)
                                  .arg(widget->objectName());
        const auto add = [&](const char* what, const QString& text) {
            if (!text.isEmpty())
                texts.append({where + QLatin1Char(' ') + QLatin1String(what), text});
        };
        add("title", widget->windowTitle());
        add("tool tip", widget->toolTip());
        add("status tip", widget->statusTip());
        add("what's this", widget->whatsThis());
        add("accessible name", widget->accessibleName());
        add("accessible description", widget->accessibleDescription());
        // The casts are separate tests and not a chain, so one widget can give texts of several
        // kinds.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add("text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add("text", button->text());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            add("text", edit->text());
            add("placeholder", edit->placeholderText());
        }
        // Every item is read, not just the current one, because the others can be left
        // untranslated without being seen.
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int item = 0; item < box->count(); ++item)
                add("item", box->itemText(item));
        }
        for (const QAction* action : widget->actions()) {
            add("action", action->text());
            add("action tip", action->toolTip());
        }
        // A combo box's list and a table are both reached here once their view exists as a child
        // widget. A view without a model is passed over.
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (view && view->model() && !models.contains(view->model())) {
            models.insert(view->model());
            addModel(texts, where, *view->model());
        }
    }
    return texts;
}

bool cyrillic(const QString& text)
{
    // The range takes in the Cyrillic block and its supplement, U+0400 to U+052F. Signs used in
    // the English texts, such as →, ✗ and curly quotes, lie outside it. An empty text gives false.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x052F; });
}

// The texts that have a Cyrillic letter in them, and where they are.
QStringList russianIn(const QList<Shown>& texts)
{
    QStringList left;
    for (const Shown& shown : texts) {
        if (cyrillic(shown.text))
            left << shown.where + QStringLiteral(": ") + shown.text;
    }
    return left;
}

// The route functions return std::string in UTF-8, while widgets hold QString; this conversion
// lets the two be compared.
QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Each test opens its own window through openSteps() or openPractice(), brings it to a known state
// and compares texts. The main method is to read every text with textsOf(), switch the language,
// read again, and compare with a second window that was opened in the new language and brought to
// the same state.
class StepsEnglishTest : public QObject
{
    Q_OBJECT

private:
    // Shared ownership lets the trace live as long as the window that shows it, although the
    // caller keeps no pointer of its own.
    static std::shared_ptr<const route::ShortestPathTrace>
    traceOf(const std::vector<std::string>& lines)
    {
        return std::make_shared<const route::ShortestPathTrace>(
            route::TraceShortestPath(route::ReadEdgeList(lines)));
    }

    // The step window at step 2, line by line at its second part.
    std::unique_ptr<StepWindow> openSteps(const std::vector<std::string>& lines = TenEdgeExample)
    {
        // Returns null when the window does not appear in time, so callers check the pointer with
        // QVERIFY before they use it.
        auto window = std::make_unique<StepWindow>(traceOf(lines), nullptr);
        // The unique_ptr owns the window. If closing it also deleted it, the pointer would delete
        // it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        // The order matters: the step is chosen first, then line mode, and the move forward comes
        // last so that it goes one part further inside step 2. The tests compare the sentence with
        // DescribeSubStep(trace, 2, 1), which is this very position.
        window->showStep(2);
        window->setByLines(true);
        window->stepForward();
        return window;
    }

    std::unique_ptr<PracticeWindow> openPractice()
    {
        // EachStep makes the practice judge a row as soon as it is checked. The tests that need
        // checking at the end change the mode box to index 1 themselves.
        auto window = std::make_unique<PracticeWindow>(
            std::make_shared<route::PracticeSession>(
                route::MakePractice(route::ReadEdgeList(TenEdgeExample)), route::PracticeSettings{},
                route::PracticeSession::Mode::EachStep),
            nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        window->activateWindow();
        // Waits until the window is active and not merely exposed, because typed keys need the
        // keyboard focus. It returns null on a timeout, as openSteps() does.
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        practice_keys::key(key, modifiers);
    }
    static void type(const QString& text) { practice_keys::type(text); }
    static void typeRow(const QStringList& cells) { practice_keys::typeRow(cells); }

    // Half a practice: step 0 right, step 1 checked with node 4's label wrong (21 for 22).
    static void halfDone()
    {
        // The row starts with the permanent node, then come the labels. From node 1 the edges give
        // 7 to node 2, 9 to node 3 and 14 to node 6; the rest stays blank. The spacing differs on
        // purpose between "7/1" and "9 / 1", and both have to be accepted for step 0 to count as
        // right.
        typeRow({"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""});
        key(Qt::Key_Return);
        // Four entries are enough to reach node 4's cell, which the tests read at column
        // NodeFourColumn of row 1, so the entries do not match the column numbers one for one.
        // After the check the keyboard stays at that cell, and anOpenEditorKeepsItsKeys() relies
        // on this when it types there at once.
        typeRow({"2", "", "", "21 / 2"});
        key(Qt::Key_Return, Qt::ControlModifier);
    }

private slots:
    void stepWindowInEnglish()
    {
        const Speaking english(Language::English);
        const std::unique_ptr<StepWindow> window = openSteps();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("The shortest path step by step"));
        // The method line has no accessor that is used here, so it is looked for among all the
        // labels by its full text.
        bool methodShown = false;
        for (const QLabel* label : window->findChildren<QLabel*>())
            methodShown = methodShown ||
                          label->text() == QStringLiteral("The edges reachable from node 1 have no "
                                                          "negative weights: Dijkstra's algorithm");
        QVERIFY(methodShown);
        // Both sides are made in the current language, so equality alone would hold in Russian as
        // well. The check for Cyrillic after it is what proves the sentence English.
        QCOMPARE(window->sentence()->text(),
                 fromUtf8(route::DescribeSubStep(window->trace(), 2, 1)));
        QVERIFY(!cyrillic(window->sentence()->text()));
        QCOMPARE(window->firstButton()->text(), QStringLiteral("First"));
        QCOMPARE(window->backButton()->text(), QStringLiteral("Back"));
        QCOMPARE(window->forwardButton()->text(), QStringLiteral("Forward"));
        QCOMPARE(window->lastButton()->text(), QStringLiteral("Last"));
        QCOMPARE(window->lastButton()->toolTip(), QStringLiteral("Last step (End)"));
        QCOMPARE(window->practiceButton()->text(), QStringLiteral("Test yourself"));
        QCOMPARE(window->practiceButton()->toolTip(),
                 QStringLiteral("Fill in this table yourself (F8)"));
        QCOMPARE(window->byLinesBox()->text(), QStringLiteral("By &lines"));
        QCOMPARE(window->table()->accessibleName(), QStringLiteral("Node labels step by step"));
        const StepTableModel* model = window->model();
        QCOMPARE(model->headerData(model->columnCount() - 1, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QStringLiteral("Node 12"));
        QCOMPARE(window->pseudocode()->toggle()->text(), QStringLiteral("&Pseudocode"));
        QVERIFY(window->pseudocode()->list()->accessibleName().startsWith(
            QStringLiteral("Pseudocode: ")));
        // The current line is taken from the panel, so this check does not depend on which
        // pseudocode line step 2 has reached.
        const QModelIndex current =
            window->pseudocode()->list()->model()->index(window->pseudocode()->currentLine(), 0);
        QVERIFY(current.data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Line ")));
        QCOMPARE(current.data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("current line"));
        PlayControls* play = window->play();
        QCOMPARE(play->playButton()->accessibleName(), QStringLiteral("Play"));
        QCOMPARE(play->playButton()->toolTip(), QStringLiteral("Play the steps (Space)"));
        QCOMPARE(play->speed()->accessibleName(), QStringLiteral("Speed, steps per second"));
        QCOMPARE(play->speed()->toolTip(), QStringLiteral("Steps per second: 1 (− and +)"));
        // The button has two sets of words, one for each state, so playback is started to see the
        // second and stopped again before the table is hidden.
        play->setPlaying(true);
        QCOMPARE(play->playButton()->accessibleName(), QStringLiteral("Pause"));
        QCOMPARE(play->playButton()->toolTip(), QStringLiteral("Stop (Space)"));
        play->setPlaying(false);
        window->setSolutionHidden(true);
        QVERIFY(window->hiddenNote()->text().startsWith(
            QStringLiteral("The table is hidden while the “Test yourself” window is open")));
    }

    // Switched while open, it says what a window opened in English says, word for word, and
    // back in Russian what it said before.
    // With its table hidden behind «Проверь себя» as well: the step's sentence and the
    // pseudocode's notes are out of sight but still there for a screen reader, and they are
    // what comes back when the practice closes.
    void stepWindowSwitches_data()
    {
        // Each row below runs the test function once. The column names and types must match the
        // QFETCH calls there.
        QTest::addColumn<bool>("dijkstra");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("Dijkstra") << true << false;
        QTest::newRow("Bellman-Ford") << false << false;
        QTest::newRow("Dijkstra, the table hidden") << true << true;
        QTest::newRow("Bellman-Ford, the table hidden") << false << true;
    }

    void stepWindowSwitches()
    {
        QFETCH(bool, dijkstra);
        QFETCH(bool, hidden);
        const std::vector<std::string>& lines = dijkstra ? TenEdgeExample : NegativeEdge;
        const std::unique_ptr<StepWindow> window = openSteps(lines);
        QVERIFY(window);
        window->setSolutionHidden(hidden);
        // Read before the switch and after the table is hidden or shown, so that the last
        // comparison sets like against like.
        const QList<Shown> russian = textsOf(*window);
        {
            const Speaking english(Language::English);
            const QList<Shown> switched = textsOf(*window);
            // Equal lists here would mean that the switch had not reached the window at all.
            QVERIFY(switched != russian);
            // The fresh window must go through the same steps as the switched one, including
            // setSolutionHidden(), or the two would differ for reasons other than language. It is
            // destroyed before Russian returns, while the first window stays open and is switched
            // back.
            const std::unique_ptr<StepWindow> fresh = openSteps(lines);
            QVERIFY(fresh);
            fresh->setSolutionHidden(hidden);
            QCOMPARE(switched, textsOf(*fresh));
            // The comparison with the fresh window cannot find a text that stays Russian in both,
            // so Cyrillic is looked for separately.
            const QStringList left = russianIn(switched);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        }
        QCOMPARE(textsOf(*window), russian);
        // Showing the table again proves that the window still stands at step 2, part 1 after two
        // switches, in the cases where it was hidden too.
        window->setSolutionHidden(false);
        QCOMPARE(window->sentence()->text(),
                 fromUtf8(route::DescribeSubStep(window->trace(), 2, 1)));
        // DescribeSubStep() follows the current language, so this makes sure that the sentence
        // compared above was really Russian.
        QVERIFY(cyrillic(window->sentence()->text()));
    }

    // The buttons under the table placed again for their new words: each as wide as it
    // asks, none over another, all in the window, in a narrow window (two rows) too.
    void stepButtonsFitTheirWords_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::newRow("as it opens") << false;
        QTest::newRow("narrow") << true;
    }

    void stepButtonsFitTheirWords()
    {
        QFETCH(bool, narrow);
        const std::unique_ptr<StepWindow> window = openSteps();
        QVERIFY(window);
        if (narrow) {
            window->resize(240, 420);
            // The window has to accept this size. A minimum width above 240, forced by longer
            // words for instance, makes this wait fail.
            QTRY_COMPARE(window->size(), QSize(240, 420));
        }
        // The play controls count as one block here; how their own parts are laid out inside is
        // not checked.
        const QList<QWidget*> buttons = {window->firstButton(),   window->backButton(),
                                         window->forwardButton(), window->lastButton(),
                                         window->byLinesBox(),    window->play()};
        // Returns an empty string when everything fits, otherwise the first reason found, which
        // QTRY_COMPARE then prints. It captures by reference and measures anew on each call.
        const auto whole = [&]() -> QString {
            QList<QRect> places;
            for (const QWidget* button : buttons) {
                // Positions are mapped to the window, since buttons may sit in different parents
                // and their own coordinates could not be compared.
                const QRect place(button->mapTo(window.get(), QPoint()), button->size());
                if (button->width() != button->sizeHint().width())
                    return QStringLiteral("%1 wide for %2").arg(button->width())
                        .arg(button->sizeHint().width());
                if (!window->rect().contains(place))
                    return QStringLiteral("%1 out of the window %2")
                        .arg(QString::fromLatin1(button->metaObject()->className()))
                        .arg(window->width());
                // The list holds the places already accepted, so each pair is compared once.
                // Rectangles that merely touch do not intersect, and buttons side by side pass.
                for (const QRect& other : places) {
                    if (other.intersects(place))
                        return QStringLiteral("over another");
                }
                places << place;
            }
            return {};
        };
        // The layout may settle only after more events have been handled, so the check is repeated
        // until it passes or the time runs out. It is made in Russian, in English and in Russian
        // again, since the widths have to shrink as well as grow.
        QTRY_COMPARE(whole(), QString());
        {
            const Speaking english(Language::English);
            QTRY_COMPARE(whole(), QString());
        }
        QTRY_COMPARE(whole(), QString());
    }

    void practiceWindowInEnglish()
    {
        const Speaking english(Language::English);
        const std::unique_ptr<PracticeWindow> window = openPractice();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Test yourself"));
        QCOMPARE(window->checkButton()->text(), QStringLiteral("Check step"));
        QCOMPARE(window->showStepButton()->text(), QStringLiteral("Show the right step"));
        QCOMPARE(window->solutionButton()->text(), QStringLiteral("Show the solution"));
        QCOMPARE(window->restartButton()->text(), QStringLiteral("Start over"));
        QCOMPARE(window->restartButton()->toolTip(), QStringLiteral("Start over (Ctrl+N)"));
        QCOMPARE(window->newVariantButton()->text(), QStringLiteral("New variant"));
        QCOMPARE(window->saveAttemptButton()->text(), QStringLiteral("Save attempt…"));
        QCOMPARE(window->modeBox()->itemText(0), QStringLiteral("Check after every step"));
        QCOMPARE(window->modeBox()->itemText(1), QStringLiteral("Check at the end"));
        QCOMPARE(window->strictBox()->text(), QStringLiteral("strict: smaller number"));
        QCOMPARE(window->restartConfirmButton()->text(), QStringLiteral("Start over"));
        QCOMPARE(window->restartKeepButton()->text(), QStringLiteral("Keep the rows"));
        QCOMPARE(window->restartBar()->accessibleName(), QStringLiteral("Start over?"));
        // Column 0 holds the permanent node and the node columns follow it, which is why "Node 1"
        // stands at column 1.
        PracticeModel* model = window->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Permanent"));
        QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Node 1"));

        halfDone();
        // The wrong cell says why, in the tool tip and to a screen reader, and the line
        // under the table says it too.
        const QModelIndex wrong = model->index(1, NodeFourColumn);
        // The sign ✗ belongs to the displayed text, while the accessible text says the word
        // "wrong" instead. Both are made from the typed "21 / 2".
        QCOMPARE(wrong.data(Qt::DisplayRole).toString(), QStringLiteral("21 / 2  ✗"));
        QCOMPARE(wrong.data(Qt::AccessibleTextRole).toString(), QStringLiteral("21 / 2, wrong"));
        QCOMPARE(model->index(1, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("2, right"));
        QCOMPARE(model->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Right"));
        // Node 2 is permanent at 7 and the edge 2,4 weighs 15, so the right label is 22 / 2.
        // No-break spaces around the slash keep the label on one line, so they have to stand in
        // the expected text as well.
        const QString reason = QStringLiteral(
            "Line 5: 2 → 4, 7 + 15 = 22, not 21 — the label of node 4 must become 22\u00A0/\u00A02");
        QCOMPARE(wrong.data(Qt::ToolTipRole).toString(), reason);
        QCOMPARE(wrong.data(Qt::AccessibleDescriptionRole).toString(), reason);
        QCOMPARE(window->verdict()->text(), QStringLiteral("Step 1: one mistake — ") + reason + ".");
        // Two checks were made: step 0 passed at once and step 1 failed. That gives 1 right on the
        // first try and 2 tries, out of seven steps for seven nodes.
        QCOMPARE(window->score()->text(),
                 QStringLiteral("Right on the first try: 1 of 7 steps · tries: 2 · hints: 0"));

        // The hint replaces the wrong row, so 21 / 2 becomes 22 / 2 and the row heading records
        // that the program filled it in.
        window->showStepButton()->click();
        QCOMPARE(model->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(),
                 QStringLiteral("Step 1 · hint"));
        QCOMPARE(model->index(1, NodeFourColumn).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("22 / 2, hint"));
        QCOMPARE(model->index(1, NodeFourColumn).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Hint: the program filled in the row (“Show the right step”)"));
        window->solutionButton()->click();
        // In step 2 node 3 is permanent at 9 and the edge 3,4 weighs 11, so 20 / 3 takes the place
        // of 22 / 2. A row filled in by the solution is called "shown", which keeps it apart from
        // a hint.
        QCOMPARE(model->index(2, NodeFourColumn).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("20 / 3, shown"));
        window->restartButton()->click();
        // Starting over takes two clicks, as the first one only brings up the question in the bar.
        window->restartConfirmButton()->click();
        // With checking at the end there is no single step to check, so the button's words follow
        // the mode.
        window->modeBox()->setCurrentIndex(1);
        QCOMPARE(window->checkButton()->text(), QStringLiteral("Check table"));
    }

    // Half done and switched to English: the rows as typed, the reasons, the line under the
    // table (whichever action said it) and the score as a window opened in English and
    // worked the same way says them; back in Russian, every text as it was.
    void practiceSwitchesKeepingTheRows_data()
    {
        // The number selects a branch of worked() in the test. The names serve the test log, so a
        // new number needs both a row here and a branch there.
        QTest::addColumn<int>("work");
        QTest::newRow("a wrong cell checked") << 0;
        QTest::newRow("an entry that is no label") << 1;
        QTest::newRow("a hint") << 2;
        QTest::newRow("settings changed") << 3;
        QTest::newRow("a row written for the end") << 4;
        QTest::newRow("the solution") << 5;
    }

    void practiceSwitchesKeepingTheRows()
    {
        QFETCH(int, work);
        // Does the same work in whichever window is active, because the keys go to the focus and
        // not to the argument. Cases 1 and 4 type their own rows and return; 0, 2, 3 and 5 start
        // from halfDone(), and 0 adds nothing more.
        const auto worked = [work](PracticeWindow& window) {
            switch (work) {
            case 1:
                // "abc" cannot be read as a label, so this case leaves a complaint about the entry
                // under the table instead of a verdict on a step.
                typeRow({"1", "", "abc", ""});
                return;
            case 4:
                // The mode is changed before typing, so that Return writes the row down without
                // judging it.
                window.modeBox()->setCurrentIndex(1);
                typeRow({"1", "", "7/1", "9 / 1", "", "", "14 / 1", ""});
                key(Qt::Key_Return);
                return;
            default:
                break;
            }
            halfDone();
            if (work == 2)
                window.showStepButton()->click();
            if (work == 3)
                window.strictBox()->setChecked(true);
            if (work == 5)
                window.solutionButton()->click();
        };
        // What a window opened in English says, worked the same way.
        QList<Shown> english;
        {
            const Speaking speaking(Language::English);
            const std::unique_ptr<PracticeWindow> fresh = openPractice();
            QVERIFY(fresh);
            worked(*fresh);
            english = textsOf(*fresh);
        }
        const std::unique_ptr<PracticeWindow> window = openPractice();
        QVERIFY(window);
        worked(*window);
        const QString russianVerdict = window->verdict()->text();
        // Shows that the work really left a Russian message under the table. An empty line would
        // pass the later comparisons without testing anything.
        QVERIFY(cyrillic(russianVerdict));
        const QList<Shown> russian = textsOf(*window);
        // A copy taken before the switch, so that later changes in the session cannot alter what
        // it is compared with.
        const route::PracticeRecord record = window->model()->session().record();
        {
            const Speaking speaking(Language::English);
            // The sizes are compared first, because a failure here ends the test before the loop
            // could index past the end of a shorter list.
            QCOMPARE(window->model()->session().record().rows.size(), record.rows.size());
            for (std::size_t row = 0; row < record.rows.size(); ++row) {
                QCOMPARE(window->model()->session().record().rows[row].cells,
                         record.rows[row].cells);
            }
            QCOMPARE(window->saveAttemptButton()->text(), QStringLiteral("Save attempt…"));
            QCOMPARE(textsOf(*window), english);
        }
        // Covered by the full comparison below as well, but a failure here names the verdict
        // directly.
        QCOMPARE(window->verdict()->text(), russianVerdict);
        QCOMPARE(textsOf(*window), russian);
    }

    // Keys typed into a cell and not yet taken in stay in its editor through a switch.
    void anOpenEditorKeepsItsKeys()
    {
        const std::unique_ptr<PracticeWindow> window = openPractice();
        QVERIFY(window);
        halfDone();
        type("22");
        // Typing opens an editor on the current cell, and the editor takes the focus. The cast
        // fails if the keys went elsewhere.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("22"));
        {
            const Speaking english(Language::English);
            // The pointer is the one taken before the switch, so this also relies on the editor
            // not having been closed and opened anew.
            QCOMPARE(editor->text(), QStringLiteral("22"));
            // The rest of the label is typed after the switch and joins the "22" to make "22 / 2".
            // Ctrl+Return then takes the entry in and checks the step, and the editor pointer is
            // not used after that.
            type(" / 2");
            key(Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(window->model()->index(1, NodeFourColumn).data(Qt::EditRole).toString(),
                     QStringLiteral("22 / 2"));
            QCOMPARE(window->model()->index(1, NodeFourColumn).data(Qt::AccessibleTextRole),
                     QStringLiteral("22 / 2, right"));
        }
        // The block has ended and Russian is back, so the same judgement must now be told with the
        // Russian word while the entry itself stays as typed.
        QCOMPARE(window->model()->index(1, NodeFourColumn).data(Qt::AccessibleTextRole),
                 QStringLiteral("22 / 2, верно"));
    }

    // Not a word of Russian left in either window, wherever a text can be: the step window
    // line by line and with its table hidden, the practice with a wrong cell, a hint, shown
    // rows and both bars.
    void noCyrillicLeft()
    {
        const Speaking english(Language::English);
        const std::unique_ptr<StepWindow> steps = openSteps();
        QVERIFY(steps);
        // The texts are read anew in each state, because some words exist in one state only, such
        // as those for playing, for a hint or for a shown row.
        QStringList left = russianIn(textsOf(*steps));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        steps->setSolutionHidden(true);
        // Playback is on while the texts are read, so the button's pause words are covered too.
        steps->play()->setPlaying(true);
        left = russianIn(textsOf(*steps));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        steps->play()->setPlaying(false);

        const std::unique_ptr<PracticeWindow> practice = openPractice();
        QVERIFY(practice);
        halfDone();
        // Brings up the second bar directly, without changing a list of tasks, so that it and the
        // restart bar are read together.
        practice->showListChanged(true);
        practice->restartButton()->click();
        QVERIFY(practice->restartBar()->isVisible());
        left = russianIn(textsOf(*practice));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        // Keeping the rows closes the question and leaves the half-done work in place for the hint
        // and the solution that follow.
        practice->restartKeepButton()->click();
        practice->showStepButton()->click();
        practice->solutionButton()->click();
        left = russianIn(textsOf(*practice));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }
};

// Makes the main function with a QApplication, which widgets need before they can be created. The
// moc file is included because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(StepsEnglishTest)
#include "steps_english_test.moc"
