#include "file_stem.h"

#include <set>

namespace route {
namespace {

// Long enough for any name, short enough for every file system with the extension.
constexpr std::size_t MaxStem = 80;

// The Cyrillic letters by their code point, capitals and small letters alike.
const char* latinOf(char32_t c)
{
    static const char* const Small[] = {
        "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "i",    "k",  "l", "m", "n", "o",  "p",
        "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "ie", "y", "",  "e", "iu", "ia"};
    if (c >= 0x0430 && c <= 0x044F)
        return Small[c - 0x0430];
    if (c >= 0x0410 && c <= 0x042F)
        return Small[c - 0x0410];
    if (c == 0x0451 || c == 0x0401) // ё
        return "e";
    // Ukrainian and Belarusian letters a class list may hold.
    if (c == 0x0456 || c == 0x0406 || c == 0x0457 || c == 0x0407)
        return "i";
    if (c == 0x0454 || c == 0x0404)
        return "ie";
    if (c == 0x0491 || c == 0x0490)
        return "g";
    if (c == 0x045E || c == 0x040E)
        return "u";
    return nullptr;
}

// The next code point of UTF-8 `text` at `i`, moving `i` past it; a stray byte stands for
// itself.
char32_t nextCodePoint(const std::string& text, std::size_t& i)
{
    const auto byte = static_cast<unsigned char>(text[i++]);
    int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? byte & 0x07 : more == 2 ? byte & 0x0F : more == 1 ? byte & 0x1F : byte;
    while (more-- > 0 && i < text.size())
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return c;
}

} // namespace

std::string FileStem(const std::string& name)
{
    std::string stem;
    bool gap = false;
    for (std::size_t i = 0; i < name.size();) {
        const char32_t c = nextCodePoint(name, i);
        std::string letters;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            letters = std::string(1, static_cast<char>(c));
        else if (c >= 'A' && c <= 'Z')
            letters = std::string(1, static_cast<char>(c - 'A' + 'a'));
        else if (const char* latin = latinOf(c))
            letters = latin;
        else {
            gap = true;
            continue;
        }
        if (letters.empty())
            continue; // ь and the like: no letter, no gap
        if (gap && !stem.empty())
            stem += '-';
        gap = false;
        stem += letters;
    }
    if (stem.size() > MaxStem) {
        stem.resize(MaxStem);
        while (!stem.empty() && stem.back() == '-')
            stem.pop_back();
    }
    return stem.empty() ? "student" : stem;
}

std::vector<std::string> UniqueFileStems(const std::vector<std::string>& names,
                                         const std::vector<std::string>& taken)
{
    std::set<std::string> used(taken.begin(), taken.end());
    std::vector<std::string> stems;
    for (const std::string& name : names) {
        const std::string stem = FileStem(name);
        std::string unique = stem;
        for (int n = 2; used.count(unique); ++n)
            unique = stem + "-" + std::to_string(n);
        used.insert(unique);
        stems.push_back(unique);
    }
    return stems;
}

} // namespace route
