#pragma once

#include "report_row.h"

#include <QByteArray>
#include <QStringList>

namespace report {

enum class TableFormat {
    Tabs, // one line a row, fields between tabs
    Csv,  // RFC 4180
    // As a spreadsheet opened by a double click reads it in a Russian locale: fields
    // between semicolons, quoted as in RFC 4180, CR LF; the file begins with a
    // byte-order mark, which the caller writes once.
    Semicolons,
};

// The header line and the lines of rows, in UTF-8 with their line ends.
// A line of the table in either format, its fields escaped or quoted as need be.
QByteArray tableLine(const QStringList& fields, TableFormat format);

QByteArray reportHeader(TableFormat format);
QByteArray reportLine(const ReportRow& row, TableFormat format);

} // namespace report
