#include "Unit1.h"

#include "attempt_desk.h"

#include "edge_list_explainer.h"
#include "edge_list_links.h"
#include "formats/graph_file.h"
#include "graph_export_menu.h"
#include "import_bar.h"
#include "pass_table.h"
#include "picture/edge_drawing.h"
#include "picture/graph_view.h"
#include "picture/picture_export.h"
#include "picture_window.h"
#include "platform/application.h"
#include "platform/command.h"
#include "platform/file_drop.h"
#include "platform/text_file.h"
#include "practice_window.h"
#include "printout/report_pdf.h"
#include "route/route.h"
#include "step_window.h"
#include "tables/execute_texts.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// Only the first 25 lines of the edge list take part in a run.
constexpr int EdgeLines = static_cast<int>(route::EdgeSlots);

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setFont(WindowFont());

    createComponents();
    origin_ = EdgeListOrigin(Memo1);
    createMenu();
    addExportToPictureMenu();
    connectCommands();
    retranslate();

    // A file dropped anywhere on the window opens as with Open.
    setAcceptDrops(true);
    const auto openDropped = [this](const QString& path) { openEdgeListFileLater(path); };
    Memo1->setFileDropHandler(openDropped);
    Memo2->setFileDropHandler(openDropped);

    // A fixed client area of 527 x 433 below the menu bar, centred on the desktop.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::createComponents()
{
    auto* client = new QWidget(this);
    client->setFixedSize(527, 433);
    setCentralWidget(client);

    Button1 = new QPushButton(client);
    Button1->setGeometry(8, 400, 75, 25);

    Memo1 = new platform::Memo(client);
    Memo1->setGeometry(8, 16, 121, 361);
    // Sentences name lines by number («стр. 13»): the box numbers them within its place.
    Memo1->showLineNumbers(EdgeLines);

    Memo2 = new platform::Memo(client);
    Memo2->setGeometry(136, 32, 345, 33);

    OpenDialog1 = new platform::OpenDialog(this);
    SaveDialog1 = new platform::SaveDialog(this);
    reportDialog_ = new platform::SaveDialog(this);
    desk_ = new AttemptDesk(this);

    // Labels size themselves to their text, from their top left corner.
    Label1 = new QLabel(client);
    Label1->move(136, 72);
    Label1->adjustSize();

    Label2 = new QLabel(client);
    Label2->move(136, 16);
    Label2->setBuddy(Memo2);

    Bevel1 = new QFrame(client);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 391, 529, 3);

    Button2 = new QPushButton(client);
    Button2->setGeometry(96, 400, 75, 25);

    // Below the cost, right of the edge list, as wide as the path box, down to the edge
    // list's bottom.
    GraphView1 = new GraphView(client);
    GraphView1->setGeometry(136, 92, 345, 285);

    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Memo2);
    setTabOrder(Memo2, Button2);
    setTabOrder(Button2, GraphView1);
    Button1->setFocus();
}

void TForm1::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    setMenuBar(MainMenu1);

    // Titled by retranslate(), as every text of the window.
    N1 = MainMenu1->addMenu(QString());
    N2 = N1->addAction(QString());
    N3 = N1->addAction(QString());
    N4 = N1->addSeparator();
    export_ = new GraphExportMenu(this, [this] { return edgeLines(); });
    N1->insertMenu(N4, export_->makeMenu(N1));
    N5 = N1->addAction(QString());

    N6 = MainMenu1->addMenu(QString());
    N7 = N6->addAction(QString());
    createLanguageMenu();
}

void TForm1::createLanguageMenu()
{
    // The same words in either language, and each language in its own: a user who cannot
    // read the language spoken still finds the way back.
    languageMenu_ = N6->addMenu(QStringLiteral("Язык / Language"));
    auto* group = new QActionGroup(languageMenu_);
    group->setExclusive(true);
    const auto add = [&](const QString& name, platform::Language language) {
        QAction* item = languageMenu_->addAction(name);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [language] {
            platform::RememberLanguage(language);
            platform::UseLanguage(language);
        });
        return item;
    };
    russian_ = add(QStringLiteral("Русский"), platform::Language::Russian);
    english_ = add(QStringLiteral("English"), platform::Language::English);
}

