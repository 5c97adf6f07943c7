#include "route_text.h"

#include <algorithm>
#include <string_view>

// How repeats are found, greedily and from the left: at each node, every block of 1 to
// MaxBlock nodes starting there is counted as often as it follows itself without a gap,
// and the block that saves the most characters when written "(block)×count" wins (the
// shorter block on a tie). When none saves any, the node is written as it is and the scan
// moves one node on; otherwise it moves past all the copies. The last node stays out of
// every block, so that the text ends on the node the walk ended on. Deterministic, and
// linear in the length of the walk: a bounce between two nodes a thousand times over
// becomes one block, a climb round eleven nodes one block of eleven.
namespace route {
namespace {

constexpr std::size_t MaxBlock = 16;
const std::string_view Ellipsis = "…";

std::size_t characters(std::string_view text)
{
    // UTF-8 continuation bytes do not start a character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

template <typename Node>
std::string plain(const std::vector<Node>& nodes, std::size_t first, std::size_t count,
                  std::string_view separator)
{
    std::string text;
    for (std::size_t i = first; i < first + count; ++i) {
        if (i > first)
            text += separator;
        text += std::to_string(static_cast<int>(nodes[i]));
    }
    return text;
}

template <typename Node>
std::size_t copiesAt(const std::vector<Node>& nodes, std::size_t first, std::size_t block,
                     std::size_t end)
{
    std::size_t copies = 1;
    while (first + (copies + 1) * block <= end &&
           std::equal(nodes.begin() + first, nodes.begin() + first + block,
                      nodes.begin() + first + copies * block))
        ++copies;
    return copies;
}

template <typename Node>
std::vector<std::string> tokens(const std::vector<Node>& nodes, std::string_view separator)
{
    std::vector<std::string> out;
    if (nodes.empty())
        return out;
    const std::size_t end = nodes.size() - 1;
    std::size_t i = 0;
    while (i < end) {
        std::size_t bestBlock = 0, bestCopies = 1, bestSaving = 0;
        std::string bestText;
        for (std::size_t block = 1; block <= MaxBlock && i + 2 * block <= end; ++block) {
            const std::size_t copies = copiesAt(nodes, i, block, end);
            if (copies < 2)
                continue;
            const std::string once = plain(nodes, i, block, separator);
            const std::size_t written = characters(once) + characters(std::to_string(copies)) +
                                        (block > 1 ? 3 : 1); // "(" ")" "×", or "×" alone
            const std::size_t spelt =
                copies * characters(once) + (copies - 1) * characters(separator);
            if (spelt > written && spelt - written > bestSaving) {
                bestSaving = spelt - written;
                bestBlock = block;
                bestCopies = copies;
                bestText = block > 1 ? "(" + once + ")" : once;
            }
        }
        if (bestBlock == 0) {
            out.push_back(std::to_string(static_cast<int>(nodes[i])));
            ++i;
        } else {
            out.push_back(bestText + "×" + std::to_string(bestCopies));
            i += bestBlock * bestCopies;
        }
    }
    out.push_back(std::to_string(static_cast<int>(nodes[end])));
    return out;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

// Keeps whole parts from both ends, the first part and the last always, taking one more
// from the front, then one from the back, for as long as the text stays within the limit.
std::string cut(const std::vector<std::string>& parts, std::string_view separator,
                std::size_t maxChars, const std::string& firstNode)
{
    std::vector<std::string> front{parts.front()}, back{parts.back()};
    const auto text = [&] {
        std::vector<std::string> all = front;
        all.emplace_back(Ellipsis);
        all.insert(all.end(), back.rbegin(), back.rend());
        return join(all, separator);
    };
    if (characters(text()) > maxChars) {
        // The first part is itself a long block: its first node stands for it.
        front = {firstNode};
        return text();
    }
    std::size_t nextFront = 1, nextBack = parts.size() - 2;
    bool fromFront = true;
    while (nextFront <= nextBack) {
        if (fromFront)
            front.push_back(parts[nextFront]);
        else
            back.push_back(parts[nextBack]);
        if (characters(text()) > maxChars) {
            (fromFront ? front : back).pop_back();
            break;
        }
        fromFront ? ++nextFront : --nextBack;
        fromFront = !fromFront;
    }
    return text();
}

template <typename Node>
std::string text(const std::vector<Node>& nodes, std::size_t maxChars, std::string_view separator)
{
    const std::vector<std::string> parts = tokens(nodes, separator);
    const std::string whole = join(parts, separator);
    if (parts.size() < 2 || characters(whole) <= maxChars)
        return whole;
    return cut(parts, separator, maxChars, std::to_string(static_cast<int>(nodes.front())));
}

} // namespace

std::string RouteText(const std::vector<std::uint8_t>& nodes, std::size_t maxChars)
{
    return text(nodes, maxChars, " ");
}

std::string CycleText(const std::vector<std::int32_t>& nodes, std::size_t maxChars)
{
    return text(nodes, maxChars, " → ");
}

} // namespace route
