#include "practice_window.h"

#include "practice_model.h"
#include "practice_table.h"
#include "pseudocode_panel.h"
#include "window_place.h"

#include "route/explain/dijkstra_sentences.h"

#include <QAccessible>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <exception>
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
      check_(new QPushButton(this)), showStep_(new QPushButton(this)),
      solution_(new QPushButton(this)), restart_(new QPushButton(this)),
      newVariant_(new QPushButton(this)), saveAttempt_(new QPushButton(this)),
      mode_(new QComboBox(this)), strict_(new QCheckBox(this)), listChanged_(new QFrame(this)),
      restartBar_(new QFrame(this)), restartConfirm_(new QPushButton(restartBar_)),
      restartKeep_(new QPushButton(restartBar_))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    method_ = textLabel(this);
    // Named in retranslate().
    mode_->addItem(QString());
    mode_->addItem(QString());
    strict_->setVisible(practice_.dijkstra());
    mode_->setCurrentIndex(attempt->mode() == Mode::AtEnd ? 1 : 0);
    strict_->setChecked(attempt->settings().strictTies);
    connect(mode_, &QComboBox::currentIndexChanged, this, &PracticeWindow::changeSettings);
    connect(strict_, &QCheckBox::toggled, this, &PracticeWindow::changeSettings);

    connect(table_, &PracticeTable::checkRequested, this, &PracticeWindow::checkStep);
    connect(table_, &PracticeTable::enterPressed, this, &PracticeWindow::enterPressed);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &PracticeWindow::nameColumnsNode);

    for (QPushButton* button : {check_, showStep_, solution_, restart_, newVariant_, saveAttempt_})
        button->setAutoDefault(false);
    // Ctrl+S in this window hands the attempt in.
    saveKey_ = new QShortcut(QKeySequence::Save, this);
    saveKey_->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey_, &QShortcut::activated, this, &PracticeWindow::saveAttemptRequested);
    connect(saveAttempt_, &QPushButton::clicked, this, &PracticeWindow::saveAttemptRequested);
    // A fresh attempt on the same list, the one kept with it replaced. The key starts it
    // at once, not after a button's pressed look.
    restartKey_ = new QShortcut(QKeySequence::New, this);
    restartKey_->setContext(Qt::WidgetWithChildrenShortcut);
    connect(restartKey_, &QShortcut::activated, this, &PracticeWindow::askRestart);
    connect(restart_, &QPushButton::clicked, this, &PracticeWindow::askRestart);
    connect(check_, &QPushButton::clicked, this, &PracticeWindow::checkStep);
    connect(showStep_, &QPushButton::clicked, this, &PracticeWindow::showStep);
    connect(solution_, &QPushButton::clicked, this, &PracticeWindow::showSolution);
    connect(newVariant_, &QPushButton::clicked, this, &PracticeWindow::newVariantRequested);

    buildListChangedBar();
    buildRestartBar();
    auto* settings = new QHBoxLayout;
    settings->addWidget(mode_);
    settings->addWidget(strict_);
    settings->addStretch(1);
    // Beside the settings, where the row has room: the buttons' row is as wide as the
    // window may be on a small screen.
    settings->addWidget(saveAttempt_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(showStep_);
    buttons->addWidget(solution_);
    buttons->addWidget(restart_);
    buttons->addWidget(newVariant_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listChanged_);
    layout->addWidget(restartBar_);
    layout->addWidget(method_);
    layout->addLayout(settings);
    layout->addWidget(table_, 1);
    layout->addWidget(verdict_);
    layout->addWidget(score_);
    // The algorithm's lines for reference, none lit: which line a step runs is the
    // student's to find.
    code_ = new PseudocodePanel(route::PseudocodeOf(practice_.trace), this);
    if (screen() && screen()->availableGeometry().height() < 900)
        code_->setFolded(true);
    layout->addWidget(code_);
    layout->addLayout(buttons);

    retranslate();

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
    listChangedRestart_ = new QPushButton(listChanged_);
    listChangedRestart_->setAutoDefault(false);
    connect(listChangedRestart_, &QPushButton::clicked, this, &PracticeWindow::restartRequested);
    listChangedText_ = new QLabel(listChanged_);
    auto* layout = new QHBoxLayout(listChanged_);
    layout->addWidget(listChangedText_, 1);
    layout->addWidget(listChangedRestart_);
    listChanged_->hide();
}

void PracticeWindow::buildRestartBar()
{
    restartBar_->setFrameShape(QFrame::StyledPanel);
    for (QPushButton* button : {restartConfirm_, restartKeep_})
        button->setAutoDefault(false);
    connect(restartConfirm_, &QPushButton::clicked, this, &PracticeWindow::startAttempt);
    connect(restartKeep_, &QPushButton::clicked, this, [this] {
        restartBar_->hide();
        focusCurrentRow(table_->currentIndex());
    });
    restartText_ = new QLabel(restartBar_);
    auto* layout = new QHBoxLayout(restartBar_);
    layout->addWidget(restartText_, 1);
    layout->addWidget(restartConfirm_);
    layout->addWidget(restartKeep_);
    restartBar_->hide();
}

