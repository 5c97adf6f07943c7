// Feeds random typing to «Проверь себя»: an edge table, then rows of cells typed as text
// (digits, slashes, spaces, minus signs, ∞) read as the window reads them and checked
// row after row, the way a student fills in a whole table. Whatever is typed, the check
// must end free of sanitizer reports, mark exactly the cells whose label is not the
// algorithm's, give each of them a sentence, and the program's own table must score
// full marks.

#include "route/practice/practice_check.h"
#include "route/practice/practice_entry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ByteReader
{
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool done() const { return at_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A cell's text from a few bytes: mostly what students type, now and then anything.
std::string cellText(ByteReader& in)
{
    static const char* const pieces[] = {"0", "1", "2", "7", "9",   "1", "/",  " / ",
                                         " ", "-", "−", "∞", "inf", "x", "12", "22"};
    std::string text;
    const int length = in.byte() % 6;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t b = in.byte();
        text += b < 240 ? std::string(pieces[b % 16]) : std::string(1, static_cast<char>(b));
    }
    return text;
}

void requireConsistent(const route::RowVerdict& verdict, const route::PracticeRow& entered)
{
    int wrong = verdict.permanent && !verdict.permanent->right() ? 1 : 0;
    for (const route::CellVerdict& cell : verdict.cells) {
        const bool same =
            route::SameLabel(entered.labels[cell.node], verdict.expected.labels[cell.node]);
        require(cell.right() == same);
        require(cell.right() == cell.sentence.empty());
        wrong += cell.right() ? 0 : 1;
    }
    if (verdict.permanent)
        require(verdict.permanent->right() == verdict.permanent->sentence.empty());
    require(verdict.extra || verdict.errors() == wrong);
    require(!verdict.sentence.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    route::TEdgeTable edges{};
    const std::size_t lines = in.byte() % 26;
    for (std::size_t k = 0; k < lines; ++k) {
        const std::uint8_t b = in.byte();
        edges[k].Source = b < 250 ? b % 12 + 1 : b % 14;
        edges[k].Target = in.byte() % 12 + 1;
        edges[k].Weight = static_cast<std::int8_t>(in.byte()) / 10;
    }
    const route::Practice practice = route::MakePractice(edges);
    const route::PracticeSettings settings{in.byte() % 2 == 1};

    std::vector<route::PracticeRow> rows;
    route::PracticeState state = route::StartState();
    while (!in.done() && rows.size() < 16) {
        route::PracticeRow row;
        row.labels = state.labels;
        const route::NodeEntry named = route::ReadNodeEntry(
            cellText(in), practice.trace.nodes, route::NextStep(practice, state, 0, true).choices);
        row.madePermanent = named.ok() ? named.node : 0;
        for (const std::int32_t node : practice.trace.nodes) {
            if (in.byte() % 3 != 0)
                continue; // left as copied
            const route::LabelEntry entry = route::ReadLabelEntry(cellText(in));
            require(!entry.ok() || !entry.label.reached || entry.label.predecessor == 0 ||
                    route::IsNode(entry.label.predecessor));
            if (entry.ok())
                row.labels[node] = entry.label;
        }
        requireConsistent(route::CheckRow(practice, state, row, settings), row);
        rows.push_back(row);
        if (!state.finished)
            state = route::Advance(practice, state, row);
    }
    const route::TableGrade grade = route::GradeTable(practice, rows, settings);
    require(grade.rows.size() == rows.size() && grade.right() <= grade.total());

    const std::vector<route::PracticeRow> right =
        route::CompleteFrom(practice, route::StartState());
    const route::TableGrade full = route::GradeTable(practice, right, {true});
    require(full.right() == full.total() && full.missing == 0);
    return 0;
}
