#pragma once

#include "tables/step_table_model.h"

#include <QDialog>

#include <memory>

class GoalColumnTable;
class QLabel;
class QPushButton;
class QTableView;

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
    // While «Проверь себя» is open the student writes this table: it is not shown, nor the
    // step's sentence, nor the step on the picture, and it comes back as it was.
    void setSolutionHidden(bool hidden);
    bool solutionHidden() const { return solutionHidden_; }
    QLabel* hiddenNote() const { return hiddenNote_; }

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
    QWidget* sentenceArea_ = nullptr;
    QWidget* stepButtons_ = nullptr;
    QLabel* hiddenNote_;
    bool solutionHidden_ = false;
    int current_ = -1;
    bool placed_ = false;
};
