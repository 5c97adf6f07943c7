#pragma once

#include "tables/step_table_model.h"

#include <QDialog>

#include <memory>

class GoalColumnTable;
class PlayControls;
class PseudocodePanel;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

// «Кратчайший путь по шагам»: the table, the current step's sentence under it, the
// algorithm's pseudocode with the step's lines lit, and the buttons to move through the
// steps, or play them; beside the main window and not modal, so that the picture stays in
// view. It opens at step 0. «По строкам» steps through each step's parts instead: each
// slot relaxed one of them. A new language changes every word of it at once, the table
// and the step's sentence too.
class StepWindow : public QDialog
{
    Q_OBJECT

public:
    StepWindow(std::shared_ptr<const route::ShortestPathTrace> trace, QWidget* parent);

    int currentStep() const { return current_; }
    int currentPart() const { return part_; } // 0 unless stepping by lines
    int stepCount() const;
    bool byLines() const;
    const route::ShortestPathTrace& trace() const { return model_->trace(); }

    QTableView* table() const;
    StepTableModel* model() const { return model_; }
    QLabel* sentence() const { return sentence_; }
    QPushButton* firstButton() const { return first_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* lastButton() const { return last_; }
    QPushButton* practiceButton() const { return practice_; }
    PseudocodePanel* pseudocode() const { return code_; }
    QCheckBox* byLinesBox() const { return byLines_; }
    PlayControls* play() const { return play_; }
    // While «Проверь себя» is open the student writes this table: it is not shown, nor the
    // step's sentence, nor the step on the picture, and it comes back as it was.
    void setSolutionHidden(bool hidden);
    bool solutionHidden() const { return solutionHidden_; }
    QLabel* hiddenNote() const { return hiddenNote_; }

public slots:
    void showStep(int step); // clamped to the steps there are; its first part by lines
    void stepBack();
    void stepForward();
    void showFirstStep() { showStep(0); }
    void showLastStep();
    void setByLines(bool byLines);

signals:
    void stepSelected(int step);
    // By lines: the part of the step shown, on the picture.
    void partSelected(int step, int part);
    void stepCleared();
    // «Проверь себя»: the student works the same table.
    void practiceRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void followCurrentRow(int row);
    void showPart(int step, int part);
    int partCount(int step) const;
    bool atEnd() const;
    void playOn();
    void showCurrent();
    template <typename Slot> void bindKey(const QKeySequence& key, Slot slot);

    GoalColumnTable* table_;
    StepTableModel* model_;
    QLabel* method_ = nullptr;
    QLabel* sentence_;
    QPushButton* first_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* last_;
    QPushButton* practice_;
    PseudocodePanel* code_;
    QCheckBox* byLines_;
    PlayControls* play_;
    QWidget* sentenceArea_ = nullptr;
    QWidget* stepButtons_ = nullptr;
    QWidget* playRow_ = nullptr;
    QLabel* hiddenNote_;
    bool solutionHidden_ = false;
    int current_ = -1;
    int part_ = 0;
    int enteringPart_ = 0; // the part a step is entered at by showPart
    bool placed_ = false;
};
