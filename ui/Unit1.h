#pragma once

#include "edge_list_origin.h"
#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/memo.h"
#include "route/core/types.h"
#include "route/practice/practice_attempts.h"
#include "route/variants/variant_checks.h"
#include "window_place.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AttemptDesk;
class EdgeListExplainer;
class EdgeListLinks;
class GraphExportMenu;
class ImportBar;
class GraphView;
class PassWindow;
class PictureWindow;
class StepWindow;
class PracticeWindow;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolBar;

// The program's one window: the edge list on the left, the path found and its cost on the
// right, the commands below and in the menu.
class TForm1 : public QMainWindow, public ArrangedWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Components, in the order the form declares them; the window owns them all.
    QPushButton* Button1;  // «Выполнить»
    platform::Memo* Memo1; // the edge list
    platform::Memo* Memo2; // the path found
    platform::OpenDialog* OpenDialog1;
    QMenuBar* MainMenu1;
    QMenu* N1;   // «Файл»
    QAction* N2; // «Открыть»
    QAction* N3; // «Сохранить»
    QAction* N4; // separator
    QAction* N5; // «Выход»
    QMenu* N6;   // «Помощь»
    QAction* N7; // «О авторе»
    // «Язык / Language» after «О авторе»: «Русский» and «English», each named in its own
    // language whichever is spoken, the one spoken checked.
    QMenu* languageMenu() const { return languageMenu_; }
    QAction* languageAction(platform::Language language) const;
    platform::SaveDialog* SaveDialog1;
    QLabel* Label1; // the cost
    QLabel* Label2; // title of the path box
    QFrame* Bevel1;
    QPushButton* Button2;  // «Очистить»
    GraphView* GraphView1; // the picture of the edge list, the walk and the shortest path

    void Button1Click(); // Execute
    void Button2Click(); // Clear
    void N2Click();      // Open
    void N3Click();      // Save
    void N5Click();      // Exit
    void N7Click();      // About

    // Draws the edge list as it stands now, without waiting for a pause in typing.
    void refreshGraph();

    // The walk of the edge list pass by pass, in a window of its own.
    void showPassTable();
    PassWindow* passWindow() const;
    // The shortest path worked out step by step, in a window of its own.
    void showStepTable();
    StepWindow* stepWindow() const;
    // «Проверь себя»: the student works the step table, the program checks each row.
    void showPractice();
    PracticeWindow* practiceWindow() const;
    // The picture large, in a window of its own; the one open already comes to the front.
    void showPictureWindow();
    PictureWindow* pictureWindow() const;
    // The edge list, its picture, results and tables on an A4 page, as a PDF file.
    void saveReport();
    // An exercise in place of the edge list, as one edit that Undo takes back, its seed in
    // the caption until the list is next changed, so that a teacher can name it. Drawn in
    // the arrangement its task sheet and answer key have (`options` as the set was made
    // with; the window's own command makes them as `--generate` does by default).
    void newVariant(std::uint64_t seed, const route::VariantOptions& options = {});
    // The same with a seed of six digits chosen at random.
    void newRandomVariant();
    // «Новый вариант» in the practice: a fresh list, and the practice on it.
    void practiseNewVariant();

    // The menu, the edge list and the picture: what the windows opened beside this one
    // leave in sight.
    QRect keptInSight() const override;

    // Opens an edge list file as Open does, without the dialog; an attempt file puts its
    // list in the box and opens its practice as it was left.
    void openEdgeListFile(const QString& path);
    // The same once the event loop is free, errors going to the error box: for a file
    // named at start (the window is up by then) or dropped (the drop is over by then).
    void openEdgeListFileLater(const QString& path);

protected:
    // Asks first where the list was changed since it was opened or saved.
    void closeEvent(QCloseEvent* event) override;
    // A new language: every text again, the cost shown too.
    void changeEvent(QEvent* event) override;
    // Grown by the graph file's bar, or by its note said in longer words, the window stays
    // on its screen where it was wholly on it.
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The first 25 lines of the edge list as typed, as Execute and the picture read them.
    std::vector<std::string> edgeLines() const;
    // The list and the practice of an attempt file.
    void openAttempt(const QString& path);

    // The edge list's file now, just opened or `saved`, and the name the report and the
    // picture are offered under.
    void setFileName(const QString& path, bool saved);
    // Save's dialog and file; false where the dialog is cancelled.
    bool saveList();
    // Whether the list may go: unchanged since it was opened or saved, or the user saved
    // it or let it go when asked. Throws where saving it fails.
    bool mayDropList();

    void createComponents();
    void createMenu();
    void createLanguageMenu();
    // Every text of the window in the language spoken now.
    void retranslate();
    // «Алгоритм Дейкстры», with the variant's seed while the list is the variant.
    QString caption() const;
    void addExportToPictureMenu();
    ImportBar* importBar();
    void connectCommands();
    // The commands of a picture's menu, of the small one and the large one alike.
    void connectPicture(GraphView* view);

    QTimer* graphDelay_; // redraws the picture once typing pauses
    EdgeListExplainer* explainer_;
    EdgeListLinks* links_;            // the list's lines and the picture's edges, both ways
    QPointer<PassWindow> passWindow_; // the pass table open now, of the edge list as it is
    QPointer<StepWindow> stepWindow_; // the step table open now, likewise
    QPointer<PictureWindow> pictureWindow_;
    // The practice open now, likewise.
    QPointer<PracticeWindow> practiceWindow_;
    // The attempts of the last few lists, to go on with when the list comes back.
    route::PracticeAttempts attempts_;
    AttemptDesk* desk_; // attempts saved to hand in, and opened again
    platform::SaveDialog* reportDialog_;
    EdgeListOrigin origin_; // the edge list's file, opened or saved last, and its text then
    ImportBar* importBar_ = nullptr; // how a graph file other than an edge list was read
    QToolBar* importPlace_ = nullptr;
    GraphExportMenu* export_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QAction* russian_ = nullptr;
    QAction* english_ = nullptr;
    // The walk Execute showed last, said again in another language, and the line it wrote
    // in the result box: a box cleared or typed over since is left as it is.
    std::optional<route::TRouteResult> lastResult_;
    QString resultShown_;
    std::optional<std::uint64_t> variantSeed_; // the caption's, while the list is the variant
};
