#pragma once

#include "route/core/walk_trace.h"

#include <QAbstractTableModel>
#include <QCoreApplication>

#include <memory>
#include <optional>

// The walk pass by pass as a table: a row per pass, worked out only when shown, so that a
// walk of a hundred thousand passes costs no more than a short one; a last row says why a
// walk that never reaches node 12 never does. Every text is in the language spoken when it
// is asked for; a LanguageChange the model is sent (by the window it belongs to) tells
// its views to ask again.
class PassTableModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(PassTableModel)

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

    // The walk's verdict, its sentence made again in the language spoken now: the trace's
    // own was written in the language of the moment it was made. Same walk, same verdict.
    void setVerdict(route::WalkVerdict verdict);
    const route::WalkVerdict& verdict() const;

    // Tells the views that every heading and cell reads anew.
    void retranslate();

protected:
    bool event(QEvent* event) override;

private:
    QString text(const route::PassRecord& pass, int column, int role) const;

    std::shared_ptr<const route::WalkTrace> trace_;
    mutable std::optional<route::PassRecord> cached_; // the row painted last, asked for per column
    std::optional<route::WalkVerdict> verdict_;       // set anew, in place of the trace's
};

// What the walk came to, in one sentence: the route and its cost, or why it never arrives.
QString PassVerdictText(const route::WalkVerdict& verdict);
