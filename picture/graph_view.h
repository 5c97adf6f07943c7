#pragma once

#include "node_drag.h"
#include "node_places.h"
#include "picture.h"
#include "picture_emphasis.h"
#include "picture_host.h"
#include "picture_item.h"
#include "route/explain/shortest_path.h"
#include "sheet_layout.h"

#include <QWidget>

#include <deque>
#include <optional>

class EdgeDrawing;
class LayoutProcess;
struct LayoutOutcome;
struct LayoutTask;
class PictureTools;
class QAction;
class QMenu;
namespace platform {
class SaveDialog;
}

// The picture of the edge list: the graph as laid out by Graphviz, the route the walk took
// after Execute, one pass of it or a step of the shortest-path search, and the shortest
// path, with a legend. Graphviz runs in processes of its own: until the layout of a new
// edge list arrives the picture keeps its last drawing, and a layout that fails leaves the
// graph drawn without it.
class GraphView : public QWidget, public PictureHost
{
    Q_OBJECT

public:
    explicit GraphView(QWidget* parent = nullptr);
    ~GraphView() override;

    // A new edge list: laid out in the background; any walk shown before is gone.
    void showGraph(const route::EdgeListGraph& graph, const route::ShortestPath& shortest);
    // A generated variant's lines, on their way to the edit box: its graph is drawn as its
    // task sheet and answer key draw it (graph_view_variant.cpp), nodes and lines, with the
    // shortest path and the walk over it as over any drawing. Laid out as they are, in the
    // background; until then the picture of its graph waits as for any layout.
    void showVariant(const std::vector<std::string>& lines);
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
    const route::EdgeListGraph& graph() const override { return shown_.graph; }
    const route::EdgeListGraph& nextGraph() const { return next_.graph; }
    bool upToDate() const { return upToDate_; }
    const Picture& picture() const override { return shown_; }
    PictureGeometry pictureGeometry() const override;
    QWidget* pictureWidget() override { return this; }

    // The picture at `size` (in logical pixels), for export and the clipboard.
    QImage image(const QSize& size, qreal pixelRatio) const;
    QByteArray svg() const;

    // Where things are drawn in the widget, for tests of the geometry.
    QRectF nodeRect(std::int32_t number) const override;
    QList<QRectF> textRects() const;

    // The item the pointer is on, or else, while the picture has the focus, the one the
    // arrow keys went to (graph_view_focus.cpp).
    std::optional<PictureItem> currentItem() const;
    std::optional<std::size_t> currentEdgeLine() const override; // from 0
    std::optional<std::int32_t> currentNode() const;
    // The item the arrow keys went to, kept while the focus is elsewhere.
    std::optional<PictureItem> keyboardItem() const override { return keyboardItem_; }
    // A line of the list the window links to the picture (the caret's): its edge is
    // emphasised, whatever highlight is shown.
    void setLinkedLine(std::optional<std::size_t> line);
    std::optional<std::size_t> linkedLine() const { return linkedLine_; }
    // What is pointed out over the picture now: the linked line's edge, the current item.
    PictureEmphasis emphasis() const;
    // The keys that move through the picture, as its tool tip and screen readers say them.
    static QString keyboardHelp();
    // The picture's tool tip at `at` (in its plane): the item there and what a gesture
    // does with it, or the keys and how an edge is drawn.
    QString toolTipAt(const QPointF& at) const;
    // The edge list's lines drawn with the mouse and the keyboard (edge_drawing).
    EdgeDrawing* edgeDrawing() const { return drawing_; }
    // «Ветвь»: while on, a plain drag from a node draws an edge.
    QAction* drawEdgeAction() const;
    // Makes the edge on `line` the keyboard's item (a click on it, an edge just drawn), so
    // that F2 and Delete act on it; none clears it.
    void setCurrentEdgeLine(std::optional<std::size_t> line) override;
    // Nodes stay where they stand while the list is edited; these forget their places: the
    // next layout is a fresh one ("Расположить заново", Ctrl+R, at once; another file
    // opened, with its list).
    void arrangeAfresh();
    void forgetPlaces()
    {
        places_.forget();
        forgotten_ = true;
    }
    const NodePlaces& nodePlaces() const { return places_; }
    // A node about to be drawn, put where the user dropped an edge to it (`at` in the
    // picture's plane, as pictureGeometry() draws it) as long as the picture reads well so.
    void placeNewNode(std::int32_t number, QPointF at) override;

    // Shows what `source` is to show from now on, highlights and all, in its own size, with
    // the layouts Graphviz made for `source` rather than running Graphviz again.
    void follow(GraphView* source);