QAction* TForm1::languageAction(platform::Language language) const
{
    return language == platform::Language::English ? english_ : russian_;
}

QString TForm1::caption() const
{
    if (variantSeed_)
        return tr("Алгоритм Дейкстры — вариант %1").arg(*variantSeed_);
    return tr("Алгоритм Дейкстры");
}

void TForm1::retranslate()
{
    setWindowTitle(caption());
    Button1->setText(tr("Выполнить"));
    Button2->setText(tr("Очистить"));
    Label2->setText(tr("Минимальный путь"));
    Label2->adjustSize();
    // What a screen reader announces for the two boxes.
    Memo1->setAccessibleName(tr("Список ветвей"));
    Memo1->setAccessibleDescription(tr("Одна ветвь в строке, например 1,2=7;"));
    Memo2->setAccessibleName(tr("Минимальный путь"));

    OpenDialog1->setFilter(formats::OpenFilter());
    // The name is the user's language, the patterns the file system's.
    SaveDialog1->setFilter(tr("Ветви и пути") + QStringLiteral(" *.dey|*.dey"));
    reportDialog_->setFilter(tr("Отчёт PDF") + QStringLiteral(" *.pdf|*.pdf"));

    N1->setTitle(tr("Файл"));
    N2->setText(tr("Открыть"));
    N3->setText(tr("Сохранить"));
    N5->setText(tr("Выход"));
    N6->setTitle(tr("Помощь"));
    N7->setText(tr("О авторе"));
    languageAction(platform::CurrentLanguage())->setChecked(true);

    // The cost Execute showed, in the words of now; the path is numbers, but a box still
    // holding what Execute wrote gets it in the words of now too.
    if (lastResult_) {
        Label1->setText(executeCostLabel(*lastResult_));
        Label1->adjustSize();
        const QString result = executeResultText(*lastResult_);
        if (result != resultShown_ && Memo2->toPlainText() == resultShown_) {
            Memo2->clear();
            Memo2->addLine(result);
            resultShown_ = result;
        }
    }
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QScreen* screen = this->screen();
    if (!isVisible() || !screen || !event->oldSize().isValid())
        return;
    // The windows beside it put it in a corner of the screen: a bar that then opens under
    // it, or a note that wraps to one more line, would go past the screen's edge, out of
    // sight. It moves as far as it grew, and no further than the screen's top left.
    const QSize grown = (event->size() - event->oldSize()).expandedTo(QSize(0, 0));
    if (grown.isNull())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // One the user has put partly off the screen is left where it is.
    if (!room.contains(QRect(frame.topLeft(), frame.size() - grown)) || room.contains(frame))
        return;
    const QPoint corner(
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
        std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    move(pos() + corner - frame.topLeft());
}

void TForm1::addExportToPictureMenu()
{
    // In the picture's menu after the picture's own saving, before the report.
    QMenu* menu = GraphView1->contextMenu();
    QAction* before = nullptr;
    for (QAction* action : menu->actions()) {
        if (action == GraphView1->reportAction())
            break;
        before = action;
    }
    menu->insertMenu(before, export_->makeMenu(menu));
}

ImportBar* TForm1::importBar()
{
    // Made with the first graph file, so that a window that never opens one has only its
    // own controls; under the window, there only while the edge list came from such a file.
    if (!importBar_) {
        importBar_ = new ImportBar(Memo1, this);
        importBar_->setFixedWidth(centralWidget()->width());
        importPlace_ = new QToolBar(this);
        importPlace_->setMovable(false);
        importPlace_->setFloatable(false);
        importPlace_->toggleViewAction()->setVisible(false);
        importPlace_->addWidget(importBar_);
        addToolBar(Qt::BottomToolBarArea, importPlace_);
        importPlace_->hide();
        connect(importBar_, &ImportBar::shownChanged, importPlace_, &QToolBar::setVisible);
        // Read again with another goal or meaning of 0, the list is still the file's.
        connect(importBar_, &ImportBar::linesWritten, this, [this] { origin_.keepText(); });
    }
    return importBar_;
}

void TForm1::connectCommands()
{
    platform::onCommand(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    platform::onCommand(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    platform::onCommand(N2, &QAction::triggered, this, &TForm1::N2Click);
    platform::onCommand(N3, &QAction::triggered, this, &TForm1::N3Click);
    platform::onCommand(N5, &QAction::triggered, this, &TForm1::N5Click);
    platform::onCommand(N7, &QAction::triggered, this, &TForm1::N7Click);

    // The picture follows the edge list as it is typed: a walk shown goes at once, the
    // graph is redrawn once typing pauses.
    graphDelay_ = new QTimer(this);
    graphDelay_->setSingleShot(true);
    graphDelay_->setInterval(150);
    connect(graphDelay_, &QTimer::timeout, this, &TForm1::refreshGraph);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // A variant's seed names the list it made, not one changed since.
        variantSeed_.reset();
        setWindowTitle(caption());
        GraphView1->clearWalk();
        graphDelay_->start();
        // The pass and step tables belong to the edge list they were made from.
        if (passWindow_)
            passWindow_->close();
        if (stepWindow_)
            stepWindow_->close();
        // The practice goes on with its own list, saying that it is no longer this one.
        if (practiceWindow_)
            practiceWindow_->showListChanged(edgeLines() != practiceWindow_->lines());
    });
    explainer_ = new EdgeListExplainer(Memo1);
    links_ = new EdgeListLinks(Memo1, GraphView1);
    connectPicture(GraphView1);
}

void TForm1::connectPicture(GraphView* view)
{
    view->edgeDrawing()->setEdgeList(Memo1->document());
    platform::onCommand(view, &GraphView::passTableRequested, this, &TForm1::showPassTable);
    platform::onCommand(view, &GraphView::stepTableRequested, this, &TForm1::showStepTable);
    platform::onCommand(view, &GraphView::practiceRequested, this, &TForm1::showPractice);
    connect(view, &GraphView::nodeClicked, this, [this](std::int32_t node) {
        if (practiceWindow_)
            practiceWindow_->nameNode(node);
    });
    platform::onCommand(view, &GraphView::reportRequested, this, &TForm1::saveReport);
    platform::onCommand(view, &GraphView::newVariantRequested, this, &TForm1::newRandomVariant);
    platform::onCommand(view, &GraphView::largePictureRequested, this, &TForm1::showPictureWindow);
}

void TForm1::showPictureWindow()
{
    if (!pictureWindow_) {
        // Owned by the small picture rather than the form: the pass and step windows keep
        // clear of the form's own windows, and may go over the large picture.
        pictureWindow_ = new PictureWindow(GraphView1);
        connectPicture(pictureWindow_->view());
        if (!origin_.fileName().isEmpty())
            pictureWindow_->view()->proposePictureName(origin_.fileName());
    }
    pictureWindow_->bringForward();
}

PictureWindow* TForm1::pictureWindow() const
{
    return pictureWindow_;
}

void TForm1::newVariant(std::uint64_t seed, const route::VariantOptions& options)
{
    const route::Variant variant = route::GenerateVariant(seed, options);
    QStringList lines;
    for (const std::string& line : variant.lines)
        lines.append(QString::fromStdString(line));
    // Told before the list's own picture is asked for, which then waits for this one.
    GraphView1->showVariant(variant.lines);
    QTextCursor cursor(Memo1->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(lines.join(u'\n'));
    cursor.endEditBlock();
    variantSeed_ = seed;
    setWindowTitle(caption());
    desk_->noteVariant(variant.lines, seed);
}

void TForm1::newRandomVariant()
{
    newVariant(QRandomGenerator::global()->bounded(100000, 1000000));
}

void TForm1::showPassTable()
{
    if (graphDelay_->isActive())
        refreshGraph();
    // A field that is no number stops here as it stops Execute, in the error box.
    const route::TEdgeTable edges = route::ReadEdgeList(edgeLines());
    if (passWindow_)
        passWindow_->close();
    passWindow_ = new PassWindow(edges, this);
    connect(passWindow_, &PassWindow::passSelected, GraphView1, &GraphView::showPass);
    connect(passWindow_, &PassWindow::passCleared, GraphView1, &GraphView::clearPass);
    connect(passWindow_, &PassWindow::passSelected, links_, &EdgeListLinks::showPass);
    connect(passWindow_, &PassWindow::passCleared, links_, &EdgeListLinks::clearPass);
    passWindow_->show();
}

void TForm1::showStepTable()
{
    if (graphDelay_->isActive())
        refreshGraph();
    // A field that is no number stops here as it stops Execute, in the error box.
    auto trace = std::make_shared<const route::ShortestPathTrace>(
        route::TraceShortestPath(route::ReadEdgeList(edgeLines())));
    if (stepWindow_)
        stepWindow_->close();
    stepWindow_ = new StepWindow(trace, this);
    const route::EdgeListGraph graph = GraphView1->nextGraph();
    connect(stepWindow_, &StepWindow::stepSelected, GraphView1, [this, trace, graph](int step) {
        GraphView1->showOverlay(StepOverlay(graph, *trace, static_cast<std::size_t>(step)));
        links_->showStep(trace->steps.at(static_cast<std::size_t>(step)));
    });
    connect(stepWindow_, &StepWindow::partSelected, GraphView1,
            [this, trace, graph](int step, int part) {
                GraphView1->showOverlay(SubStepOverlay(
                    graph, *trace, static_cast<std::size_t>(step), static_cast<std::size_t>(part)));
                links_->showStep(trace->steps.at(static_cast<std::size_t>(step)));
            });
    connect(stepWindow_, &StepWindow::stepCleared, GraphView1, &GraphView::clearOverlay);
    connect(stepWindow_, &StepWindow::stepCleared, links_, &EdgeListLinks::clearStep);
    platform::onCommand(stepWindow_.data(), &StepWindow::practiceRequested, this,
                        &TForm1::showPractice);
    // The practice open asks the student for this very table.
    stepWindow_->setSolutionHidden(practiceWindow_ && practiceWindow_->isVisible());
    stepWindow_->show();
}

void TForm1::practiseNewVariant()
{
    newRandomVariant();
    showPractice();
}

void TForm1::showPractice()
{
    if (graphDelay_->isActive())
        refreshGraph();
    // A field that is no number stops here as it stops Execute, in the error box.
    const std::vector<std::string> lines = edgeLines();
    const route::TEdgeTable edges = route::ReadEdgeList(lines);
    std::shared_ptr<route::PracticeSession> attempt = attempts_.find(lines);
    if (!attempt) {
        attempt = std::make_shared<route::PracticeSession>(route::MakePractice(edges),
                                                           route::PracticeSettings{},
                                                           route::PracticeSession::Mode::EachStep);
        attempts_.keep(lines, attempt);
        desk_->begin(attempt);
    }
    if (practiceWindow_)
        practiceWindow_->close();
    practiceWindow_ = new PracticeWindow(std::move(attempt), this);
    practiceWindow_->setLines(lines);
    platform::onCommand(practiceWindow_.data(), &PracticeWindow::restartRequested, this,
                        &TForm1::showPractice);
    platform::onCommand(practiceWindow_.data(), &PracticeWindow::newVariantRequested, this,
                        &TForm1::practiseNewVariant);
    connect(practiceWindow_, &PracticeWindow::attemptStarted, this,
            [this, lines](const std::shared_ptr<route::PracticeSession>& fresh) {
                attempts_.keep(lines, fresh);
                desk_->begin(fresh);
            });
    connect(practiceWindow_, &PracticeWindow::saveAttemptRequested, this, [this, lines] {
        platform::Application::instance().runCommand(
            [this, lines] { desk_->save(attempts_.find(lines), lines); });
    });
    // The step window's table is the answer: it stays out of sight while the student
    // writes it, and comes back when the practice closes.
    if (stepWindow_)
        stepWindow_->setSolutionHidden(true);
    connect(practiceWindow_, &QDialog::finished, this, [this] {
        if (stepWindow_)
            stepWindow_->setSolutionHidden(false);
    });
    practiceWindow_->show();
}

PracticeWindow* TForm1::practiceWindow() const
{
    return practiceWindow_;
}

StepWindow* TForm1::stepWindow() const
{
    return stepWindow_;
}

std::vector<std::string> TForm1::edgeLines() const
{
    // The lines as typed, not as the box wraps them on screen: the wrapping depends on
    // the font, the screen and the box's width, and must not change the route.
    std::vector<std::string> lines;
    lines.reserve(EdgeLines);
    for (int i = 0; i < EdgeLines; ++i)
        lines.push_back(Memo1->line(i).toStdString());
    return lines;
}

void TForm1::refreshGraph()
{
    graphDelay_->stop();
    const route::EdgeListGraph graph = route::ReadGraph(edgeLines());
    GraphView1->showGraph(graph, route::FindShortestPath(graph.table));
}

void TForm1::Button1Click()
{
    Memo2->clear();
    // The walk is drawn over the edge list it was made from, never an older picture.
    GraphView1->clearWalk();
    if (graphDelay_->isActive())
        refreshGraph();

    const route::TEdgeTable edges = route::ReadEdgeList(edgeLines());
    // Drawn before the walk's verdict: a walk that never arrives ends this command in the
    // error box, and the picture shows as far as it went and what it does instead.
    GraphView1->showWalk(WalkOverlayOf(GraphView1->nextGraph()));
    const route::TRouteResult result = route::WalkRoute(edges);

    lastResult_ = result;
    resultShown_ = executeResultText(result);
    Memo2->addLine(resultShown_);
    Label1->setText(executeCostLabel(result));
    Label1->adjustSize();
}

void TForm1::Button2Click()
{
    Memo2->clear();
    GraphView1->clearWalk();
}

void TForm1::N2Click()
{
    if (OpenDialog1->execute())
        openEdgeListFile(OpenDialog1->fileName());
}

void TForm1::N3Click()
{
    saveList();
}

bool TForm1::saveList()
{
    if (!SaveDialog1->execute())
        return false;
    Memo1->saveToFile(SaveDialog1->fileName());
    setFileName(SaveDialog1->fileName(), true);
    return true;
}

bool TForm1::mayDropList()
{
    // What Undo takes back (a variant, an import) asks nothing: only a list that was never
    // in a file is lost.
    if (!origin_.changed())
        return true;
    switch (platform::Application::instance().prompter().askToSave(
        {this, tr("Сохранить изменения в списке?"), tr("Алгоритм Дейкстры")})) {
    case platform::SaveChoice::Save:
        return saveList();
    case platform::SaveChoice::Discard:
        return true;
    case platform::SaveChoice::Cancel:
        break;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool close = false;
    platform::Application::instance().runCommand([this, &close] { close = mayDropList(); });
    if (close)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void TForm1::saveReport()
{
    if (!reportDialog_->execute())
        return;
    QString path = reportDialog_->fileName();
    // A name typed without the extension still makes a file a PDF viewer opens.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    std::vector<std::string> lines;
    for (int i = 0; i < Memo1->lineCount(); ++i)
        lines.push_back(Memo1->line(i).toStdString());
    // The student's own table goes on the page when there is an attempt on this list.
    const std::shared_ptr<route::PracticeSession> attempt = attempts_.find(edgeLines());
    // The file is named only while the list is its text: a list retyped since is not.
    const ReportSource source{QFileInfo(origin_.fileName()).fileName(), !origin_.isFilesText(),
                              origin_.saved()};
    SaveReportPdf(path, lines, source, QDateTime::currentDateTime(), attempt.get());
}

void TForm1::N5Click()
{
    close();
}

void TForm1::N7Click()
{
    platform::Application::instance().prompter().showMessage(
        {this, tr("Программу выполнил студент, Тальверов, группы ЛАс-000"), tr("Алгоритм Дейкстры"),
         platform::MessageIcon::None});
}

void TForm1::openEdgeListFile(const QString& path)
{
    if (AttemptDesk::isAttemptFile(path)) {
        openAttempt(path);
        return;
    }
    if (!ImportBar::mayImport(path) || !importBar()->import(path)) {
        // Read before anything is asked: a file that cannot be opened changes nothing.
        const QString text = platform::loadTextFile(path);
        if (text != Memo1->toPlainText()) {
            if (!mayDropList())
                return;
            Memo1->setPlainText(text);
        }
        if (importPlace_)
            importPlace_->hide();
    }
    // Another list: its picture starts afresh, drawn at once.
    GraphView1->forgetPlaces();
    refreshGraph();
    setFileName(path, false);
}

void TForm1::openAttempt(const QString& path)
{
    // Read whole before anything is asked: a file that is no attempt changes nothing.
    const AttemptDesk::Opened opened = AttemptDesk::open(path);
    QStringList lines;
    for (const std::string& line : opened.lines)
        lines.append(QString::fromStdString(line));
    const QString text = lines.join(u'\n');
    if (text != Memo1->toPlainText()) {
        if (!mayDropList())
            return;
        Memo1->setPlainText(text);
    }
    GraphView1->forgetPlaces();
    refreshGraph();
    const std::vector<std::string> kept = edgeLines();
    attempts_.keep(kept, opened.attempt);
    desk_->begin(opened.attempt, opened.started);
    if (opened.seed)
        desk_->noteVariant(kept, *opened.seed);
    showPractice();
}

void TForm1::setFileName(const QString& path, bool saved)
{
    origin_.setFile(path, saved);
    reportDialog_->setFileName(platform::withExtension(path, QStringLiteral("pdf")));
    GraphView1->proposePictureName(path);
    if (pictureWindow_)
        pictureWindow_->view()->proposePictureName(path);
    export_->proposeName(path);
}

void TForm1::openEdgeListFileLater(const QString& path)
{
    // Not inside a drop itself: an error box must not hold up the program the file was
    // dragged from.
    QTimer::singleShot(0, this, [this, path] {
        platform::Application::instance().runCommand([this, path] { openEdgeListFile(path); });
    });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(platform::singleDroppedFile(event->mimeData()).has_value());
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    event->setAccepted(platform::singleDroppedFile(event->mimeData()).has_value());
}

void TForm1::dropEvent(QDropEvent* event)
{
    const auto file = platform::singleDroppedFile(event->mimeData());
    event->setAccepted(file.has_value());
    if (file)
        openEdgeListFileLater(*file);
}

QRect TForm1::keptInSight() const
{
    QRect kept;
    for (const QWidget* part :
         {static_cast<const QWidget*>(Memo1), static_cast<const QWidget*>(GraphView1)})
        kept |= QRect(part->mapTo(this, QPoint(0, 0)), part->size());
    // The menu above them, and the window's whole width: the windows beside it keep clear
    // of its frame, and only the practice below may go over the buttons under the picture.
    // From the frame's corner, where the window manager draws one.
    kept.translate(geometry().topLeft() - frameGeometry().topLeft());
    kept.setTop(0);
    kept.setLeft(0);
    kept.setRight(frameGeometry().width() - 1);
    return kept;
}

PassWindow* TForm1::passWindow() const
{
    return passWindow_;
}
