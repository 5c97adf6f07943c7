#pragma once

#include "picture/picture.h"
#include "report_page.h"

#include <QRectF>
#include <QString>

#include <string>
#include <vector>

class QPainter;
class StepTableModel;

// Pieces of the printed pages that the report and the exercise sheets share.

// The greedy walk by its own name, with its path and cost or what the error box says.
QString ReportWalkSentence(const std::vector<std::string>& lines);

// The picture as the window draws it, scaled to `area`'s width, in a light frame; returns
// its height. With no painter it only measures.
qreal DrawReportPicture(QPainter* painter, const Picture& picture, const QRectF& area);

// The step table in the largest type, down to the smallest, that keeps every label on
// one line across `width`; past that the labels are written tight.
ReportTable FittedStepTable(const StepTableModel& model, int largest, qreal width);
