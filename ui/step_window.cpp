#include "step_window.h"

#include "play_controls.h"
#include "pseudocode_panel.h"
#include "pseudocode_texts.h"
#include "step_window_buttons.h"
#include "step_window_table.h"
#include "window_place.h"

#include "route/explain/dijkstra_sentences.h"
#include "route/explain/pseudocode.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using route::ShortestPathTrace;

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The current row tinted and outlined rather than selected: the selection colour would
// hide the highlight of the labels the step improved.
class StepDelegate : public QStyledItemDelegate
{
public:
    explicit StepDelegate(GoalColumnTable* table) : QStyledItemDelegate(table), table_(table)
    {
        const QPalette palette = table->palette();
        outline_ = palette.color(QPalette::Highlight);
        const QColor base = palette.color(QPalette::Base);
        const auto blend = [](int a, int b) { return (2 * a + b) / 3; };
        tint_ = QColor(blend(base.red(), outline_.red()), blend(base.green(), outline_.green()),
                       blend(base.blue(), outline_.blue()));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool current = index.row() == table_->currentIndex().row();
        if (current)
            painter->fillRect(option.rect, tint_);
        if (table_->compact())
            paintTight(painter, option, index);
        else
            QStyledItemDelegate::paint(painter, option, index);
        if (!current)
            return;
        painter->save();
        painter->setPen(QPen(outline_, 2));
        const QRect r = option.rect.adjusted(0, 1, 0, -1);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        // Stepping by lines: the cell the slot being relaxed writes.
        if (index.column() == table_->property(WrittenColumn).toInt())
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }

    // Without its margins, a cell as wide as its label.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        if (!table_->compact())
            return hint;
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        return {item.fontMetrics.horizontalAdvance(tight(item.text)) + 2 * TightMargin,
                hint.height()};
    }

    static constexpr const char* WrittenColumn = "writtenColumn";

protected:
    // The model's bold and italics at the table's size of type, smaller in a narrow window.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QFont type = table_->font();
        if (type.pixelSize() > 0)
            option->font.setPixelSize(type.pixelSize());
        else
            option->font.setPointSizeF(type.pointSizeF());
        option->fontMetrics = QFontMetrics(option->font);
    }

private:
    static constexpr int TightMargin = 1;

    // «28 / 4» as «28/4»: the spaces are a tenth of a narrow column.
    static QString tight(QString label)
    {
        return label.replace(QStringLiteral(" / "), QStringLiteral("/"));
    }

    // The style draws the cell's background and the label goes in by hand: the style
    // would keep its margins and cut the label short.
    void paintTight(QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = tight(item.text);
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(QPalette::Text));
        painter->drawText(item.rect.adjusted(TightMargin, 0, -TightMargin, 0),
                          int(item.displayAlignment), text);
        painter->restore();
    }

    GoalColumnTable* table_;
    QColor outline_;
    QColor tint_;
};

} // namespace

