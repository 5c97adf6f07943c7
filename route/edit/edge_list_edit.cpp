#include "edge_list_edit.h"

#include "edge_line_format.h"
#include "edge_list.h"
#include "graph.h"
#include "stored_line.h"
#include "text_format.h"
#include "translate.h"

#include <algorithm>

namespace route {
namespace {

constexpr std::int32_t MinWeight = -9;

std::string say(const char* text)
{
    return Translate("EdgeListEdit", text);
}

std::string weightRefusal(const std::string& typed)
{
    return Format(say(ROUTE_TEXT("EdgeListEdit",
                                 "Вес %1 не поместится в строку: читаются веса от %2 до %3.")),
                  typed, MinWeight, MaxWeight);
}

std::optional<std::string> nodeRefusal(std::int32_t node)
{
    if (IsNode(node))
        return std::nullopt;
    return Format(say(ROUTE_TEXT("EdgeListEdit", "Узел %1 не записать: номера узлов от 1 до %2.")),
                  node, NodeCount);
}

bool blank(const std::string& line)
{
    return line.find_first_not_of(' ') == std::string::npos;
}

// Byte offsets of the first characters of `line`, counted as the reader counts them
// (a UTF-8 sequence is one character), and one past the last.
std::vector<std::size_t> characterStarts(const std::string& line, std::size_t count)
{
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    while (at < line.size() && starts.size() < count) {
        starts.push_back(at);
        ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80)
            ++at;
    }
    starts.push_back(at);
    return starts;
}

// The line with only the characters of its weight changed, or nothing where it has no
// "=" for the weight rule among its first 8 characters.
std::optional<std::string> withWeightChars(const std::string& line, const std::string& weight)
{
    const std::vector<std::size_t> starts = characterStarts(line, StoredLine::Length + 2);
    const int stored = std::min<int>(StoredLine::Length, static_cast<int>(starts.size()) - 1);
    const auto charAt = [&](int position) -> std::string {
        if (position < 1 || position >= static_cast<int>(starts.size()))
            return {};
        return line.substr(starts[position - 1], starts[position] - starts[position - 1]);
    };
    // The reader's weight rule fires at every "=", the last one winning.
    int equals = 0;
    for (int p = 1; p <= stored; ++p) {
        if (charAt(p) == "=")
            equals = p;
    }
    if (equals == 0)
        return std::nullopt;
    const int fieldLength = charAt(equals + 2) == ";" ? 1 : 2;
    const int last = static_cast<int>(starts.size()) - 1; // characters the prefix holds
    const int first = equals + 1;
    const int end = std::min(first + fieldLength, last + 1); // one past the field
    const std::size_t from = first <= last ? starts[first - 1] : line.size();
    const std::size_t to = end > first ? starts[end - 1] : from;
    std::string rest = line.substr(to);
    // A one-character weight is read alone only before a ";" or at the line's end.
    if (weight.size() == 1 && !rest.empty() && rest[0] != ';')
        rest.insert(0, ";");
    return line.substr(0, from) + weight + rest;
}

bool readsAs(const std::string& line, const TEdge& edge)
{
    const LineReading reading = ReadEdgeLine(line);
    return !reading.error && reading.hasSource && reading.hasTarget && reading.hasWeight &&
           reading.edge == edge;
}

} // namespace

WeightOutcome ReadTypedWeight(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    const std::string typed = first == std::string_view::npos
                                  ? std::string()
                                  : std::string(text.substr(first, last - first + 1));
    std::string digits = typed;
    bool negative = false;
    // The minus sign as typographers write it, as well as the hyphen.
    const std::string minus = "\xE2\x88\x92";
    if (digits.compare(0, minus.size(), minus) == 0) {
        negative = true;
        digits.erase(0, minus.size());
    } else if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    const bool number = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    if (!number) {
        if (typed.empty())
            return {std::nullopt,
                    Format(say(ROUTE_TEXT("EdgeListEdit", "Вес пуст: читаются веса от %1 до %2.")),
                           MinWeight, MaxWeight)};
        return {std::nullopt,
                Format(say(ROUTE_TEXT("EdgeListEdit", "Вес «%1» — не целое число: читаются веса "
                                                      "от %2 до %3.")),
                       typed, MinWeight, MaxWeight)};
    }
    // Leading zeros change nothing; beyond five digits the value matters no more than that
    // it is too large.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const std::string kept = digits.substr(0, std::min<std::size_t>(digits.size(), 5));
    const std::int32_t magnitude = std::stoi(kept);
    const std::int32_t weight = negative ? -magnitude : magnitude;
    if (digits.size() > kept.size() || weight < MinWeight || weight > MaxWeight)
        return {std::nullopt, weightRefusal(typed)};
    return {weight, {}};
}

