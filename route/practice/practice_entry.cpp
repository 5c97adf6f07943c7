#include "practice_entry.h"

#include "text_format.h"
#include "translate.h"
#include "types.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace route {
namespace {

// Large enough for any sum of 25 weights of a 32-bit field, small enough to add safely.
constexpr std::int64_t LargestDistance = 1'000'000'000'000LL;

const std::string_view Infinity = "∞";
const std::string_view Minus = "−"; // U+2212, as typed from a character table

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool isInfinity(std::string_view text)
{
    if (text == Infinity || text == "-" || text == Minus)
        return true;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "inf";
}

// A whole number with an optional minus, nothing else; none when it is not one or too big.
std::optional<std::int64_t> readInteger(std::string_view text)
{
    bool negative = false;
    if (startsWith(text, "-")) {
        negative = true;
        text.remove_prefix(1);
    } else if (startsWith(text, Minus)) {
        negative = true;
        text.remove_prefix(Minus.size());
    }
    if (text.empty() || text.size() > 13)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > LargestDistance)
        return std::nullopt;
    return negative ? -value : value;
}

// A label in a sentence keeps the spaces round its «/» unbroken (U+00A0), so that a
// line never ends inside it.
std::string sampleLabel(std::string_view distance)
{
    return std::string(distance) + "\xC2\xA0/\xC2\xA0" + "2";
}

// How a label is written, told after every text that is none.
std::string example()
{
    return Format(Translate("PracticeEntry",
                            "пишите метку как «%1» (расстояние / откуда пришла), «∞» или «-»"),
                  sampleLabel("22"));
}

} // namespace

LabelEntry ReadLabelEntry(std::string_view text)
{
    LabelEntry entry;
    const std::string_view cell = trimmed(text);
    if (cell.empty()) {
        entry.error = Format(Translate("PracticeEntry", "Клетка пуста: %1"), example());
        return entry;
    }
    if (isInfinity(cell))
        return entry; // not reached
    const std::size_t slash = cell.find('/');
    const std::string_view distanceText = trimmed(cell.substr(0, slash));
    const std::optional<std::int64_t> distance = readInteger(distanceText);
    if (!distance) {
        entry.error = Format(Translate("PracticeEntry", "«%1» — не метка: %2"), cell, example());
        return entry;
    }
    entry.label.reached = true;
    entry.label.distance = *distance;
    if (slash == std::string_view::npos)
        return entry;
    const std::string_view fromText = trimmed(cell.substr(slash + 1));
    if (fromText.empty()) {
        entry.error = Format(
            Translate("PracticeEntry", "После «/» нужен номер узла, откуда пришла метка: «%1»"),
            sampleLabel(distanceText));
        return entry;
    }
    const std::optional<std::int64_t> from = readInteger(fromText);
    if (!from || *from < StartNode || *from > NodeCount) {
        entry.error =
            Format(Translate("PracticeEntry", "После «/» нужен номер узла от 1 до 12, а не «%1»"),
                   fromText);
        return entry;
    }
    entry.label.predecessor = static_cast<std::int32_t>(*from);
    return entry;
}

NodeEntry ReadNodeEntry(std::string_view text, const std::vector<std::int32_t>& columns,
                        const std::vector<std::int32_t>& choices)
{
    NodeEntry entry;
    const std::string_view cell = trimmed(text);
    if (cell.empty())
        return entry;
    const std::optional<std::int64_t> node = readInteger(cell);
    if (!node || std::find(columns.begin(), columns.end(), *node) == columns.end()) {
        if (choices.empty()) {
            entry.error = Format(
                Translate("PracticeEntry", "«%1» — не узел таблицы: временных меток больше нет"),
                cell);
            return entry;
        }
        std::string list = std::to_string(choices.front());
        for (std::size_t i = 1; i < choices.size(); ++i)
            list = i + 1 == choices.size()
                       ? Format(Translate("PracticeEntry", "%1 или %2"), list, choices[i])
                       : list + ", " + std::to_string(choices[i]);
        entry.error = Format(
            Translate("PracticeEntry", "«%1» — не узел таблицы: постоянным можно назвать узел %2"),
            cell, list);
        return entry;
    }
    entry.node = static_cast<std::int32_t>(*node);
    return entry;
}

} // namespace route