StepWindow::StepWindow(std::shared_ptr<const ShortestPathTrace> trace, QWidget* parent)
    : QDialog(parent), table_(new GoalColumnTable(this)), model_(new StepTableModel(trace, this)),
      sentence_(new QLabel(this)), first_(new QPushButton(this)),
      back_(new QPushButton(this)), forward_(new QPushButton(this)), last_(new QPushButton(this)),
      practice_(new QPushButton(this)), code_(new PseudocodePanel(route::PseudocodeOf(*trace), this)),
      byLines_(new QCheckBox(this)), play_(new PlayControls(pseudocode_texts::PlayTip, this)),
      hiddenNote_(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    method_ = new QLabel(this);
    method_->setWordWrap(true);
    method_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);
    table_->setItemDelegate(new StepDelegate(table_));
    table_->goalColumn()->setItemDelegate(new StepDelegate(table_));
    // Rows as high as the type needs: more of them in sight on a small screen.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // At most 13 rows and 12 columns: measuring them all costs nothing.
    table_->setModel(model_);
    retranslate();

    sentence_->setWordWrap(true);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A step with many slots says a lot: the sentence scrolls rather than being cut.
    auto* sentenceArea = new QScrollArea(this);
    sentenceArea->setWidget(sentence_);
    sentenceArea->setWidgetResizable(true);
    sentenceArea->setFrameShape(QFrame::NoFrame);

    // A click leaves the focus where it was, so the arrow keys go on moving through the
    // steps; Tab still reaches each button.
    for (QPushButton* button : {first_, back_, forward_, last_, practice_}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(first_, &QPushButton::clicked, this, &StepWindow::showFirstStep);
    connect(back_, &QPushButton::clicked, this, &StepWindow::stepBack);
    connect(forward_, &QPushButton::clicked, this, &StepWindow::stepForward);
    connect(last_, &QPushButton::clicked, this, &StepWindow::showLastStep);
    connect(practice_, &QPushButton::clicked, this, &StepWindow::practiceRequested);
    bindKey(Qt::Key_Home, &StepWindow::showFirstStep);
    bindKey(Qt::Key_Left, &StepWindow::stepBack);
    bindKey(Qt::Key_Right, &StepWindow::stepForward);
    bindKey(Qt::Key_End, &StepWindow::showLastStep);
    bindKey(Qt::Key_Space, [this] {
        if (!solutionHidden_)
            play_->toggle();
    });
    bindKey(Qt::Key_Plus, [this] { play_->faster(); });
    bindKey(Qt::Key_Equal, [this] { play_->faster(); });
    bindKey(Qt::Key_Minus, [this] { play_->slower(); });
    bindKey(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { byLines_->toggle(); });
    // The main window's F8 does not reach here: a window of its own takes its own keys.
    bindKey(Qt::Key_F8, &StepWindow::practiceRequested);
    byLines_->setFocusPolicy(Qt::TabFocus);
    connect(byLines_, &QCheckBox::toggled, this, &StepWindow::setByLines);
    connect(play_, &PlayControls::tick, this, &StepWindow::playOn);
    // Played from the end, the steps begin again.
    connect(play_, &PlayControls::started, this, [this] {
        if (atEnd())
            showFirstStep();
    });

    // Beside the sentence on the method, where it takes no width the buttons need.
    auto* top = new QHBoxLayout;
    top->addWidget(method_, 1);
    top->addWidget(practice_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(sentenceArea);
    layout->addWidget(code_);
    playRow_ = new StepButtons({byLines_, play_}, this);
    layout->addWidget(playRow_);
    stepButtons_ = new StepButtons({first_, back_, forward_, last_}, this);
    layout->addWidget(stepButtons_);
    sentenceArea_ = sentenceArea;
    hiddenNote_->setWordWrap(true);
    hiddenNote_->setAlignment(Qt::AlignCenter);
    hiddenNote_->hide();
    layout->addWidget(hiddenNote_, 1);

    // The size it opens at shows the whole table and the longest sentence, up to ten
    // lines; on a small screen it gives way down to three rows and two lines, scrolling.
    const QMargins margins = layout->contentsMargins();
    const int lines = fontMetrics().lineSpacing();
    const int rowsHigh = table_->horizontalHeader()->sizeHint().height() +
                         table_->horizontalScrollBar()->sizeHint().height() +
                         2 * table_->frameWidth();
    int tableWidth = table_->verticalHeader()->sizeHint().width() +
                     table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
    tableWidth += table_->naturalWidth();
    // At that width the columns fit: no scroll bar under them.
    int tableHeight = rowsHigh - table_->horizontalScrollBar()->sizeHint().height();
    for (int row = 0; row < model_->rowCount(); ++row)
        tableHeight += table_->rowHeight(row);
    const int width = std::max(tableWidth + margins.left() + margins.right(), 480);
    const int sentenceWidth = width - margins.left() - margins.right() -
                              sentenceArea->verticalScrollBar()->sizeHint().width();
    int sentenceHeight = 3 * lines;
    for (std::size_t step = 0; step < trace->steps.size(); ++step) {
        const QString text = fromUtf8(route::DescribeStep(*trace, step));
        sentenceHeight =
            std::max(sentenceHeight,
                     fontMetrics()
                         .boundingRect(QRect(0, 0, sentenceWidth, 100000), Qt::TextWordWrap, text)
                         .height());
    }
    // A screen of 768 rows keeps the window's height for the table: the pseudocode
    // starts folded there, one click or Alt+П away.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen && screen->availableGeometry().height() < 900)
        code_->setFolded(true);
    // The layout measures the window with the table and the sentence at those heights;
    // then they are let down to the least they work in.
    table_->setMinimumHeight(std::min(tableHeight, 24 * lines));
    sentenceArea->setMinimumHeight(std::min(sentenceHeight + 4, 10 * lines));
    const int height = sizeHint().height();
    table_->setMinimumHeight(rowsHigh + 3 * table_->verticalHeader()->defaultSectionSize());
    sentenceArea->setMinimumHeight(2 * lines + 4);
    resize(width, height);

    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { followCurrentRow(current.row()); });
    // A click on the step shown already chooses it again, over a pass chosen since.
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == current_)
            emit stepSelected(current_);
    });
    connect(this, &QDialog::finished, this, &StepWindow::stepCleared);
    setTabOrder(table_, first_);
    setTabOrder(first_, back_);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, last_);
    setTabOrder(last_, practice_);
    setTabOrder(practice_, code_->toggle());
    setTabOrder(code_->toggle(), code_->list());
    setTabOrder(code_->list(), byLines_);
    setTabOrder(byLines_, play_->playButton());
    setTabOrder(play_->playButton(), play_->speed());
    showStep(0);
    table_->setFocus();
}

void StepWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Every text of the window in the language of the moment; the table's headings and
// labels, the method and the step's sentence worked out again in it.
void StepWindow::retranslate()
{
    setWindowTitle(tr("Кратчайший путь по шагам"));
    method_->setText(fromUtf8(route::DescribeMethod(trace())));
    first_->setText(tr("В начало"));
    back_->setText(tr("Назад"));
    forward_->setText(tr("Вперёд"));
    last_->setText(tr("В конец"));
    first_->setToolTip(tr("В начало (Home)"));
    back_->setToolTip(tr("Назад (←)"));
    forward_->setToolTip(tr("Вперёд (→)"));
    last_->setToolTip(tr("В конец (End)"));
    practice_->setText(tr("Проверь себя"));
    practice_->setToolTip(tr("Заполнить эту таблицу самому (F8)"));
    byLines_->setText(pseudocode_texts::StepWindowText(pseudocode_texts::ByLines));
    byLines_->setToolTip(pseudocode_texts::StepWindowText(pseudocode_texts::ByLinesTip));
    hiddenNote_->setText(tr("Таблица скрыта, пока открыто окно «Проверь себя»: её заполняете "
                            "вы. Она вернётся, когда оно закроется."));
    table_->setAccessibleName(tr("Метки узлов по шагам"));

    // The views told now, not after the window (the model hears of the change after it),
    // so that the columns are measured for the new words.
    model_->retranslate();
    table_->goalColumn()->setAccessibleName(
        model_->headerData(model_->columnCount() - 1, Qt::Horizontal, Qt::DisplayRole).toString());
    table_->fitColumns();
    // Hidden behind the practice too: a screen reader still finds the sentence and the
    // pseudocode's notes, and they come back in sight as they stand.
    if (current_ >= 0)
        showCurrent();
}

// The keys move through the steps wherever the focus is in the window: on a button, on
// the sentence, in the table.
template <typename Slot> void StepWindow::bindKey(const QKeySequence& key, Slot slot)
{
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, slot);
}

QTableView* StepWindow::table() const
{
    return table_;
}

int StepWindow::stepCount() const
{
    return model_->rowCount();
}

bool StepWindow::byLines() const
{
    return byLines_->isChecked();
}

int StepWindow::partCount(int step) const
{
    return static_cast<int>(route::SubSteps(trace(), static_cast<std::size_t>(step)).size());
}

void StepWindow::stepForward()
{
    if (byLines() && part_ + 1 < partCount(current_))
        showPart(current_, part_ + 1);
    else
        showStep(current_ + 1);
}

void StepWindow::stepBack()
{
    if (byLines() && part_ > 0)
        showPart(current_, part_ - 1);
    else if (byLines() && current_ > 0)
        showPart(current_ - 1, partCount(current_ - 1) - 1);
    else
        showStep(current_ - 1);
}

void StepWindow::showLastStep()
{
    if (byLines())
        showPart(stepCount() - 1, partCount(stepCount() - 1) - 1);
    else
        showStep(stepCount() - 1);
}

bool StepWindow::atEnd() const
{
    return current_ + 1 >= stepCount() && (!byLines() || part_ + 1 >= partCount(current_));
}

void StepWindow::playOn()
{
    if (atEnd() || solutionHidden_) {
        play_->setPlaying(false);
        return;
    }
    stepForward();
    if (atEnd())
        play_->setPlaying(false);
}

