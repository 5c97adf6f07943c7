#include "route_text.h"

#include <algorithm>
#include <map>
#include <string_view>

// How repeats are found, greedily and from the left: at each part, every block of 1 to
// MaxBlock parts starting there is counted as often as it follows itself without a gap,
// and the block that saves the most characters when written "(block)×count" wins (the
// shorter block on a tie). When none saves any, the part is written as it is and the scan
// moves one part on; otherwise it moves past all the copies. The parts are the nodes at
// first; the scan then runs again over what it wrote, so that a repeat of repeats folds
// too ("((2 1 4)×7 (1 4 2)×7)×5"), until a scan folds nothing. The last node stays out of
// every block, so that the text ends on the node the walk ended on. Deterministic, and
// linear in the length of the walk: a bounce between two nodes a thousand times over
// becomes one block, a climb round eleven nodes one block of eleven.
namespace route {
namespace {

constexpr std::size_t MaxBlock = 16;
constexpr int MaxLevels = 4;
const std::string_view Ellipsis = "…";

std::size_t characters(std::string_view text)
{
    // UTF-8 continuation bytes do not start a character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The parts written so far, each by a number, so that blocks compare as numbers.
class Parts
{
public:
    int id(const std::string& text)
    {
        const auto [at, added] = ids_.emplace(text, static_cast<int>(texts_.size()));
        if (added) {
            texts_.push_back(text);
            lengths_.push_back(characters(text));
        }
        return at->second;
    }
    const std::string& text(int id) const { return texts_[static_cast<std::size_t>(id)]; }
    std::size_t length(int id) const { return lengths_[static_cast<std::size_t>(id)]; }

private:
    std::map<std::string, int> ids_;
    std::vector<std::string> texts_;
    std::vector<std::size_t> lengths_;
};

std::size_t copiesAt(const std::vector<int>& parts, std::size_t first, std::size_t block,
                     std::size_t end)
{
    std::size_t copies = 1;
    while (first + (copies + 1) * block <= end &&
           std::equal(parts.begin() + first, parts.begin() + first + block,
                      parts.begin() + first + copies * block))
        ++copies;
    return copies;
}

// One scan: every part but the last, which is kept as it is.
std::vector<int> fold(const std::vector<int>& parts, Parts& texts, std::string_view separator)
{
    std::vector<int> out;
    const std::size_t end = parts.size() - 1;
    const std::size_t gap = characters(separator);
    std::size_t i = 0;
    while (i < end) {
        std::size_t bestBlock = 0, bestCopies = 1, bestSaving = 0;
        for (std::size_t block = 1; block <= MaxBlock && i + 2 * block <= end; ++block) {
            const std::size_t copies = copiesAt(parts, i, block, end);
            if (copies < 2)
                continue;
            std::size_t once = (block - 1) * gap;
            for (std::size_t k = i; k < i + block; ++k)
                once += texts.length(parts[k]);
            const bool bare = block == 1 && texts.text(parts[i]).find(' ') == std::string::npos;
            const std::size_t written =
                once + characters(std::to_string(copies)) + (bare ? 1 : 3); // "(", ")", "×"
            const std::size_t spelt = copies * once + (copies - 1) * gap;
            if (spelt > written && spelt - written > bestSaving) {
                bestSaving = spelt - written;
                bestBlock = block;
                bestCopies = copies;
            }
        }
        if (bestBlock == 0) {
            out.push_back(parts[i]);
            ++i;
            continue;
        }
        std::string once;
        for (std::size_t k = i; k < i + bestBlock; ++k)
            once += (k > i ? std::string(separator) : std::string()) + texts.text(parts[k]);
        const bool bare = bestBlock == 1 && once.find(' ') == std::string::npos;
        out.push_back(
            texts.id((bare ? once : "(" + once + ")") + "×" + std::to_string(bestCopies)));
        i += bestBlock * bestCopies;
    }
    out.push_back(parts[end]);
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
    if (nodes.empty())
        return {};
    Parts texts;
    std::vector<int> parts;
    parts.reserve(nodes.size());
    for (const Node node : nodes)
        parts.push_back(texts.id(std::to_string(static_cast<int>(node))));
    for (int level = 0; level < MaxLevels; ++level) {
        std::vector<int> folded = fold(parts, texts, separator);
        const bool changed = folded.size() < parts.size();
        parts = std::move(folded);
        if (!changed)
            break;
    }
    std::vector<std::string> words;
    for (const int part : parts)
        words.push_back(texts.text(part));
    const std::string whole = join(words, separator);
    if (words.size() < 2 || characters(whole) <= maxChars)
        return whole;
    return cut(words, separator, maxChars, std::to_string(static_cast<int>(nodes.front())));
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
