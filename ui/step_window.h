#pragma once

#include "route/dijkstra_trace.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>

class GoalColumnTable;
class QLabel;
class QPushButton;
class QTableView;

// The table a student draws by hand: a row per step of Dijkstra's algorithm (or per round
// of Bellman-Ford), a column per node, each cell the node's label after the step. The
// label made permanent in the step is bold and marked "■ ", which greyscale print and
// screen readers keep; the labels the step improved are highlighted.
class StepTableModel : public QAbstractTableModel
{
public:
    explicit StepTableModel(std::shared_ptr<const route::ShortestPathTrace> trace,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const route::ShortestPathTrace& trace() const { return *trace_; }
    std::int32_t nodeAt(int column) const;
    bool madePermanent(const QModelIndex& index) const; // in this row's step
    bool improved(const QModelIndex& index) const;      // by this row's step

private:
    QString cellText(const QModelIndex& index) const;

    std::shared_ptr<const route::ShortestPathTrace> trace_;
};

// «Кратчайший путь по шагам»: the table, the current step's sentence under it and the
// buttons to move through the steps; beside the main window and not modal, so that the
// picture stays in view. It opens at step 0.
class StepWindow : public QDialog
{
    Q_OBJECT

public:
    StepWindow(std::shared_ptr<const route::ShortestPathTrace> trace, QWidget* parent);

    int currentStep() const { return current_; }
    int stepCount() const;
    const route::ShortestPathTrace& trace() const { return model_->trace(); }

    QTableView* table() const;
    StepTableModel* model() const { return model_; }
    QLabel* sentence() const { return sentence_; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* practiceButton() const { return practice_; }

public slots:
    void showStep(int step); // clamped to the steps there are
    void stepBack() { showStep(current_ - 1); }
    void stepForward() { showStep(current_ + 1); }
    void showFirstStep() { showStep(0); }
    void showLastStep() { showStep(stepCount() - 1); }

signals:
    void stepSelected(int step);
    void stepCleared();
    // «Проверь себя»: the student works the same table.
    void practiceRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followCurrentRow(int row);
    void bindKey(Qt::Key key, void (StepWindow::*move)());

    GoalColumnTable* table_;
    StepTableModel* model_;
    QLabel* sentence_;
    QPushButton* first_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* last_;
    QPushButton* practice_;
    int current_ = -1;
    bool placed_ = false;
};