void StepWindow::setByLines(bool byLines)
{
    if (byLines_->isChecked() != byLines)
        byLines_->setChecked(byLines);
    part_ = 0;
    if (solutionHidden_)
        return;
    showCurrent();
    if (byLines)
        emit partSelected(current_, part_);
    else
        emit stepSelected(current_);
}

void StepWindow::showPart(int step, int part)
{
    if (solutionHidden_)
        return;
    step = std::max(0, std::min(step, stepCount() - 1));
    if (step != current_) {
        enteringPart_ = part;
        showStep(step);
        enteringPart_ = 0;
        return;
    }
    part_ = std::max(0, std::min(part, partCount(step) - 1));
    showCurrent();
    emit partSelected(current_, part_);
}

// The sentence, the pseudocode, the buttons and the cell written, for the step or part
// now current.
void StepWindow::showCurrent()
{
    const auto step = static_cast<std::size_t>(current_);
    int written = -1;
    if (byLines()) {
        const route::SubStep part =
            route::SubSteps(trace(), step).at(static_cast<std::size_t>(part_));
        sentence_->setText(
            fromUtf8(route::DescribeSubStep(trace(), step, static_cast<std::size_t>(part_))));
        code_->showView(route::SubStepPseudocode(trace(), step, static_cast<std::size_t>(part_)));
        if (part.kind == route::SubStep::Kind::Relax) {
            const std::int32_t target = trace().steps[step].relaxations[part.relaxation].target;
            const auto& nodes = trace().nodes;
            written =
                static_cast<int>(std::find(nodes.begin(), nodes.end(), target) - nodes.begin());
        }
    } else {
        sentence_->setText(fromUtf8(route::DescribeStep(trace(), step)));
        code_->showView(route::StepPseudocode(trace(), step));
    }
    table_->setProperty(StepDelegate::WrittenColumn, written);
    table_->viewport()->update();
    table_->goalColumn()->viewport()->update();
    const bool first = current_ == 0 && (!byLines() || part_ == 0);
    first_->setEnabled(!first);
    back_->setEnabled(!first);
    forward_->setEnabled(!atEnd());
    last_->setEnabled(!atEnd());
}

void StepWindow::setSolutionHidden(bool hidden)
{
    if (hidden == solutionHidden_)
        return;
    solutionHidden_ = hidden;
    // The lit lines would give the answer away as much as the table.
    play_->setPlaying(false);
    for (QWidget* part : {static_cast<QWidget*>(table_), sentenceArea_,
                          static_cast<QWidget*>(code_), playRow_, stepButtons_})
        part->setVisible(!hidden);
    practice_->setEnabled(!hidden);
    hiddenNote_->setVisible(hidden);
    if (hidden) {
        emit stepCleared();
    } else {
        showCurrent();
        if (byLines())
            emit partSelected(current_, part_);
        else
            emit stepSelected(current_);
        table_->setFocus();
    }
}

void StepWindow::showStep(int step)
{
    // The keys move nothing while the table is the student's to write.
    if (solutionHidden_)
        return;
    step = std::max(0, std::min(step, stepCount() - 1));
    const int column = std::max(0, table_->currentIndex().column());
    const QModelIndex index = model_->index(step, column);
    table_->setCurrentIndex(index);
    // Down to the row, leaving the columns scrolled where the reader put them.
    const int across = table_->horizontalScrollBar()->value();
    table_->scrollTo(index);
    table_->horizontalScrollBar()->setValue(across);
    // Making the row already current changes nothing, and says nothing again.
    if (current_ != step)
        followCurrentRow(step);
}

void StepWindow::followCurrentRow(int row)
{
    if (row < 0 || row >= stepCount() || row == current_)
        return;
    current_ = row;
    // A step reached by going back, part by part, opens at its last part; any other way
    // in, at its first.
    part_ = byLines() ? std::max(0, std::min(enteringPart_, partCount(row) - 1)) : 0;
    showCurrent();
    if (byLines())
        emit partSelected(row, part_);
    else
        emit stepSelected(row);
}

void StepWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // Whoever shows the window has connected to it by now: the picture takes up step 0.
    if (!solutionHidden_)
        emit stepSelected(current_);
    PlaceWindowBeside(*this, parentWidget(), ExplanationWindow::Step);
}
