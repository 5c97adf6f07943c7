#pragma once

#include "graph_layout.h"
#include "route/graph.h"
#include "route/shortest_path.h"
#include "route/walk_trace.h"
#include "route/walk_use.h"

#include <QWidget>

#include <optional>

class QMenu;
namespace platform {
class SaveDialog;
}

// The picture of the edge list: the graph as laid out by Graphviz, the route the walk took
// after Execute and the shortest path, with a legend. It only paints what it is handed;
// the route computation works out what that is.
class GraphView : public QWidget
{
    Q_OBJECT

public:
    explicit GraphView(QWidget* parent = nullptr);
    ~GraphView() override;

    // A new edge list: laid out at once; any walk shown before is gone.
    void showGraph(const route::EdgeListGraph& graph, const route::ShortestPath& shortest);
    // The walk Execute made on the graph shown, drawn over it until the next showGraph().
    void showWalk(const route::WalkUse& use, const QString& pathText, qint32 cost);
    void clearWalk();
    // One pass of the walk, from the pass table: the slots it examined and those it took.
    void showPass(const route::PassRecord& pass);
    void clearPass();

    bool showsWalk() const { return walk_.has_value(); }
    bool showsPass() const { return pass_.has_value(); }
    QString shortestPathText() const { return shortestText_; }
    const route::EdgeListGraph& graph() const { return graph_; }

    // The picture at `size` (in logical pixels), for export and the clipboard.
    QImage image(const QSize& size, qreal pixelRatio) const;
    QByteArray svg() const;

    // Where things are drawn in the widget, for tests of the geometry.
    QRectF nodeRect(std::int32_t number) const;
    QList<QRectF> textRects() const;

    void savePicture();
    void copyPicture() const;

signals:
    // "Ход обхода…" in the context menu, or a double click.
    void passTableRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Frame;
    struct Legend;
    // The part of `area` the graph is drawn in, above the legend.
    QRectF drawingArea(const QRectF& area, qreal* legendTop) const;
    Frame frameFor(const QRectF& area) const;
    QList<Legend> legend() const;
    qreal legendHeight(qreal width) const;
    void paint(QPainter& painter, const QRectF& area) const;
    void paintEdges(QPainter& painter, const Frame& frame) const;
    void paintNodes(QPainter& painter, const Frame& frame) const;
    void paintLabels(QPainter& painter, const Frame& frame) const;
    void paintLegend(QPainter& painter, const QRectF& area) const;
    QString edgeLabel(std::size_t edge) const;
    QPen edgePen(std::size_t edge, bool* highlighted) const;
    void describe();
    QString passText() const;

    struct Walk
    {
        route::WalkUse use;
        QString pathText;
        qint32 cost;
    };

    route::EdgeListGraph graph_;
    GraphLayout layout_; // no edges placed when the layout failed
    bool layoutFailed_ = false;
    std::vector<bool> onShortestPath_; // per edge of graph_
    QString shortestText_;
    std::optional<Walk> walk_;
    std::optional<route::PassRecord> pass_; // drawn instead of the walk while shown
    QMenu* menu_;
    platform::SaveDialog* saveDialog_;
};
