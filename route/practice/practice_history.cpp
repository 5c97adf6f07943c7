#include "practice_history.h"

#include "text_format.h"
#include "translate.h"

namespace route {
namespace {

// «постоянный узел», «узел 4», «узлы 4 и 6», «постоянный узел, узлы 4 и 6».
std::string wrongText(const PracticeTry& first, const std::vector<std::int32_t>& columns)
{
    if (first.wrong.empty())
        return Translate("PracticeHistory", "лишняя строка");
    std::string text;
    std::vector<std::int32_t> nodes;
    for (const int column : first.wrong) {
        const std::int32_t node = columns.at(static_cast<std::size_t>(column));
        if (node == 0)
            text = Translate("PracticeHistory", "постоянный узел");
        else
            nodes.push_back(node);
    }
    if (nodes.empty())
        return text;
    std::string list = std::to_string(nodes.front());
    for (std::size_t i = 1; i < nodes.size(); ++i)
        list = i + 1 == nodes.size()
                   ? Format(Translate("PracticeHistory", "%1 и %2"), list, nodes[i])
                   : list + ", " + std::to_string(nodes[i]);
    const std::string named = Format(nodes.size() == 1 ? Translate("PracticeHistory", "узел %1")
                                                       : Translate("PracticeHistory", "узлы %1"),
                                     list);
    return text.empty() ? named : text + ", " + named;
}

} // namespace

std::string RowHistoryText(const PracticeRowRecord& row, const std::vector<std::int32_t>& columns)
{
    std::string text;
    const int tries = static_cast<int>(row.tries.size());
    if (tries > 0 && !row.tries.front().right)
        text = Translate("PracticeHistory", "%n попытка|%n попытки|%n попыток", nullptr, tries) +
               ": " + wrongText(row.tries.front(), columns);
    if (row.given == RowGiven::None)
        return text;
    const std::string given = row.given == RowGiven::Hint
                                  ? Translate("PracticeHistory", "подсказка")
                                  : Translate("PracticeHistory", "показано");
    return text.empty() ? given : Format(Translate("PracticeHistory", "%1; затем %2"), text, given);
}

} // namespace route
