#pragma once

#include <QHeaderView>

// Column headings that go on two lines where a table is at its narrowest: «Узел» over the
// number, as narrow as the word. What the heading says, to screen readers too, stays one
// line.
class NodeHeader : public QHeaderView
{
public:
    explicit NodeHeader(QWidget* parent);

    void setTwoLines(bool twoLines);
    bool twoLines() const { return twoLines_; }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    bool twoLines_ = false;
};
