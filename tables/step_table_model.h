#pragma once

#include "route/explain/dijkstra_trace.h"

#include <QAbstractTableModel>
#include <QCoreApplication>

#include <memory>

// The table a student draws by hand: a row per step of Dijkstra's algorithm (or per round
// of Bellman-Ford), a column per node, each cell the node's label after the step. The
// label made permanent in the step is bold and marked "■ ", which greyscale print and
// screen readers keep; the labels the step improved are highlighted. Its texts are in the
// language spoken when they are asked for; a LanguageChange the model is sent (by the
// window it belongs to) tells its views to ask again.
class StepTableModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(StepTableModel)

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

    // Tells the views that every heading and cell reads anew.
    void retranslate();

protected:
    bool event(QEvent* event) override;

private:
    QString cellText(const QModelIndex& index) const;

    std::shared_ptr<const route::ShortestPathTrace> trace_;
};
