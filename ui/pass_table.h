#pragma once

#include "route/walk_trace.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QTableView;

// The walk pass by pass as a table: a row per pass, worked out only when shown, so that a
// walk of a hundred thousand passes costs no more than a short one; a last row says why a
// walk that never reaches node 12 never does.
class PassTableModel : public QAbstractTableModel
{
public:
    enum Column { Number, Start, Examined, Taken, End, Best, ColumnCount };

    explicit PassTableModel(std::shared_ptr<const route::WalkTrace> trace,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The pass a row shows, or nothing for the closing row.
    std::optional<route::PassRecord> passAt(int row) const;
    bool hasClosingRow() const;

private:
    QString text(const route::PassRecord& pass, int column, int role) const;

    std::shared_ptr<const route::WalkTrace> trace_;
    mutable std::optional<route::PassRecord> cached_; // the row painted last, asked for per column
};

// The window that holds the table, beside the main window and never over it. Selecting
// a row shows that pass on the picture; the first pass is selected when it opens.
class PassWindow : public QDialog
{
    Q_OBJECT

public:
    PassWindow(std::shared_ptr<const route::WalkTrace> trace, QWidget* parent);

    // The width a column needs for its heading in bold, as the header draws the heading of
    // a selected row's columns.
    int headingWidth(int column) const;

    QTableView* table() const { return table_; }
    PassTableModel* model() const { return model_; }

signals:
    void passSelected(const route::PassRecord& pass);
    void passCleared();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Rows measured for the column widths, at the start and at the end of the walk: a walk
    // of a hundred thousand passes opens as fast as a short one.
    static constexpr int MeasuredRows = 256;
    static constexpr int LastRowsMeasured = 64;

    void fitColumns();

    QTableView* table_;
    PassTableModel* model_;
    bool placed_ = false;
};
