#include "node_header.h"

#include <QStyleOptionHeader>

namespace {

QString Folded(QString text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    if (space >= 0)
        text[space] = QLatin1Char('\n');
    return text;
}

} // namespace

NodeHeader::NodeHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
}

void NodeHeader::setTwoLines(bool twoLines)
{
    if (twoLines_ == twoLines)
        return;
    twoLines_ = twoLines;
    // The header keeps its height from the headings' sizes until told they changed.
    if (count() > 0)
        headerDataChanged(Qt::Horizontal, 0, count() - 1);
}

// Qt's own size with the second line's height added and the width the fold saves taken
// off, so that the style's margins stay as they are.
QSize NodeHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QSize own = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    if (!twoLines_ || !text.contains(QLatin1Char(' ')))
        return own;
    const QSize line = fontMetrics().size(0, text);
    const QSize folded = fontMetrics().size(0, Folded(text));
    return own + QSize(folded.width() - line.width(), folded.height() - line.height());
}

void NodeHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    if (!twoLines_ || !rect.isValid() || !option.text.contains(QLatin1Char(' ')))
        return QHeaderView::paintSection(painter, rect, logicalIndex);
    option.rect = rect;
    option.text = Folded(option.text);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}
