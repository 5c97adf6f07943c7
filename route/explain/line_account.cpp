#include "line_account.h"

#include "edge_list.h"
#include "stored_line.h"
#include "text_format.h"
#include "translate.h"
#include "types.h"

#include <algorithm>

namespace route {
namespace {

std::string say(const char* text)
{
    return Translate("LineAccount", text);
}

std::string number(std::int32_t n)
{
    return std::to_string(n);
}

std::string lineNumber(std::size_t index)
{
    return number(static_cast<std::int32_t>(index + 1));
}

std::string whyNoSource(const LineReading& reading)
{
    if (reading.commaAt == 0)
        return say(ROUTE_TEXT("LineAccount", "запятой нет среди первых 8 знаков"));
    return Format(
        say(ROUTE_TEXT("LineAccount", "запятая стоит %1-м знаком, а должна стоять 2-м или 3-м")),
        reading.commaAt);
}

std::string whyNoTarget(const LineReading& reading)
{
    if (reading.equalsAt == 0)
        return say(ROUTE_TEXT("LineAccount", "знака равенства нет среди первых 8 знаков"));
    return Format(
        say(ROUTE_TEXT("LineAccount",
                       "знак равенства стоит %1-м знаком, а должен стоять 4-м, 5-м или 6-м")),
        reading.equalsAt);
}

// The field's name as the sentences quote it.
std::string fieldName(LineReading::Field field)
{
    switch (field) {
    case LineReading::Field::Source:
        return say(ROUTE_TEXT("LineAccount", "начальный узел"));
    case LineReading::Field::Target:
        return say(ROUTE_TEXT("LineAccount", "конечный узел"));
    case LineReading::Field::Weight:
        break;
    }
    return say(ROUTE_TEXT("LineAccount", "вес"));
}

// The lines above `index` (numbered from 1) that also leave `source`: a pass that stands on
// `source` meets them first, and one of them may take the walk elsewhere, or stop it.
std::string linesAboveFrom(const std::vector<std::string>& lines, std::size_t index,
                           std::int32_t source)
{
    std::string numbers;
    int count = 0;
    for (std::size_t k = 0; k < index && k < lines.size(); ++k) {
        const LineReading above = ReadEdgeLine(lines[k]);
        if (!above.error && above.hasSource && above.edge.Source == source) {
            numbers += (numbers.empty() ? "" : ", ") + lineNumber(k);
            ++count;
        }
    }
    if (count == 0)
        return {};
    // One line or a list of them, not a count: a list of 21 lines is as plural as of two.
    return Format(count == 1 ? say(ROUTE_TEXT("LineAccount", "ветвь из узла %1 в строке %2 выше "
                                                             "по списку может увести его раньше"))
                             : say(ROUTE_TEXT("LineAccount", "ветви из узла %1 в строках %2 выше "
                                                             "по списку могут увести его раньше")),
                  source, numbers);
}

// The walk stops on a line only when it reaches the line standing on its source. Node 1 is
// where every walk starts: with no line above leaving it, the first pass gets there.
std::string stopsHere(const std::vector<std::string>& lines, std::size_t index, std::int32_t source)
{
    const std::string above = linesAboveFrom(lines, index, source);
    if (above.empty())
        return source == StartNode
                   ? say(ROUTE_TEXT("LineAccount",
                                    "расчёт остановится на этой строке: первый же проход дойдёт "
                                    "до неё, когда обход стоит в узле 1"))
                   : Format(say(ROUTE_TEXT("LineAccount",
                                           "расчёт остановится на этой строке, если проход дойдёт "
                                           "до неё, когда обход стоит в узле %1")),
                            source);
    return Format(say(ROUTE_TEXT("LineAccount",
                                 "расчёт остановится на этой строке, если проход дойдёт до неё, "
                                 "когда обход стоит в узле %1 (%2)")),
                  source, above);
}

// Execute reads the sources of all 25 lines, then the targets, then the weights: a
// weight here loses to a target further down.
std::string whereExecuteFails(const ListError& error, std::size_t index)
{
    if (error.line == index)
        return say(ROUTE_TEXT("LineAccount", "«Выполнить» остановится с этой ошибкой"));
    return Format(say(ROUTE_TEXT("LineAccount",
                                 "«Выполнить» остановится раньше, на ошибке поле «%1» строки %2 "
                                 "(%3): сначала читаются начальные узлы всех строк, затем "
                                 "конечные узлы, затем веса")),
                  fieldName(error.field), lineNumber(error.line), error.message);
}

// "10,2=5;" places its target by the "=" and reads ",2": the form the reader does read
// puts a space before a one-digit target, and is named when it gives the edge meant.
std::string spacedForm(std::string_view line, const LineReading& reading)
{
    if (reading.errorField != LineReading::Field::Target || reading.commaAt != 3 ||
        reading.equalsAt != 5)
        return {};
    const std::string spaced = std::string(line.substr(0, 3)) + ' ' + std::string(line.substr(3));
    const LineReading fixed = ReadEdgeLine(spaced);
    if (!fixed.givesEdge() || !fixed.hasTarget || !fixed.hasWeight)
        return {};
    return Format(say(ROUTE_TEXT("LineAccount", "Ветвь из двузначного узла в однозначный пишется "
                                                "с пробелом перед конечным: «%1»")),
                  spaced.substr(0, std::min<std::size_t>(spaced.size(), 9)));
}

// An edge, and what the walk does with its nodes when one lies outside the graph.
std::string edgeText(const TEdge& edge, const std::vector<std::string>& lines, std::size_t index)
{
    if (!IsNode(edge.Source))
        return Format(
            say(ROUTE_TEXT("LineAccount", "Ветвь %1 → %2, вес %3; узел %1 вне графа "
                                          "(узлы 1–12): обход эту ветвь не рассматривает")),
            edge.Source, edge.Target, edge.Weight);
    if (!IsNode(edge.Target))
        return Format(say(ROUTE_TEXT("LineAccount",
                                     "Ветвь %1 → %2, вес %3; узел %2 вне графа (узлы 1–12): %4")),
                      edge.Source, edge.Target, edge.Weight, stopsHere(lines, index, edge.Source));
    return Format(say(ROUTE_TEXT("LineAccount", "Ветвь %1 → %2, вес %3")), edge.Source, edge.Target,
                  edge.Weight);
}

// The explanation's sentences follow each other with ". ", as in every language the
// program speaks; the last has no full stop, as a tool tip's.
std::string explain(const LineReading& reading, const std::optional<ListError>& listError,
                    const std::vector<std::string>& lines, std::size_t index)
{
    const TEdge& edge = reading.edge;
    if (reading.error) {
        std::string text =
            Format(say(ROUTE_TEXT("LineAccount", "Поле «%1» не читается как число: %2")),
                   fieldName(reading.errorField), *reading.error) +
            ". " + whereExecuteFails(*listError, index);
        const std::string spaced =
            index < lines.size() ? spacedForm(lines[index], reading) : std::string();
        return spaced.empty() ? text : text + ". " + spaced;
    }
    if (reading.hasSource && reading.hasTarget)
        return edgeText(edge, lines, index);
    if (reading.hasSource) {
        if (!IsNode(edge.Source))
            return Format(say(ROUTE_TEXT("LineAccount", "Неполная ветвь: начальный узел %1, "
                                                        "конечный узел не прочитан (%2)")),
                          edge.Source, whyNoTarget(reading));
        return Format(say(ROUTE_TEXT("LineAccount",
                                     "Неполная ветвь: начальный узел %1, конечный узел не прочитан "
                                     "(%2). Узел 0 вне диапазона от 1 до 12: %3")),
                      edge.Source, whyNoTarget(reading), stopsHere(lines, index, edge.Source));
    }
    if (reading.hasTarget)
        return Format(say(ROUTE_TEXT("LineAccount",
                                     "Неполная ветвь: конечный узел %1, вес %2, начальный узел не "
                                     "прочитан (%3). Обход эту строку не рассматривает")),
                      edge.Target, edge.Weight, whyNoSource(reading));
    if (reading.hasWeight)
        return Format(say(ROUTE_TEXT("LineAccount", "Ветви нет: %1; %2. Вес %3 прочитан, но без "
                                                    "узлов не используется")),
                      whyNoSource(reading), whyNoTarget(reading), edge.Weight);
    return Format(say(ROUTE_TEXT("LineAccount", "Ветви нет: %1; %2")), whyNoSource(reading),
                  whyNoTarget(reading));
}

} // namespace

LineAccount AccountForLine(const std::vector<std::string>& lines, std::size_t index)
{
    const std::string_view line =
        index < lines.size() ? std::string_view(lines[index]) : std::string_view();
    LineAccount account;
    if (index >= EdgeSlots) {
        account.kind = LineAccount::Kind::PastLimit;
        account.explanation =
            say(ROUTE_TEXT("LineAccount", "Строки после 25-й не участвуют в расчёте"));
        return account;
    }
    const StoredLine stored(line);
    account.readLength = stored.length();
    if (line.empty()) {
        account.explanation = say(ROUTE_TEXT("LineAccount", "Пустая строка: ветви нет"));
        return account;
    }

    const LineReading reading = ReadEdgeLine(line);
    // A line with an unreadable field makes the whole list fail somewhere.
    const std::optional<ListError> listError = reading.error ? FindListError(lines) : std::nullopt;
    account.explanation = explain(reading, listError, lines, index);
    if (reading.error) {
        account.kind = LineAccount::Kind::Unreadable;
        account.errorFirst = reading.errorFirst;
        account.errorCount = reading.errorCount;
    } else if (reading.hasSource && reading.hasTarget) {
        account.kind = LineAccount::Kind::Edge;
    } else if (reading.hasSource || reading.hasTarget) {
        account.kind = LineAccount::Kind::PartEdge;
    } else {
        account.kind = LineAccount::Kind::NoEdge;
    }
    // A line cut at 8 characters says so: the rest is never read.
    if (stored.cut())
        account.explanation +=
            ". " + say(ROUTE_TEXT("LineAccount", "Знаки после 8-го не читаются"));
    return account;
}

} // namespace route
