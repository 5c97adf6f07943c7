#pragma once

#include <QAccessibleWidget>

#include <vector>

class PictureHost;

// What a screen reader finds inside the picture: a child per node («Узел 3») and per edge
// («Ветвь 1 → 2, вес 7, строка 1»), each with what the highlight shown now says of it and
// its place on the screen, so that the graph can be walked without seeing it; and last the
// row of buttons in its corner.
class GraphViewAccessible : public QAccessibleWidget
{
public:
    explicit GraphViewAccessible(PictureHost* view);
    ~GraphViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The node or edge the arrow keys went to, while the picture has the focus.
    QAccessibleInterface* focusChild() const override;

    // Made once the program starts, for every picture.
    static void installFactory();

private:
    PictureHost* view() const { return view_; }
    int itemCount() const; // nodes and edges

    // One interface per place, made when first asked for and kept: what it reads is
    // worked out from the picture whenever it is asked.
    mutable std::vector<QAccessible::Id> children_;
    PictureHost* view_;
};
