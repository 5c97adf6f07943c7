#include "line_account.h"

#include "edge_list.h"
#include "stored_line.h"
#include "types.h"

#include <algorithm>

namespace route {
namespace {

std::string number(std::int32_t n)
{
    return std::to_string(n);
}

std::string whyNoSource(const LineReading& reading)
{
    if (reading.commaAt == 0)
        return "запятой нет среди первых 8 знаков";
    return "запятая стоит " + number(reading.commaAt) + "-м знаком, а должна стоять 2-м или 3-м";
}

std::string whyNoTarget(const LineReading& reading)
{
    if (reading.equalsAt == 0)
        return "знака равенства нет среди первых 8 знаков";
    return "знак равенства стоит " + number(reading.equalsAt) +
           "-м знаком, а должен стоять 4-м, 5-м или 6-м";
}

std::string fieldName(LineReading::Field field)
{
    switch (field) {
    case LineReading::Field::Source:
        return "начальный узел";
    case LineReading::Field::Target:
        return "конечный узел";
    case LineReading::Field::Weight:
        break;
    }
    return "вес";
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
            numbers += (numbers.empty() ? "" : ", ") + number(static_cast<std::int32_t>(k + 1));
            ++count;
        }
    }
    if (count == 0)
        return {};
    return count == 1 ? " (ветвь из узла " + number(source) + " в строке " + numbers +
                            " выше по списку может увести его раньше)"
                      : " (ветви из узла " + number(source) + " в строках " + numbers +
                            " выше по списку могут увести его раньше)";
}

// The walk stops on a line only when it reaches the line standing on its source. Node 1 is
// where every walk starts: with no line above leaving it, the first pass gets there.
std::string stopsHere(const std::vector<std::string>& lines, std::size_t index, std::int32_t source)
{
    const std::string above = linesAboveFrom(lines, index, source);
    if (source == StartNode && above.empty())
        return "расчёт остановится на этой строке: первый же проход дойдёт до неё, когда "
               "обход стоит в узле 1";
    return "расчёт остановится на этой строке, если проход дойдёт до неё, когда обход стоит "
           "в узле " +
           number(source) + above;
}

std::string fieldOnLine(const ListError& error)
{
    return "поле «" + fieldName(error.field) + "» строки " +
           number(static_cast<std::int32_t>(error.line + 1));
}

// Execute reads the sources of all 25 lines, then the targets, then the weights: a
// weight here loses to a target further down.
std::string whereExecuteFails(const ListError& error, std::size_t index)
{
    if (error.line == index)
        return "«Выполнить» остановится с этой ошибкой";
    return "«Выполнить» остановится раньше, на ошибке " + fieldOnLine(error) + " (" +
           error.message +
           "): сначала читаются начальные узлы всех строк, затем конечные узлы, затем веса";
}

// What the walk does with the edge's nodes when one lies outside the graph.
std::string outsideNote(const TEdge& edge, const std::vector<std::string>& lines, std::size_t index)
{
    if (!IsNode(edge.Source))
        return "; узел " + number(edge.Source) +
               " вне графа (узлы 1–12): обход эту ветвь не "
               "рассматривает";
    if (!IsNode(edge.Target))
        return "; узел " + number(edge.Target) +
               " вне графа (узлы 1–12): " + stopsHere(lines, index, edge.Source);
    return {};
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
    return ". Ветвь из двузначного узла в однозначный пишется с пробелом перед конечным: «" +
           spaced.substr(0, std::min<std::size_t>(spaced.size(), 9)) + "»";
}

std::string explain(const LineReading& reading, const std::optional<ListError>& listError,
                    const std::vector<std::string>& lines, std::size_t index)
{
    const TEdge& edge = reading.edge;
    if (reading.error)
        return "Поле «" + fieldName(reading.errorField) +
               "» не читается как число: " + *reading.error + ". " +
               whereExecuteFails(*listError, index) +
               (index < lines.size() ? spacedForm(lines[index], reading) : std::string());
    if (reading.hasSource && reading.hasTarget)
        return "Ветвь " + number(edge.Source) + " → " + number(edge.Target) + ", вес " +
               number(edge.Weight) + outsideNote(edge, lines, index);
    if (reading.hasSource) {
        std::string text = "Неполная ветвь: начальный узел " + number(edge.Source) +
                           ", конечный узел не прочитан (" + whyNoTarget(reading) + ")";
        if (IsNode(edge.Source))
            text += ". Узел 0 вне диапазона от 1 до 12: " + stopsHere(lines, index, edge.Source);
        return text;
    }
    if (reading.hasTarget)
        return "Неполная ветвь: конечный узел " + number(edge.Target) + ", вес " +
               number(edge.Weight) + ", начальный узел не прочитан (" + whyNoSource(reading) +
               "). Обход эту строку не рассматривает";
    std::string text = "Ветви нет: " + whyNoSource(reading) + "; " + whyNoTarget(reading);
    if (reading.hasWeight)
        text += ". Вес " + number(edge.Weight) + " прочитан, но без узлов не используется";
    return text;
}

} // namespace

LineAccount AccountForLine(const std::vector<std::string>& lines, std::size_t index)
{
    const std::string_view line =
        index < lines.size() ? std::string_view(lines[index]) : std::string_view();
    LineAccount account;
    if (index >= EdgeSlots) {
        account.kind = LineAccount::Kind::PastLimit;
        account.explanation = "Строки после 25-й не участвуют в расчёте";
        return account;
    }
    const StoredLine stored(line);
    account.readLength = stored.length();
    if (line.empty()) {
        account.explanation = "Пустая строка: ветви нет";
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
        account.explanation += ". Знаки после 8-го не читаются";
    return account;
}

} // namespace route
