#pragma once

#include "route/explain/pseudocode.h"

#include <QWidget>

class QListView;
class QStandardItemModel;
class QToolButton;

// The algorithm's lines beside its steps, numbered, in a fixed-width font: the lines a
// step ran tinted, the current one selected (so that screen readers announce it as the
// list's selected item) and the numbers it worked with under it. A button above folds it
// away, leaving one row, where a small screen has no room for it. A new language gives it
// the lines and its own words anew; the notes of the view shown stay until its owner shows
// the next, in the new language.
class PseudocodePanel : public QWidget
{
    Q_OBJECT

public:
    PseudocodePanel(route::Pseudocode code, QWidget* parent);

    void showView(const route::PseudocodeView& view);
    void setFolded(bool folded);
    bool folded() const;

    QListView* list() const { return list_; }
    QToolButton* toggle() const { return toggle_; }
    int currentLine() const { return current_; } // from 0, -1 when none

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void announce(int row, bool moved);

    QToolButton* toggle_;
    QListView* list_;
    QStandardItemModel* model_;
    route::Pseudocode code_;
    route::PseudocodeView view_; // the one shown
    int current_ = -1;
    QString said_; // the current line as screen readers were last told it
};
