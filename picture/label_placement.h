#pragma once

#include "picture_geometry.h"

#include <QFont>

// Each edge's label where the layout put it if it reads there as its own edge's; else at
// the first place along its own line, on it or beside it on either side, where it does;
// else a little off the line with a short leader to it; else where it breaks fewest of
// the rules. Labels placed later give way to those placed earlier; a second round moves
// what still breaks a rule now that every other label has its place. The same geometry
// always gives the same places.
void PlaceLabels(PictureGeometry& geometry, const QFont& font);
