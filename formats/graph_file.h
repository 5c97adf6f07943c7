#pragma once

#include "route/formats/graph_table.h"

#include <QString>
#include <QStringList>

namespace formats {

// How a file is read into the edge list box.
enum class GraphFileKind {
    EdgeListText, // as Open has always read it: its text, line for line
    Matrix,       // a weight matrix
    EdgeTable,    // a CSV edge list "from;to;weight"
    Dot,          // Graphviz's language
};

struct GraphFile
{
    GraphFileKind kind = GraphFileKind::EdgeListText;
    route::ImportedLines imported; // the lines and notes of a file that is not EdgeListText
};

// Decides by the file's name, and for a .txt file by its shape, how it is read: a .csv
// as a matrix or an edge list, whichever its rows are; .dot and .gv by Graphviz; a .txt
// that holds no "=" and has a matrix's or an edge table's rows as a .csv is. A table in
// UTF-16 or UTF-32 with its byte order mark is decoded as the mark says. Every other file,
// .dey always, is an EdgeListText that this leaves unread, for Open to read as it always
// has. Throws platform::FileError when the file cannot be read and route::ImportError
// when it cannot become an edge list.
GraphFile ReadGraphFile(const QString& path, const route::ImportOptions& options = {});

// The kind the name alone gives, before the file is read: EdgeListText for a .txt too.
GraphFileKind KindByName(const QString& path);

// What the kind is called in a sentence («матрица весов»).
QString KindName(GraphFileKind kind);

// The Open dialog's filter: the edge lists first, as they have always been, then the
// graph files it also reads.
QString OpenFilter();

} // namespace formats
