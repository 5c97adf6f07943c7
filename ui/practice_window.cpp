#include "practice_window.h"

#include "practice_model.h"
#include "practice_table.h"
#include "window_place.h"

#include "route/explain/dijkstra_sentences.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <memory>

namespace {

using Mode = route::PracticeSession::Mode;

QLabel* textLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

PracticeWindow::PracticeWindow(std::shared_ptr<route::PracticeSession> attempt, QWidget* parent)
    : QDialog(parent), practice_(attempt->practice()), table_(new PracticeTable(this)),
      verdict_(textLabel(this)), score_(textLabel(this)),
      check_(new QPushButton(QStringLiteral("Проверить шаг"), this)),
      showStep_(new QPushButton(QStringLiteral("Показать верный шаг"), this)),
      solution_(new QPushButton(QStringLiteral("Показать решение"), this)),
      restart_(new QPushButton(QStringLiteral("Заново"), this)),
      newVariant_(new QPushButton(QStringLiteral("Новый вариант"), this)),
      mode_(new QComboBox(this)),
      strict_(new QCheckBox(QStringLiteral("строго: меньший номер"), this)),
      listChanged_(new QFrame(this))
{
    setWindowTitle(QStringLiteral("Проверь себя"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    QLabel* method = textLabel(this);
    method->setText(QString::fromStdString(route::DescribeMethod(practice_.trace)) +
                    (practice_.dijkstra()
                         ? QStringLiteral(". Назовите постоянный узел, впишите метки, что "
                                          "меняются, и нажмите Enter.")
                         : QStringLiteral(". Строка — раунд: впишите метки после него и "
                                          "нажмите Enter.")));

    mode_->addItem(QStringLiteral("Проверка после каждого шага"));
    mode_->addItem(QStringLiteral("Проверка в конце"));
    mode_->setAccessibleName(QStringLiteral("Когда проверять"));
    strict_->setToolTip(QStringLiteral("Из равных наименьших меток верен только меньший номер "
                                       "узла, как в окне «Кратчайший путь по шагам»"));
    strict_->setVisible(practice_.dijkstra());
    mode_->setCurrentIndex(attempt->mode() == Mode::AtEnd ? 1 : 0);
    strict_->setChecked(attempt->settings().strictTies);
    connect(mode_, &QComboBox::currentIndexChanged, this, &PracticeWindow::startAttempt);
    connect(strict_, &QCheckBox::toggled, this, &PracticeWindow::startAttempt);

    table_->setAccessibleName(QStringLiteral("Ваша таблица по шагам"));
    connect(table_, &PracticeTable::checkRequested, this, &PracticeWindow::checkStep);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &PracticeWindow::nameColumnsNode);

    for (QPushButton* button : {check_, showStep_, solution_, restart_, newVariant_})
        button->setAutoDefault(false);
    // A fresh attempt on the same list, the one kept with it replaced. The key starts it
    // at once, not after a button's pressed look.
    auto* restartKey = new QShortcut(QKeySequence::New, this);
    restartKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(restartKey, &QShortcut::activated, this, &PracticeWindow::startAttempt);
    restart_->setToolTip(QStringLiteral("Начать заново (%1)")
                             .arg(restartKey->key().toString(QKeySequence::NativeText)));
    connect(restart_, &QPushButton::clicked, this, &PracticeWindow::startAttempt);
    check_->setToolTip(QStringLiteral("Проверить шаг (Enter)"));
    connect(check_, &QPushButton::clicked, this, &PracticeWindow::checkStep);
    connect(showStep_, &QPushButton::clicked, this, &PracticeWindow::showStep);
    connect(solution_, &QPushButton::clicked, this, &PracticeWindow::showSolution);
    newVariant_->setToolTip(QStringLiteral("Новый граф с одним верным ответом в списке ветвей "
                                           "(Ctrl+Z в списке вернёт прежний)"));
    connect(newVariant_, &QPushButton::clicked, this, &PracticeWindow::newVariantRequested);

    buildListChangedBar();
    auto* settings = new QHBoxLayout;
    settings->addWidget(mode_);
    settings->addWidget(strict_);
    settings->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(showStep_);
    buttons->addWidget(solution_);
    buttons->addWidget(restart_);
    buttons->addWidget(newVariant_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listChanged_);
    layout->addWidget(method);
    layout->addLayout(settings);
    layout->addWidget(table_, 1);
    layout->addWidget(verdict_);
    layout->addWidget(score_);
    layout->addLayout(buttons);

    // Rows as high as the type needs, so that six of them fit below a small screen's
    // main window and a whole table of 12 nodes on a large screen.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);
    takeAttempt(std::move(attempt));
    // It opens high enough for every row the table will have; the layout may let it down
    // to six.
    // (A row to spare for the scroll bar under the columns, where a narrow window has one.)
    const int rows = std::max<int>(6, static_cast<int>(practice_.trace.steps.size()) + 2);
    const int rowHigh = table_->verticalHeader()->defaultSectionSize();
    const int frame = table_->horizontalHeader()->sizeHint().height() +
                      table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth();
    table_->setMinimumHeight(frame + rows * rowHigh);
    const int height = sizeHint().height();
    table_->setMinimumHeight(frame + 6 * rowHigh);
    resize(std::max(560, table_->horizontalHeader()->length() +
                             table_->verticalHeader()->sizeHint().width() + 60),
           height);
}

void PracticeWindow::buildListChangedBar()
{
    listChanged_->setFrameShape(QFrame::StyledPanel);
    auto* restart = new QPushButton(QStringLiteral("Начать заново"), listChanged_);
    restart->setAutoDefault(false);
    connect(restart, &QPushButton::clicked, this, &PracticeWindow::restartRequested);
    auto* layout = new QHBoxLayout(listChanged_);
    layout->addWidget(new QLabel(QStringLiteral("Список изменён — начать заново?"), listChanged_),
                      1);
    layout->addWidget(restart);
    listChanged_->hide();
}

void PracticeWindow::startAttempt()
{
    const Mode mode = mode_->currentIndex() == 1 ? Mode::AtEnd : Mode::EachStep;
    auto attempt = std::make_shared<route::PracticeSession>(
        practice_, route::PracticeSettings{strict_->isChecked()}, mode);
    takeAttempt(attempt);
    emit attemptStarted(attempt);
}

void PracticeWindow::takeAttempt(std::shared_ptr<route::PracticeSession> attempt)
{
    const Mode mode = attempt->mode();
    PracticeModel* old = model_;
    model_ = new PracticeModel(std::move(attempt), this);
    table_->setModel(model_);
    delete old;
    check_->setText(mode == Mode::AtEnd ? QStringLiteral("Проверить таблицу")
                                        : QStringLiteral("Проверить шаг"));
    showStep_->setVisible(mode == Mode::EachStep);
    showVerdict({});
    focusCurrentRow();
}

void PracticeWindow::checkStep()
{
    // A finished table has nothing left to check: its last sentence stays.
    if (model_->session().finished())
        return;
    const bool atEnd = model_->session().mode() == Mode::AtEnd;
    // «Проверить таблицу» grades what is written; Enter writes the next row.
    const bool grade = atEnd && sender() == check_;
    // The model tells the view everything anew, the current cell too.
    const int row = table_->currentIndex().row();
    const int column = table_->currentIndex().column();
    showVerdict(grade ? model_->gradeTable() : model_->checkStep());
    focusCurrentRow(model_->index(row, column));
}

void PracticeWindow::showStep()
{
    showVerdict(model_->showStep());
    focusCurrentRow();
}

void PracticeWindow::showSolution()
{
    showVerdict(model_->showSolution());
    focusCurrentRow();
}

void PracticeWindow::showListChanged(bool changed)
{
    listChanged_->setVisible(changed);
}

void PracticeWindow::nameNode(std::int32_t node)
{
    const route::PracticeSession& session = model_->session();
    for (int column = 0; column < session.columnCount(); ++column) {
        if (session.nodeAt(column) == node)
            nameColumnsNode(column);
    }
}

void PracticeWindow::nameColumnsNode(int column)
{
    const route::PracticeSession& session = model_->session();
    const std::int32_t node = session.nodeAt(column);
    if (node == 0 || !session.editable(session.currentRow(), 0))
        return;
    model_->setData(model_->index(session.currentRow(), 0), QString::number(node), Qt::EditRole);
}

void PracticeWindow::showVerdict(const QString& sentence)
{
    verdict_->setText(sentence);
    score_->setText(QString::fromStdString(model_->session().scoreText()));
    const bool open = !model_->session().finished();
    check_->setEnabled(open);
    showStep_->setEnabled(open);
    solution_->setEnabled(open);
    table_->resizeColumnsToContents();
    // Said to screen readers as it changes, like a status line.
    QAccessibleEvent event(verdict_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PracticeWindow::focusCurrentRow(const QModelIndex& was)
{
    const route::PracticeSession& session = model_->session();
    const int row = session.currentRow();
    // A row found wrong keeps the cell being mended; a new row starts at its first cell.
    int column = was.row() == row ? was.column() : 0;
    while (column + 1 < session.columnCount() && !session.editable(row, column))
        ++column;
    const QModelIndex index = model_->index(row, column);
    table_->setCurrentIndex(index);
    table_->scrollTo(index);
    table_->setFocus();
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    PlaceWindowBeside(*this, parentWidget(), ExplanationWindow::Practice);
    // Opened from the keyboard (F8), it takes the keys at once: the student types the
    // first row without reaching for the mouse.
    activateWindow();
    focusCurrentRow();
}
