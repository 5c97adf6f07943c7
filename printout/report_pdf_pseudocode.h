#pragma once

#include "route/explain/pseudocode_text.h"

#include <QPointF>

class QPainter;

// The algorithm's pseudocode in a light frame under the step table: numbered lines in a
// fixed-width face, its name above them. Nothing is lit: the page shows every step at
// once.
qreal ReportPseudocodeWidth(route::Pseudocode code, int fontSize);
// Draws the box with its top left at `at`; returns its height. With no painter it only
// measures.
qreal DrawReportPseudocode(QPainter* painter, route::Pseudocode code, const QPointF& at,
                           int fontSize);
