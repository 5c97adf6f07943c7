#include "pseudocode_text.h"

#include "translate.h"

namespace route::text {
namespace {

// Indented by four spaces a level, as the panels print them in a fixed-width font.
const char* const DijkstraLines[] = {
    ROUTE_TEXT("Pseudocode", "d[1] ← 0; d[v] ← ∞ для остальных узлов"),
    ROUTE_TEXT("Pseudocode", "пока есть временный узел с конечной меткой:"),
    ROUTE_TEXT("Pseudocode", "    u ← временный узел с наименьшей d; u — постоянный"),
    ROUTE_TEXT("Pseudocode", "    если u = 12: стоп"),
    ROUTE_TEXT("Pseudocode", "    для каждой строки u,v=w по порядку:"),
    ROUTE_TEXT("Pseudocode", "        d[v] ← min(d[v], d[u] + w)"),
    ROUTE_TEXT("Pseudocode", "        если d[v] уменьшилась: пред[v] ← u"),
    ROUTE_TEXT("Pseudocode", "путь: от узла 12 по пред[v] назад к узлу 1"),
};

const char* const BellmanFordLines[] = {
    ROUTE_TEXT("Pseudocode", "d[1] ← 0; d[v] ← ∞ для остальных узлов"),
    ROUTE_TEXT("Pseudocode", "повторить n − 1 раз (n — узлов, достижимых из 1):"),
    ROUTE_TEXT("Pseudocode", "    для каждой строки u,v=w по порядку, где d[u] < ∞:"),
    ROUTE_TEXT("Pseudocode", "        d[v] ← min(d[v], d[u] + w)"),
    ROUTE_TEXT("Pseudocode", "        если d[v] уменьшилась: пред[v] ← u"),
    ROUTE_TEXT("Pseudocode", "    если ни одна метка не изменилась: стоп"),
    ROUTE_TEXT("Pseudocode", "проверка: для каждой строки u,v=w, где d[u] < ∞:"),
    ROUTE_TEXT("Pseudocode", "    если d[u] + w < d[v]: отрицательный цикл, стоп"),
    ROUTE_TEXT("Pseudocode", "путь: от узла 12 по пред[v] назад к узлу 1"),
};

const char* const GreedyWalkLines[] = {
    ROUTE_TEXT("Pseudocode", "узел ← 1; d[1] ← 0; d[v] ← 10000 для остальных"),
    ROUTE_TEXT("Pseudocode", "пока узел ≠ 12:"),
    ROUTE_TEXT("Pseudocode", "    Best ← 10000"),
    ROUTE_TEXT("Pseudocode", "    для строк k = 1 … 25 по порядку:"),
    ROUTE_TEXT("Pseudocode", "        если строка k выходит из текущего узла:"),
    ROUTE_TEXT("Pseudocode", "            d[цель] ← d[узел] + вес"),
    ROUTE_TEXT("Pseudocode", "            если d[цель] < Best: Best ← d[цель]; узел ← цель"),
    ROUTE_TEXT("Pseudocode", "    дописать узел в поле результата"),
    ROUTE_TEXT("Pseudocode", "стоимость ← Best"),
};

const char* const DijkstraTitle = ROUTE_TEXT("Pseudocode", "Алгоритм Дейкстры");
const char* const BellmanFordTitle = ROUTE_TEXT("Pseudocode", "Алгоритм Беллмана — Форда");
const char* const GreedyWalkTitle = ROUTE_TEXT("Pseudocode", "Жадный обход («Выполнить»)");

template <std::size_t N> std::vector<std::string> translated(const char* const (&lines)[N])
{
    std::vector<std::string> said;
    said.reserve(N);
    for (const char* line : lines)
        said.push_back(Translate("Pseudocode", line));
    return said;
}

} // namespace

std::vector<std::string> Lines(Pseudocode code)
{
    switch (code) {
    case Pseudocode::Dijkstra:
        return translated(DijkstraLines);
    case Pseudocode::BellmanFord:
        return translated(BellmanFordLines);
    case Pseudocode::GreedyWalk:
        break;
    }
    return translated(GreedyWalkLines);
}

std::string Title(Pseudocode code)
{
    switch (code) {
    case Pseudocode::Dijkstra:
        return Translate("Pseudocode", DijkstraTitle);
    case Pseudocode::BellmanFord:
        return Translate("Pseudocode", BellmanFordTitle);
    case Pseudocode::GreedyWalk:
        break;
    }
    return Translate("Pseudocode", GreedyWalkTitle);
}

std::string Say(const char* pattern, std::initializer_list<std::string> arguments)
{
    return Fill(Translate("Pseudocode", pattern), arguments);
}

std::string Fill(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < arguments.size()) {
            result += *(arguments.begin() + (next - '1'));
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

const char* const Relaxed = ROUTE_TEXT("Pseudocode", "стр. %1: d[%2] = min(%3, %4 + %5) = %6");
const char* const Checked = ROUTE_TEXT("Pseudocode", "стр. %1: %2 + %3 = %4 < %5 — цикл");
const char* const CheckedNot = ROUTE_TEXT("Pseudocode", "стр. %1: %2 + %3 = %4 ≥ %5");
const char* const Chosen = ROUTE_TEXT("Pseudocode", "u = %1, d = %2");
const char* const RoundOf = ROUTE_TEXT("Pseudocode", "раунд %1 из %2");
const char* const RoundChanged = ROUTE_TEXT("Pseudocode", "метки изменились");
const char* const RoundQuiet = ROUTE_TEXT("Pseudocode", "ни одна не изменилась");
const char* const Summed = ROUTE_TEXT("Pseudocode", "стр. %1: d[%2] = %3");
const char* const Taken = ROUTE_TEXT("Pseudocode", "стр. %1: %2 < %3 → узел %4");
const char* const PassNumber = ROUTE_TEXT("Pseudocode", "проход %1");
const char* const PassEnd = ROUTE_TEXT("Pseudocode", "узел %1");
const char* const PassStopped = ROUTE_TEXT("Pseudocode", "стр. %1: узел %2 вне графа — стоп");
const char* const Cost = ROUTE_TEXT("Pseudocode", "стоимость %1");
const char* const SubStepTitle = ROUTE_TEXT("Pseudocode", "%1, строка %2 из %3. %4");
const char* const StartSentence = ROUTE_TEXT("Pseudocode", "d(1) = 0, остальные метки ∞.");
const char* const GoalSentence = ROUTE_TEXT("Pseudocode", "Узел 12 постоянный — поиск окончен.");
const char* const RoundSentence =
    ROUTE_TEXT("Pseudocode", "Раунд %1 из %2: каждая строка по порядку.");
const char* const ChangedSentence =
    ROUTE_TEXT("Pseudocode", "Метки в раунде изменились — следующий раунд.");
const char* const QuietSentence =
    ROUTE_TEXT("Pseudocode", "Ни одна метка не изменилась — расчёт окончен.");
const char* const CheckSentence =
    ROUTE_TEXT("Pseudocode",
               "Проверочный раунд: ищем строку, которая ещё уменьшает метку; метки не меняются.");
const char* const CheckNotSentence =
    ROUTE_TEXT("Pseudocode", "Стр. %1: %2 → %3, %4 = %5 ≥ %6 — метку не уменьшает.");
const char* const ChooseSentence = ROUTE_TEXT("Pseudocode", "Узел %1 постоянный, d = %2.");

} // namespace route::text
