#include "practice_history.h"

namespace route {
namespace {

std::string triesText(std::size_t count)
{
    const std::size_t last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    const char* word = last == 1 && !teens                ? "попытка"
                       : last >= 2 && last <= 4 && !teens ? "попытки"
                                                          : "попыток";
    return std::to_string(count) + ' ' + word;
}

// «постоянный узел», «узел 4», «узлы 4 и 6», «постоянный узел, узлы 4 и 6».
std::string wrongText(const PracticeTry& first, const std::vector<std::int32_t>& columns)
{
    if (first.wrong.empty())
        return "лишняя строка";
    std::string text;
    std::vector<std::int32_t> nodes;
    for (const int column : first.wrong) {
        const std::int32_t node = columns.at(static_cast<std::size_t>(column));
        if (node == 0)
            text = "постоянный узел";
        else
            nodes.push_back(node);
    }
    if (nodes.empty())
        return text;
    if (!text.empty())
        text += ", ";
    text += nodes.size() == 1 ? "узел " : "узлы ";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0)
            text += i + 1 == nodes.size() ? " и " : ", ";
        text += std::to_string(nodes[i]);
    }
    return text;
}

} // namespace

std::string RowHistoryText(const PracticeRowRecord& row, const std::vector<std::int32_t>& columns)
{
    const char* given = row.given == RowGiven::Hint       ? "подсказка"
                        : row.given == RowGiven::Solution ? "показано"
                                                          : nullptr;
    std::string text;
    if (!row.tries.empty() && !row.tries.front().right)
        text = triesText(row.tries.size()) + ": " + wrongText(row.tries.front(), columns);
    if (given)
        text += (text.empty() ? "" : "; затем ") + std::string(given);
    return text;
}

} // namespace route
