#include "edge_list_text.h"

#include "route/core/types.h"

namespace report {
namespace {

// The characters at which the box's document starts a new block.
bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == u'\xFDD0' ||
           c == u'\xFDD1';
}

} // namespace

std::vector<std::string> edgeListLines(const QString& text)
{
    std::vector<std::string> lines;
    lines.reserve(route::EdgeSlots);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size() && lines.size() < route::EdgeSlots; ++i) {
        if (i < text.size() && !endsLine(text[i]))
            continue;
        lines.push_back(text.mid(start, i - start).toStdString());
        // CR LF is one break, as the box reads it.
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

} // namespace report
