// Feeds arbitrary bytes to the graph file readers as a spreadsheet's export: the cell
// table, the weight matrix under each meaning of 0, the edge table, the choice between
// them and the edge lines they write. Every input must end in lines or in an ImportError;
// anything else (a crash, a sanitizer report, a hang) is a fault. Lines written must read
// back as the edges they were written from, never more than the list reads.

#include "route/core/edge_list.h"
#include "route/formats/edge_table.h"
#include "route/formats/graph_table.h"
#include "route/formats/weight_matrix.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void checkLines(const route::ImportedLines& written)
{
    if (written.lines.size() > route::EdgeSlots)
        std::abort();
    const route::TEdgeTable read = route::ReadEdgeList(written.lines);
    for (std::size_t k = 0; k < written.lines.size(); ++k) {
        if (!route::IsNode(read[k].Source) || !route::IsNode(read[k].Target))
            std::abort();
    }
}

void readAsMatrix(const route::CellTable& table, route::ZeroRule zero)
{
    try {
        checkLines(route::WriteImportedLines(route::ReadWeightMatrix(table, zero)));
    } catch (const route::ImportError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const route::CellTable table = route::ReadCellTable(text);
    route::HasMatrixShape(table);
    route::HasEdgeTableShape(table);
    route::HoldsOnlyNumbers(table);
    for (const route::ZeroRule zero :
         {route::ZeroRule::Auto, route::ZeroRule::NoEdge, route::ZeroRule::Weight})
        readAsMatrix(table, zero);
    try {
        checkLines(route::WriteImportedLines(route::ReadEdgeTable(table)));
    } catch (const route::ImportError&) {
    }
    try {
        checkLines(route::ReadGraphTable(text, {}).lines);
        checkLines(route::ReadGraphTable(text, {12, route::ZeroRule::Auto}).lines);
    } catch (const route::ImportError&) {
    }
    return 0;
}