void PracticeWindow::askRestart()
{
    if (!model_->session().typed()) {
        startAttempt();
        return;
    }
    restartBar_->show();
    // Enter keeps the rows: only a deliberate «Начать заново» lets them go.
    restartKeep_->setFocus();
}

void PracticeWindow::changeSettings()
{
    const Mode mode = mode_->currentIndex() == 1 ? Mode::AtEnd : Mode::EachStep;
    const QModelIndex was = table_->currentIndex();
    const route::PracticeSettings settings{strict_->isChecked()};
    act([settings, mode](route::PracticeSession& session) {
        return session.changeSettings(settings, mode);
    });
    focusCurrentRow(model_->index(was.row(), was.column()));
}

void PracticeWindow::startAttempt()
{
    restartBar_->hide();
    const Mode mode = mode_->currentIndex() == 1 ? Mode::AtEnd : Mode::EachStep;
    auto attempt = std::make_shared<route::PracticeSession>(
        practice_, route::PracticeSettings{strict_->isChecked()}, mode);
    takeAttempt(attempt);
    emit attemptStarted(attempt);
}

void PracticeWindow::takeAttempt(std::shared_ptr<route::PracticeSession> attempt)
{
    PracticeModel* old = model_;
    model_ = new PracticeModel(std::move(attempt), this);
    table_->setModel(model_);
    connect(model_, &PracticeModel::textEntered, this, &PracticeWindow::sayEntry);
    delete old;
    said_ = {};
    showVerdict({});
    focusCurrentRow();
}

int PracticeWindow::rowInHand() const
{
    const route::PracticeSession& session = model_->session();
    const QModelIndex current = table_->currentIndex();
    if (current.isValid() && session.editable(current.row(), current.column()))
        return current.row();
    return session.rowToWrite();
}

void PracticeWindow::checkStep()
{
    const route::PracticeSession& session = model_->session();
    // A closed table has nothing left to check: its last sentence stays.
    if (session.closed())
        return;
    // «Проверить таблицу» grades what is written; Enter or Ctrl+Enter writes the next row.
    const bool grade = session.mode() == Mode::AtEnd && !session.graded() && sender() == check_;
    // The model tells the view everything anew, the current cell too.
    const QModelIndex was = table_->currentIndex();
    const int row = rowInHand();
    if (grade)
        act([](route::PracticeSession& attempt) { return attempt.gradeTable(); });
    else
        act([row](route::PracticeSession& attempt) { return attempt.check(row); });
    focusCurrentRow(model_->index(was.row(), was.column()));
}

void PracticeWindow::enterPressed()
{
    const route::PracticeSession& session = model_->session();
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid() || !session.editable(current.row(), current.column())) {
        focusCurrentRow();
        return;
    }
    const route::PracticeSession::EnterKey key = session.enter(current.row(), current.column());
    if (key.check) {
        checkStep();
        return;
    }
    const QModelIndex next = model_->index(current.row(), key.column);
    table_->setCurrentIndex(next);
    table_->scrollTo(next);
}

void PracticeWindow::showStep()
{
    const int row = rowInHand();
    act([row](route::PracticeSession& attempt) { return attempt.showStep(row); });
    focusCurrentRow();
}

void PracticeWindow::showSolution()
{
    act([](route::PracticeSession& attempt) { return attempt.showSolution(); });
    focusCurrentRow();
}

void PracticeWindow::showListChanged(bool changed)
{
    listChanged_->setVisible(changed);
}

// A node without a column is passed over silently.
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
    const int row = rowInHand();
    if (node == 0 || !session.editable(row, 0))
        return;
    model_->setData(model_->index(row, 0), QString::number(node), Qt::EditRole);
}

void PracticeWindow::sayEntry(const QModelIndex& index)
{
    const route::PracticeSession& session = model_->session();
    int column = index.column();
    std::string said = session.entrySentence(index.row(), column);
    // Another cell of the row may still hold a fault that was said before.
    if (said.empty() && entrySaid_) {
        for (column = 0; said.empty() && column < session.columnCount(); ++column)
            said = session.entrySentence(index.row(), column);
        --column;
    }
    if (said.empty() && !entrySaid_)
        return;
    // Said of the attempt as it stands: the same cell's fault, worded again.
    const int row = index.row();
    said_ = said.empty() ? Said{} : Said{[row, column](route::PracticeSession& attempt) {
        return attempt.entrySentence(row, column);
    }, std::nullopt};
    showVerdict(QString::fromStdString(said));
}

