#include "pseudocode_text.h"

namespace route::text {
namespace {

// Indented by four spaces a level, as the panels print them in a fixed-width font.
const std::vector<std::string> DijkstraLines = {
    "d[1] ← 0; d[v] ← ∞ для остальных узлов",
    "пока есть временный узел с конечной меткой:",
    "    u ← временный узел с наименьшей d; u — постоянный",
    "    если u = 12: стоп",
    "    для каждой строки u,v=w по порядку:",
    "        d[v] ← min(d[v], d[u] + w)",
    "        если d[v] уменьшилась: пред[v] ← u",
    "путь: от узла 12 по пред[v] назад к узлу 1",
};

const std::vector<std::string> BellmanFordLines = {
    "d[1] ← 0; d[v] ← ∞ для остальных узлов",
    "повторить n − 1 раз (n — узлов, достижимых из 1):",
    "    для каждой строки u,v=w по порядку, где d[u] < ∞:",
    "        d[v] ← min(d[v], d[u] + w)",
    "        если d[v] уменьшилась: пред[v] ← u",
    "    если ни одна метка не изменилась: стоп",
    "проверка: для каждой строки u,v=w, где d[u] < ∞:",
    "    если d[u] + w < d[v]: отрицательный цикл, стоп",
    "путь: от узла 12 по пред[v] назад к узлу 1",
};

const std::vector<std::string> GreedyWalkLines = {
    "узел ← 1; d[1] ← 0; d[v] ← 10000 для остальных",
    "пока узел ≠ 12:",
    "    Best ← 10000",
    "    для строк k = 1 … 25 по порядку:",
    "        если строка k выходит из текущего узла:",
    "            d[цель] ← d[узел] + вес",
    "            если d[цель] < Best: Best ← d[цель]; узел ← цель",
    "    дописать узел в поле результата",
    "стоимость ← Best",
};

const std::string DijkstraTitle = "Алгоритм Дейкстры";
const std::string BellmanFordTitle = "Алгоритм Беллмана — Форда";
const std::string GreedyWalkTitle = "Жадный обход («Выполнить»)";

} // namespace

const std::vector<std::string>& Lines(Pseudocode code)
{
    switch (code) {
    case Pseudocode::Dijkstra:
        return DijkstraLines;
    case Pseudocode::BellmanFord:
        return BellmanFordLines;
    case Pseudocode::GreedyWalk:
        break;
    }
    return GreedyWalkLines;
}

const std::string& Title(Pseudocode code)
{
    switch (code) {
    case Pseudocode::Dijkstra:
        return DijkstraTitle;
    case Pseudocode::BellmanFord:
        return BellmanFordTitle;
    case Pseudocode::GreedyWalk:
        break;
    }
    return GreedyWalkTitle;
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

const char* const Relaxed = "стр. %1: d[%2] = min(%3, %4 + %5) = %6";
const char* const Checked = "стр. %1: %2 + %3 = %4 < %5 — цикл";
const char* const CheckedNot = "стр. %1: %2 + %3 = %4 ≥ %5";
const char* const Chosen = "u = %1, d = %2";
const char* const RoundOf = "раунд %1 из %2";
const char* const RoundChanged = "метки изменились";
const char* const RoundQuiet = "ни одна не изменилась";
const char* const Summed = "стр. %1: d[%2] = %3";
const char* const Taken = "стр. %1: %2 < %3 → узел %4";
const char* const PassNumber = "проход %1";
const char* const PassEnd = "узел %1";
const char* const PassStopped = "стр. %1: узел %2 вне графа — стоп";
const char* const Cost = "стоимость %1";
const char* const SubStepTitle = "%1, строка %2 из %3. %4";
const char* const StartSentence = "d(1) = 0, остальные метки ∞.";
const char* const GoalSentence = "Узел 12 постоянный — поиск окончен.";
const char* const RoundSentence = "Раунд %1 из %2: каждая строка по порядку.";
const char* const ChangedSentence = "Метки в раунде изменились — следующий раунд.";
const char* const QuietSentence = "Ни одна метка не изменилась — расчёт окончен.";
const char* const CheckSentence =
    "Проверочный раунд: ищем строку, которая ещё уменьшает метку; метки не меняются.";
const char* const CheckNotSentence = "Стр. %1: %2 → %3, %4 = %5 ≥ %6 — метку не уменьшает.";
const char* const ChooseSentence = "Узел %1 постоянный, d = %2.";

} // namespace route::text
