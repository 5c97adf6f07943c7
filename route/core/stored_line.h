#pragma once

#include <array>
#include <string>
#include <string_view>

namespace route {

// One edge line as the reader sees it: its first 8 characters, addressed by position
// from 1. A character is one Unicode code point of the UTF-8 text (one byte in the 8-bit
// code page the format comes from); a byte that is not valid UTF-8 counts as a character
// of its own. Every position past the stored characters reads as NUL.
class StoredLine
{
public:
    static constexpr int Length = 8;
    // The weight rule looks two places past an "=", so up to position 10 can be asked for.
    static constexpr int LastReadable = Length + 2;

    StoredLine() = default; // an empty line
    explicit StoredLine(std::string_view line);

    bool holds(int position, char c) const
    {
        return chars_[position].size() == 1 && chars_[position][0] == c;
    }
    // The characters from `first` on, `count` of them, up to the first NUL among them.
    std::string field(int first, int count) const;
    // The line had more than 8 characters, which were dropped.
    bool cut() const { return cut_; }
    // How many characters the line has within the first 8.
    int length() const
    {
        int n = 0;
        while (n < Length && !chars_[n + 1].empty())
            ++n;
        return n;
    }

private:
    static bool isNul(std::string_view c) { return c.empty() || c == std::string_view("\0", 1); }

    // Index 0 is unused; a position past the line is an empty view and reads as NUL.
    std::array<std::string_view, LastReadable + 1> chars_{};
    bool cut_ = false;
};

} // namespace route
