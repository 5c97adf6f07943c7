#pragma once

#include <QString>

#include <string>
#include <vector>

namespace formats {

enum class ExportFormat { WeightMatrix, EdgeTable, Dot };

// Writes the edge list's graph to `path` in `format`, atomically as Save writes. Throws
// route::ConversionError for a field that is no number (as Execute), route::ExportError
// for what the format cannot hold, platform::FileError when the file cannot be written.
// Returns a sentence for the user when the file will give the edges back in another
// order than the list's (the walk depends on it), else an empty string.
QString ExportGraph(const QString& path, const std::vector<std::string>& lines,
                    ExportFormat format);

// The save dialog's filter for each format ("name|patterns") and its extension.
QString ExportFilter(ExportFormat format);
QString ExportExtension(ExportFormat format);

} // namespace formats