    // Drawn magnified as the widget grows past `natural`, text and lines with the graph, so
    // that a large window reads from across a room. Only the drawing grows: the layout
    // made for a picture of the natural size stays good.
    void magnifyBeyond(const QSize& natural);
    qreal zoom() const override { return zoom_; }
    // What the picture is drawn in before it is magnified: the widget at zoom 1.
    QRectF area() const;

    // The commands of the context menu, and the row of buttons in the corner that shows
    // those worth seeing; more can be added to it.
    QList<QAction*> menuActions() const;
    PictureTools* tools() const override { return tools_; }
    QAction* largePictureAction() const { return largePicture_; }
    // «Сохранить отчёт…», which the window puts its own commands before: found by itself,
    // since its text is the language's.
    QAction* reportAction() const { return report_; }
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
    // "Рисунок в отдельном окне" in the context menu, or F9 anywhere in the window.
    void largePictureRequested();
    // What the picture is to show changed: a new list or a highlight came or went.
    void contentChanged();
    // setLinkedLine() gave another line, or none.
    void linkedLineChanged(std::optional<std::size_t> line);
    // The drawing changed: a layout arrived or a highlight came or went.
    void pictureShown();
    // currentItem() changed: pointed at, left, reached by the keyboard, or gone.
    void currentItemChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the drawing to `next_`, at once or once its layout arrives; `reuseShown`: the
    // layout drawn now serves where only what the layout ignores has changed.
    void bringUpToDate(bool reuseShown = true);
    LayoutRequest nextRequest() const { return places_.pinned(next_.layoutRequest()); }
    // The node pressed follows the pointer once it has moved far enough: true while it does.
    bool dragNode(const QMouseEvent& event);
    void takeLayout(const LayoutOutcome& outcome);
    // `outcome`: where the layout came from, placed already for the window as it was then.
    // `failures`: why Graphviz gave none, for a layout made without it.
    void show(const GraphLayout& layout, const QList<LayoutFailure>& failures,
              const LayoutOutcome* outcome = nullptr);
    // Every text of the picture and its commands in the language chosen now; what is drawn
    // stays where it stands.
    void retranslate();
    bool placedAsShown(const PictureGeometry& placed) const;
    // The drawing is shown in the view held for the nodes the reader has seen.
    bool keepsView() const;
    LayoutTask nextTask(const LayoutRequest& request) const;
    const PictureOverlay* currentOverlay() const;
    void popUpMenu(const QPoint& where);
    // Pointing and the keyboard's focus (graph_view_focus.cpp).
    bool moveKeyboardItem(const QKeyEvent& event);
    void followNewDrawing();
    void currentMayHaveChanged();
    void announceKeyboardItem();
    QString itemName(const PictureItem& item) const;
    void createCommands();
    void retranslateCommands();
    // What `source_` is to show, taken over; and its new drawing when it is the one asked.
    void copySource();
    bool takeSourceLayout(const LayoutRequest& request);
    // The variant's graph is to be drawn fresh: drawn as its sheet is, or waiting for the
    // sheet's layout; false where the drawing is to be made as for any list.
    bool takesSheet();
    void takeSheetLayout(const SheetDrawing& drawing);
    // Where the buttons stand, in the picture's own (unmagnified) pixels.
    QRectF toolsArea() const;
    bool clearOfTools(const PictureGeometry& geometry) const;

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
    static constexpr std::size_t KeptLayouts = 8;
    LayoutProcess* layoutProcess_;
    SheetLayout* sheetLayout_;
    // The variant handed over last: its graph, and its sheet's drawing once laid out.
    struct Variant
    {
        std::vector<std::string> lines;
        route::EdgeListGraph graph;
        std::optional<SheetDrawing> drawing;
        bool shown = false; // drawn as its sheet once
    };
    std::optional<Variant> variant_;
    NodePlaces places_;
    bool forgotten_ = false; // the drawing shown is not to be kept, even for the same list
    NodeDrag drag_;
    // Of shown_ at the widget's size, lowered below the buttons where they would cover it.
    mutable std::optional<PictureGeometry> geometry_;
    QMenu* menu_;
    PictureTools* tools_;
    QAction* largePicture_ = nullptr;
    QAction* report_ = nullptr;
    std::vector<std::pair<QAction*, const char*>> commandTexts_; // each command's own text
    platform::SaveDialog* saveDialog_;
    std::optional<QPointF> pointer_; // where the pointer is over the picture
    std::optional<PictureItem> pointedItem_;
    std::optional<PictureItem> keyboardItem_;
    std::optional<PictureItem> lastCurrent_; // told by currentItemChanged() last
    std::optional<std::size_t> linkedLine_;
    EdgeDrawing* drawing_;
    const GraphView* source_ = nullptr; // the view followed, if any
    QSize natural_;                     // magnified beyond this size, if valid
    qreal zoom_ = 1;
};
