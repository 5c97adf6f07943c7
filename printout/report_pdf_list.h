#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

class QPainter;

// The report's numbered edge list, marked as the edge list box marks it, in a column of
// its own at the page's left.
constexpr qreal ReportListWidth = 118;

// Draws the list from `top` in type of `size` and returns its height; with no painter it
// only measures. Lines past the 25 read are cut short with a line saying how many more.
qreal DrawReportEdgeList(QPainter* painter, const std::vector<std::string>& lines, qreal top,
                         int size);