EditOutcome AddEdgeLine(const std::vector<std::string>& lines, const TEdge& edge)
{
    for (const std::int32_t node : {edge.Source, edge.Target}) {
        if (auto refusal = nodeRefusal(node))
            return EditOutcome::refused(*refusal);
    }
    if (edge.Weight < MinWeight || edge.Weight > MaxWeight)
        return EditOutcome::refused(weightRefusal(std::to_string(edge.Weight)));
    if (auto refusal = NoLineForEdge(lines))
        return EditOutcome::refused(*refusal);
    const std::string text = FormatEdgeLine(edge);
    const std::size_t read = std::min(lines.size(), EdgeSlots);
    for (std::size_t k = 0; k < read; ++k) {
        if (blank(lines[k]))
            return {LineEdit{LineEdit::Kind::Replace, k, text}, {}};
    }
    return {LineEdit{LineEdit::Kind::Append, lines.size(), text}, {}};
}

std::optional<std::string> NoLineForEdge(const std::vector<std::string>& lines)
{
    const std::size_t read = std::min(lines.size(), EdgeSlots);
    if (lines.size() < EdgeSlots || std::any_of(lines.begin(), lines.begin() + read, blank))
        return std::nullopt;
    return Format(say(ROUTE_TEXT("EdgeListEdit", "Ветвь некуда записать: все %1 читаемых строк "
                                                 "заняты, а строки после %1-й не читаются.")),
                  EdgeSlots);
}

std::optional<std::int32_t> FreeNode(const std::vector<std::string>& lines)
{
    const std::vector<std::int32_t> named = ReadGraph(lines).nodes;
    for (std::int32_t node = StartNode + 1; node < GoalNode; ++node) {
        if (!std::binary_search(named.begin(), named.end(), node))
            return node;
    }
    return std::nullopt;
}

EditOutcome AddEdgeToNewNode(const std::vector<std::string>& lines, std::int32_t source,
                             std::int32_t weight)
{
    const std::optional<std::int32_t> node = FreeNode(lines);
    if (!node)
        return EditOutcome::refused(
            Format(say(ROUTE_TEXT("EdgeListEdit", "Новый узел не добавить: в графе уже все %1 "
                                                  "узлов, больше их не бывает.")),
                   NodeCount));
    return AddEdgeLine(lines, {source, *node, weight});
}

EditOutcome ChangeEdgeWeight(const std::vector<std::string>& lines, std::size_t line,
                             std::int32_t weight)
{
    if (line >= lines.size() || line >= EdgeSlots)
        return EditOutcome::refused(
            Format(say(ROUTE_TEXT("EdgeListEdit", "Строки %1 среди читаемых нет.")), line + 1));
    if (weight < MinWeight || weight > MaxWeight)
        return EditOutcome::refused(weightRefusal(std::to_string(weight)));
    const std::string& old = lines[line];
    const LineReading reading = ReadEdgeLine(old);
    const TEdge edge{reading.edge.Source, reading.edge.Target, weight};
    if (reading.error || !IsNode(edge.Source) || !IsNode(edge.Target))
        return EditOutcome::refused(
            Format(say(ROUTE_TEXT("EdgeListEdit", "Строка %1 не задаёт ветви между узлами от 1 "
                                                  "до %2: вес не изменить.")),
                   line + 1, NodeCount));
    const std::optional<std::string> kept = withWeightChars(old, std::to_string(weight));
    const std::string text = kept && readsAs(*kept, edge) ? *kept : FormatEdgeLine(edge);
    return {LineEdit{LineEdit::Kind::Replace, line, text}, {}};
}

EditOutcome RemoveEdgeLine(const std::vector<std::string>& lines, std::size_t line)
{
    if (line >= lines.size())
        return EditOutcome::refused(
            Format(say(ROUTE_TEXT("EdgeListEdit", "Строки %1 нет.")), line + 1));
    // Removing a read line would pull line 26, never read nor drawn, into the read lines:
    // an edge the user never saw would join the walk. Emptied, the line keeps the rest.
    if (line < EdgeSlots && lines.size() > EdgeSlots)
        return {LineEdit{LineEdit::Kind::Replace, line, {}}, {}};
    return {LineEdit{LineEdit::Kind::Remove, line, {}}, {}};
}

} // namespace route
