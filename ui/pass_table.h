#pragma once

#include "platform/language.h"
#include "tables/pass_table_model.h"

#include <QDialog>

#include <memory>
#include <optional>

class PlayControls;
class PseudocodePanel;
class QLabel;
class QTableView;

// The window that holds the table, beside the main window and never over it. Selecting
// a row shows that pass on the picture and lights the lines of the walk's rule it ran;
// the first pass is selected when it opens. ▶ (Space) plays the passes from the one
// selected.
class PassWindow : public QDialog
{
    Q_OBJECT

public:
    PassWindow(std::shared_ptr<const route::WalkTrace> trace, QWidget* parent);
    // The walk of `edges`: a window that knows them can say its verdict again in another
    // language.
    PassWindow(const route::TEdgeTable& edges, QWidget* parent);

    // The width a column needs for its heading in bold, as the header draws the heading of
    // a selected row's columns.
    int headingWidth(int column) const;

    QTableView* table() const { return table_; }
    PassTableModel* model() const { return model_; }
    PseudocodePanel* pseudocode() const { return code_; }
    PlayControls* play() const { return play_; }

signals:
    void passSelected(const route::PassRecord& pass);
    void passCleared();

protected:
    void showEvent(QShowEvent* event) override;
    // A new language: every text again, and those worked out from the walk.
    void changeEvent(QEvent* event) override;

private:
    // Rows measured for the column widths, at the start and at the end of the walk: a walk
    // of a hundred thousand passes opens as fast as a short one.
    static constexpr int MeasuredRows = 256;
    static constexpr int LastRowsMeasured = 64;

    void retranslate();
    void fitColumns();
    void showPseudocode(const route::PassRecord& pass);
    void playOn();
    int lastPassRow() const;

    QLabel* summary_;
    QTableView* table_;
    PassTableModel* model_;
    std::shared_ptr<const route::WalkTrace> trace_;
    std::optional<route::TEdgeTable> edges_; // the walk's, where the window was given them
    platform::Language verdictLanguage_;     // the language the verdict was said in
    PseudocodePanel* code_;
    PlayControls* play_;
    bool placed_ = false;
};
