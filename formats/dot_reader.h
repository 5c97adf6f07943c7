#pragma once

#include "route/formats/imported_graph.h"

#include <QByteArray>
#include <QString>

namespace formats {

// Reads a graph in Graphviz's language with Graphviz's own parser, `dot -Tjson0`, in a
// process of its own, as the picture's layout runs it: the program never parses DOT
// itself. Node names must be the numbers 1–12; each edge's weight is its `label`, or its
// `weight` where it has no label. Edges come in Graphviz's order: grouped by source node,
// then by target node, the nodes in the order the file first names them. An edge with
// dir=both is two edges, one with dir=back the edge its arrow points along, each said in
// a note, as is a strict graph's edge that the file writes more than once (Graphviz keeps
// one). Throws route::ImportError with Graphviz's own message (and its line) for a file
// Graphviz rejects, for a file of more than one graph and for an edge with dir=none.
route::ImportedGraph ReadDotFile(const QString& path);

// The part that needs no process: Graphviz's JSON answer for one graph. `source`, the
// file's text, only tells whether its order of edges is Graphviz's, for the note.
route::ImportedGraph ReadDotJson(const QByteArray& json, const QString& source = {});

} // namespace formats
