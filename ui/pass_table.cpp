#include "pass_table.h"

#include "platform/language.h"
#include "play_controls.h"
#include "pseudocode_panel.h"
#include "pseudocode_texts.h"
#include "window_place.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

PassWindow::PassWindow(const route::TEdgeTable& edges, QWidget* parent)
    : PassWindow(std::make_shared<const route::WalkTrace>(edges), parent)
{
    edges_ = edges;
}

PassWindow::PassWindow(std::shared_ptr<const route::WalkTrace> trace, QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), table_(new QTableView(this)),
      model_(new PassTableModel(trace, this)), trace_(trace),
      verdictLanguage_(platform::CurrentLanguage()),
      code_(new PseudocodePanel(route::Pseudocode::GreedyWalk, this)),
      play_(new PlayControls(pseudocode_texts::PlayPassesTip, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    table_->setModel(model_);
    retranslate();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Fixed row heights, and widths measured on some of the rows: nothing is measured
    // over all of them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(false);
    // Qt's own measure (a double click on a heading's edge) reads as many rows as ours.
    table_->horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    fitColumns();
    if (model_->hasClosingRow())
        table_->setSpan(model_->rowCount() - 1, PassTableModel::Start, 1,
                        PassTableModel::ColumnCount - 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addWidget(code_);
    layout->addWidget(play_, 0, Qt::AlignRight);
    const auto bind = [this](const QKeySequence& key, auto slot) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, play_, slot);
    };
    bind(Qt::Key_Space, &PlayControls::toggle);
    bind(Qt::Key_Plus, &PlayControls::faster);
    bind(Qt::Key_Equal, &PlayControls::faster);
    bind(Qt::Key_Minus, &PlayControls::slower);
    connect(play_, &PlayControls::tick, this, &PassWindow::playOn);
    // Played from the last pass, the walk begins again.
    connect(play_, &PlayControls::started, this, [this] {
        if (table_->currentIndex().row() >= lastPassRow())
            table_->setCurrentIndex(model_->index(0, PassTableModel::Number));
    });
    if (screen() && screen()->availableGeometry().height() < 900)
        code_->setFolded(true);
    int tableWidth = table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
    for (int column = 0; column < PassTableModel::ColumnCount; ++column)
        tableWidth += table_->columnWidth(column);
    const QMargins margins = layout->contentsMargins();
    resize(std::max(tableWidth, code_->minimumSizeHint().width()) + margins.left() +
               margins.right(),
           code_->folded() ? 420 : 420 + code_->sizeHint().height());

    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (const auto pass = model_->passAt(current.row())) {
                    showPseudocode(*pass);
                    emit passSelected(*pass);
                } else {
                    code_->showView(route::UnlitPseudocode(route::Pseudocode::GreedyWalk));
                    emit passCleared();
                }
            });
    // A click on the pass shown already chooses it again, over a step chosen since.
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const auto pass = model_->passAt(index.row()))
            emit passSelected(*pass);
    });
    connect(this, &QDialog::finished, this, &PassWindow::passCleared);
}

void PassWindow::retranslate()
{
    setWindowTitle(tr("Ход обхода"));
    table_->setAccessibleName(tr("Ход обхода"));
    summary_->setText(PassVerdictText(model_->verdict()));
}

void PassWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Why a walk never arrives was said in the language of its time: the same walk says it
    // again, once (a window is told both by the application and by its owner). One that
    // arrives is said from its numbers alone.
    if (edges_ && model_->verdict().kind != route::WalkVerdict::Kind::Arrives &&
        verdictLanguage_ != platform::CurrentLanguage()) {
        model_->setVerdict(route::WalkTrace(*edges_).verdict());
        verdictLanguage_ = platform::CurrentLanguage();
    }
    retranslate();
    // The lit lines' notes are the walk's words too.
    if (const auto pass = model_->passAt(table_->currentIndex().row()))
        showPseudocode(*pass);
    else
        code_->showView(route::UnlitPseudocode(route::Pseudocode::GreedyWalk));
    // The words are of another width; the window keeps its own.
    fitColumns();
}

void PassWindow::showPseudocode(const route::PassRecord& pass)
{
    const bool arrives = trace_->verdict().kind == route::WalkVerdict::Kind::Arrives &&
                         pass.number == trace_->passCount();
    code_->showView(route::PassPseudocode(pass, arrives));
}

// The closing row of a walk that never arrives is no pass: playing stops before it.
int PassWindow::lastPassRow() const
{
    return model_->rowCount() - (model_->hasClosingRow() ? 2 : 1);
}

void PassWindow::playOn()
{
    const int row = table_->currentIndex().row();
    if (row < lastPassRow()) {
        const QModelIndex next =
            model_->index(row + 1, std::max(0, table_->currentIndex().column()));
        table_->setCurrentIndex(next);
        table_->scrollTo(next);
    }
    if (table_->currentIndex().row() >= lastPassRow())
        play_->setPlaying(false);
}

// Each column as wide as its widest heading or cell among the first passes and the last
// ones, whose sums have the most digits; a row wider still is whole in its tool tip.
void PassWindow::fitColumns()
{
    const int rows = model_->rowCount();
    QList<int> widths;
    for (int column = 0; column < PassTableModel::ColumnCount; ++column)
        widths << headingWidth(column);
    const auto measure = [&](int row) {
        if (!model_->passAt(row))
            return; // the closing row spans the table and wraps in its tool tip
        for (int column = 0; column < PassTableModel::ColumnCount; ++column)
            widths[column] = std::max(widths[column],
                                      table_->sizeHintForIndex(model_->index(row, column)).width());
    };
    for (int row = 0; row < std::min(rows, MeasuredRows); ++row)
        measure(row);
    for (int row = std::max(MeasuredRows, rows - LastRowsMeasured); row < rows; ++row)
        measure(row);
    const int grid = table_->showGrid() ? 1 : 0;
    for (int column = 0; column < PassTableModel::ColumnCount; ++column)
        table_->setColumnWidth(column, widths[column] + grid);
}

int PassWindow::headingWidth(int column) const
{
    // The header draws the headings of the selected row's columns in bold, all of them
    // since a whole row is selected: sized for the regular font, they would be cut.
    const QHeaderView* header = table_->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QString title = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return QFontMetrics(bold).horizontalAdvance(title) + 2 * margin +
           2 * fontMetrics().averageCharWidth();
}

// Placed on the first showing, when the owner is where the user sees it; the first pass
// is selected then too, so that the picture shows it and the first Down goes to pass 2.
void PassWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    PlaceWindowBeside(*this, parentWidget(), ExplanationWindow::Pass);
    if (model_->rowCount() > 0 && !table_->currentIndex().isValid())
        table_->setCurrentIndex(model_->index(0, PassTableModel::Number));
    table_->setFocus();
}
