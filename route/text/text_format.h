#pragma once

// Fills a translated pattern's `%1` … `%9`, so that a sentence is one text a translator
// can reorder, never one glued from fragments.
//
//     Format(Translate("Reader", "Строка %1: %2"), line, reason)

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace route {

// One argument of Format(): a text or a whole number.
class FormatArg {
public:
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(const char* text) : text_(text) {}
    FormatArg(int number) : text_(std::to_string(number)) {}
    FormatArg(long number) : text_(std::to_string(number)) {}
    FormatArg(long long number) : text_(std::to_string(number)) {}
    FormatArg(unsigned number) : text_(std::to_string(number)) {}
    FormatArg(unsigned long number) : text_(std::to_string(number)) {}
    FormatArg(unsigned long long number) : text_(std::to_string(number)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// `pattern` with each `%k` (k = 1…9) replaced by the k-th argument, in one pass: a `%`
// inside an argument (a line the user typed) is left as it is, and so is a `%k` past the
// last argument.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatText(pattern, {FormatArg(args)...});
}

} // namespace route
