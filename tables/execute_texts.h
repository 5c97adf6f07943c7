#pragma once

#include "route/core/types.h"

#include <QString>

// What Execute shows of a walk: the line of the result box and the cost label. The window
// and the report, which says what the window would show, both take them from here.
QString executeResultText(const route::TRouteResult& result);
// The cost as the label writes it after its prefix.
QString executeCostText(const route::TRouteResult& result);
QString executeCostLabel(const route::TRouteResult& result);