void PracticeWindow::showVerdict(const QString& sentence)
{
    // A check stopped by an entry's fault says that fault, and mending it takes it away.
    const route::PracticeSession& session = model_->session();
    entrySaid_ = false;
    for (int row = 0; !sentence.isEmpty() && !entrySaid_ && row < session.rowCount(); ++row) {
        for (int column = 0; !entrySaid_ && column < session.columnCount(); ++column)
            entrySaid_ = QString::fromStdString(session.entrySentence(row, column)) == sentence;
    }
    verdict_->setText(sentence);
    score_->setText(QString::fromStdString(model_->session().scoreText()));
    updateButtons();
    table_->fitColumns();
    // Said to screen readers as it changes, like a status line.
    QAccessibleEvent event(verdict_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PracticeWindow::act(const Action& action)
{
    said_ = {action, model_->session().record()};
    showVerdict(model_->act(action));
}

// What the line under the table says, in the language of the moment: the action that said
// it run again on the attempt as it stood before it, a copy; an entry's fault read again.
QString PracticeWindow::retold() const
{
    if (!said_.say)
        return {};
    try {
        if (!said_.before) {
            return QString::fromStdString(said_.say(model_->session()));
        }
        route::PracticeSession before(model_->session().practice(), *said_.before);
        return QString::fromStdString(said_.say(before));
    } catch (const std::exception&) {
        return verdict_->text(); // not to be had again: it stays as it was said
    }
}

void PracticeWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Every word of the window in the language of the moment; the table's headings and
// reasons, the line under it and the score worked out again, every row kept as typed.
void PracticeWindow::retranslate()
{
    setWindowTitle(tr("Проверь себя"));
    const QString method = QString::fromStdString(route::DescribeMethod(practice_.trace));
    method_->setText(practice_.dijkstra()
                         ? tr("%1. Назовите постоянный узел, впишите метки, что меняются; Enter "
                              "ведёт по строке и в её конце проверяет, Ctrl+Enter — сразу.")
                               .arg(method)
                         : tr("%1. Строка — раунд: впишите метки после него; Enter ведёт по "
                              "строке и в её конце проверяет, Ctrl+Enter — сразу.")
                               .arg(method));
    mode_->setItemText(0, tr("Проверка после каждого шага"));
    mode_->setItemText(1, tr("Проверка в конце"));
    mode_->setAccessibleName(tr("Когда проверять"));
    strict_->setText(tr("строго: меньший номер"));
    strict_->setToolTip(tr("Из равных наименьших меток верен только меньший номер узла, как в "
                           "окне «Кратчайший путь по шагам»"));
    table_->setAccessibleName(tr("Ваша таблица по шагам"));
    showStep_->setText(tr("Показать верный шаг"));
    solution_->setText(tr("Показать решение"));
    restart_->setText(tr("Заново"));
    newVariant_->setText(tr("Новый вариант"));
    saveAttempt_->setText(tr("Сохранить попытку…"));
    saveAttempt_->setToolTip(tr("Сохранить попытку, чтобы сдать её или продолжить потом (%1)")
                                 .arg(saveKey_->key().toString(QKeySequence::NativeText)));
    restart_->setToolTip(
        tr("Начать заново (%1)").arg(restartKey_->key().toString(QKeySequence::NativeText)));
    check_->setToolTip(tr("Проверить шаг (Ctrl+Enter; Enter — в конце строки)"));
    newVariant_->setToolTip(tr("Новый граф с одним верным ответом в списке ветвей (Ctrl+Z в "
                               "списке вернёт прежний)"));
    listChangedText_->setText(tr("Список изменён — начать заново?"));
    listChangedRestart_->setText(tr("Начать заново"));
    restartBar_->setAccessibleName(tr("Начать заново?"));
    restartText_->setText(tr("Начать заново? Вписанные строки будут удалены."));
    restartConfirm_->setText(tr("Начать заново"));
    restartKeep_->setText(tr("Оставить строки"));
    if (!model_)
        return; // the attempt is taken up next
    // An editor open keeps the keys it has not handed in yet.
    model_->retranslate(table_->editedIndex());
    showVerdict(retold());
}

void PracticeWindow::updateButtons()
{
    const route::PracticeSession& session = model_->session();
    const bool rowByRow = session.mode() == Mode::EachStep || session.graded();
    check_->setText(rowByRow ? tr("Проверить шаг") : tr("Проверить таблицу"));
    // Once the table is graded its rows are mended one by one, as in each step.
    showStep_->setVisible(rowByRow);
    const bool open = !session.closed();
    check_->setEnabled(open);
    showStep_->setEnabled(open && session.rowToWrite() >= 0);
    solution_->setEnabled(open);
}

void PracticeWindow::focusCurrentRow(const QModelIndex& was)
{
    const route::PracticeSession& session = model_->session();
    const int row = was.isValid() && session.editable(was.row(), was.column())
                        ? was.row()
                        : session.rowToWrite();
    if (row < 0)
        return;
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
