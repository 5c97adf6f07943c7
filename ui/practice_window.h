#pragma once

#include "route/practice/practice_session.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QFrame>
#include <QModelIndex>

class PracticeModel;
class PracticeTable;
class PseudocodePanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QShortcut;

// «Проверь себя»: the student writes Dijkstra's table (or Bellman-Ford's rounds) row by
// row and the program checks each row against the one the algorithm makes from the
// student's row above, saying why each wrong cell is wrong. Beside the main window and
// not modal; the focus opens in the first column of the row to write. A new language
// changes every word of it at once, the reasons and the score too, the rows kept.
class PracticeWindow : public QDialog
{
    Q_OBJECT

public:
    // Goes on with `attempt` as it stands, its settings shown as they were.
    PracticeWindow(std::shared_ptr<route::PracticeSession> attempt, QWidget* parent);

    PracticeTable* table() const { return table_; }
    PracticeModel* model() const { return model_; }
    QLabel* verdict() const { return verdict_; }
    QLabel* score() const { return score_; }
    QPushButton* checkButton() const { return check_; }
    QPushButton* showStepButton() const { return showStep_; }
    QPushButton* solutionButton() const { return solution_; }
    QPushButton* restartButton() const { return restart_; }
    QPushButton* newVariantButton() const { return newVariant_; }
    QPushButton* saveAttemptButton() const { return saveAttempt_; }
    QComboBox* modeBox() const { return mode_; }
    QCheckBox* strictBox() const { return strict_; }
    QFrame* listChangedBar() const { return listChanged_; }
    PseudocodePanel* pseudocode() const { return code_; }
    // «Заново» over rows typed asks here, in the window, before anything goes.
    QFrame* restartBar() const { return restartBar_; }
    QPushButton* restartConfirmButton() const { return restartConfirm_; }
    QPushButton* restartKeepButton() const { return restartKeep_; }

    // The edge list the attempt was made on, as typed.
    void setLines(std::vector<std::string> lines) { lines_ = std::move(lines); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Says in a bar over the table, not in a box that stops the typing, that the list
    // is no longer the attempt's; an undo that brings it back takes the bar away.
    void showListChanged(bool changed);
    // Names `node` permanent in the row being written, as a click on it in the picture.
    void nameNode(std::int32_t node);

signals:
    // A fresh attempt, made by «Заново»: the one to keep with the list.
    void attemptStarted(const std::shared_ptr<route::PracticeSession>& attempt);
    // «Начать заново» on the bar: an attempt on the list as it is now.
    void restartRequested();
    // «Новый вариант»: a fresh list with one right answer in the edit box, practised at once.
    void newVariantRequested();
    // «Сохранить попытку…», Ctrl+S: the attempt as it stands, to hand in.
    void saveAttemptRequested();

public slots:
    // «Проверить шаг», Ctrl+Enter: the row in hand checked (written, at the end), or the
    // table graded by «Проверить таблицу».
    void checkStep();
    // Enter in a cell: on along the row, or the check at its end.
    void enterPressed();
    void showStep();
    void showSolution();
    // «Заново»: a fresh attempt at once where nothing was typed; otherwise the bar asks.
    void askRestart();
    // A fresh attempt with the settings as they stand.
    void startAttempt();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Action = std::function<std::string(route::PracticeSession&)>;
    // What the line under the table says, kept to be said again in another language: the
    // action that said it, with the attempt's record as it was before it, or without one
    // where it is read from the attempt as it stands (an entry's fault).
    struct Said
    {
        Action say;
        std::optional<route::PracticeRecord> before;
    };

    void retranslate();
    // One of the attempt's actions, its sentence under the table.
    void act(const Action& action);
    QString retold() const;
    // A click on a node's heading names it made permanent in the row being written.
    void nameColumnsNode(int column);
    void buildListChangedBar();
    void buildRestartBar();
    // The mode or «строго» changed: the rows stay, checked again under them.
    void changeSettings();
    // The row the keys work on: the current cell's if it takes text, else the one to write.
    int rowInHand() const;
    void takeAttempt(std::shared_ptr<route::PracticeSession> attempt);
    void showVerdict(const QString& sentence);
    // A cell's text that is no label or node is said under the table at once, as a check
    // would say it; mended, the sentence goes.
    void sayEntry(const QModelIndex& index);
    void updateButtons();
    // The current row's cell of `was` when it is in that row, its first cell otherwise.
    void focusCurrentRow(const QModelIndex& was = {});

    route::Practice practice_;
    PracticeTable* table_;
    PracticeModel* model_ = nullptr;
    QLabel* method_ = nullptr;
    QLabel* verdict_;
    QLabel* score_;
    PseudocodePanel* code_ = nullptr;
    QPushButton* check_;
    QPushButton* showStep_;
    QPushButton* solution_;
    QPushButton* restart_;
    QPushButton* newVariant_;
    QPushButton* saveAttempt_;
    QComboBox* mode_;
    QCheckBox* strict_;
    QFrame* listChanged_;
    QLabel* listChangedText_ = nullptr;
    QPushButton* listChangedRestart_ = nullptr;
    QFrame* restartBar_;
    QLabel* restartText_ = nullptr;
    QPushButton* restartConfirm_;
    QPushButton* restartKeep_;
    QShortcut* saveKey_ = nullptr;
    QShortcut* restartKey_ = nullptr;
    Said said_;
    std::vector<std::string> lines_;
    bool placed_ = false;
    bool entrySaid_ = false; // the line under the table holds an entry's fault
};
