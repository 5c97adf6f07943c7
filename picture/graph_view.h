#pragma once

#include "picture.h"
#include "route/shortest_path.h"

#include <QWidget>

#include <deque>
#include <optional>

class LayoutProcess;
struct LayoutOutcome;
class QMenu;
namespace platform {
class SaveDialog;
}

// The picture of the edge list: the graph as laid out by Graphviz, the route the walk took
// after Execute, one pass of it or a step of the shortest-path search, and the shortest
// path, with a legend. Graphviz runs in processes of its own: until the layout of a new
// edge list arrives the picture keeps its last drawing, and a layout that fails leaves the
// graph drawn without it.
class GraphView : public QWidget
{
    Q_OBJECT

public:
    explicit GraphView(QWidget* parent = nullptr);
    ~GraphView() override;

    // A new edge list: laid out in the background; any walk shown before is gone.
    void showGraph(const route::EdgeListGraph& graph, const route::ShortestPath& shortest);
    // The walk Execute made on the graph, drawn over it until the next showGraph().
    void showWalk(const PictureOverlay& walk);
    void clearWalk();
    // One pass of the walk, from the pass table, drawn instead of the walk while shown.
    void showPass(const route::PassRecord& pass);
    void clearPass();
    // Any other highlight (a step of the search), drawn instead of the walk. Of this and a
    // pass, the one shown last is drawn; clearing it brings back the other.
    void showOverlay(const PictureOverlay& overlay);
    void clearOverlay();

    bool showsWalk() const { return walk_.has_value(); }
    bool showsPass() const { return pass_.has_value(); }
    QString shortestPathText() const { return next_.marks.sentence; }
    // The edge list drawn now, and whether that is the latest one handed over.
    const route::EdgeListGraph& graph() const { return shown_.graph; }
    const route::EdgeListGraph& nextGraph() const { return next_.graph; }
    bool upToDate() const { return upToDate_; }
    const Picture& picture() const { return shown_; }
    PictureGeometry pictureGeometry() const;

    // The picture at `size` (in logical pixels), for export and the clipboard.
    QImage image(const QSize& size, qreal pixelRatio) const;
    QByteArray svg() const;

    // Where things are drawn in the widget, for tests of the geometry.
    QRectF nodeRect(std::int32_t number) const;
    QList<QRectF> textRects() const;

    // The context menu, for the window to add its own commands to.
    QMenu* contextMenu() const { return menu_; }

    void savePicture();
    void copyPicture() const;
    // Offers the picture under the edge list's name, beside its file, when next saved.
    void proposePictureName(const QString& edgeListFile);

signals:
    // "Ход обхода…" in the context menu, or a double click.
    void passTableRequested();
    // "Кратчайший путь по шагам…" in the context menu, or F7 anywhere in the window.
    void stepTableRequested();
    // "Проверь себя…" in the context menu, or F8 anywhere in the window.
    void practiceRequested();
    // A click on a node's circle: the practice names it permanent.
    void nodeClicked(std::int32_t node);
    // "Сохранить отчёт…" in the context menu: the window knows the list and its file.
    void reportRequested();
    // "Новый вариант" in the context menu: an exercise in place of the edge list.
    void newVariantRequested();
    // The drawing changed: a layout arrived or a highlight came or went.
    void pictureShown();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Brings the drawing to `next_`, at once or once its layout arrives.
    void bringUpToDate();
    void takeLayout(const LayoutOutcome& outcome);
    // `placed`: the layout already placed in the picture's frame, if it was.
    void show(const GraphLayout& layout, const QString& failure,
              const PictureGeometry* placed = nullptr);
    const PictureOverlay* currentOverlay() const;
    void popUpMenu(const QPoint& where);

    Picture next_;  // what the picture is to show; its layout not yet known
    Picture shown_; // what it shows
    bool upToDate_ = true;
    std::optional<PictureOverlay> walk_;
    std::optional<PictureOverlay> pass_;
    std::optional<PictureOverlay> other_;
    bool passOverOther_ = false; // the pass was shown after the other highlight
    // Layouts already made, newest last: going back to an earlier drawing (a walk shown
    // or cleared, a list typed back) needs no new process.
    std::deque<std::pair<LayoutRequest, GraphLayout>> layouts_;
    LayoutProcess* layoutProcess_;
    mutable std::optional<PictureGeometry> geometry_; // of shown_ in rect()
    QMenu* menu_;
    platform::SaveDialog* saveDialog_;
};
