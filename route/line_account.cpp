#include "line_account.h"

#include "edge_list.h"
#include "stored_line.h"
#include "types.h"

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

// What the walk does with the edge's nodes when one lies outside the graph.
std::string outsideNote(const TEdge& edge)
{
    if (!IsNode(edge.Source))
        return "; узел " + number(edge.Source) +
               " вне графа (узлы 1–12): обход эту ветвь не "
               "рассматривает";
    if (!IsNode(edge.Target))
        return "; узел " + number(edge.Target) +
               " вне графа (узлы 1–12): если обход окажется в "
               "узле " +
               number(edge.Source) + ", расчёт остановится на этой строке";
    return {};
}

std::string explain(const LineReading& reading)
{
    const TEdge& edge = reading.edge;
    if (reading.error)
        return "Поле «" + fieldName(reading.errorField) +
               "» не читается как число: " + *reading.error +
               ". «Выполнить» остановится с этой ошибкой, если в строках выше "
               "ошибки нет";
    if (reading.hasSource && reading.hasTarget)
        return "Ветвь " + number(edge.Source) + " → " + number(edge.Target) + ", вес " +
               number(edge.Weight) + outsideNote(edge);
    if (reading.hasSource) {
        std::string text = "Неполная ветвь: начальный узел " + number(edge.Source) +
                           ", конечный узел не прочитан (" + whyNoTarget(reading) + ")";
        if (IsNode(edge.Source))
            text += ". Если обход окажется в узле " + number(edge.Source) +
                    ", расчёт остановится на этой строке: узел 0 вне диапазона от 1 до 12";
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

LineAccount AccountForLine(std::string_view line, std::size_t index)
{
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
    account.explanation = explain(reading);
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
