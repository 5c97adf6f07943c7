#include "text_format.h"

namespace route {

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    std::string text;
    text.reserve(pattern.size() + 16 * args.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '%' && at + 1 < pattern.size()) {
            const int k = pattern[at + 1] - '0';
            if (k >= 1 && k <= 9 && static_cast<std::size_t>(k) <= args.size()) {
                text += (args.begin() + (k - 1))->text();
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace route
