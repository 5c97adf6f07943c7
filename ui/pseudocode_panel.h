#pragma once

#include "route/explain/pseudocode.h"

#include <QWidget>

class QListView;
class QStandardItemModel;
class QToolButton;

// The algorithm's lines beside its steps, numbered, in a fixed-width font: the lines a
// step ran tinted, the current one selected (so that screen readers announce it as the
// list's selected item) and the numbers it worked with under it. A button above folds it
// away, leaving one row, where a small screen has no room for it.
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

private:
    void announce(int row, bool moved);

    QToolButton* toggle_;
    QListView* list_;
    QStandardItemModel* model_;
    route::Pseudocode code_;
    int current_ = -1;
    QString said_; // the current line as screen readers were last told it
};
