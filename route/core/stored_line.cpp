#include "stored_line.h"

namespace route {
namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length in bytes of the character that starts `text`: a well-formed UTF-8 sequence,
// or a single byte when the sequence is broken.
std::size_t characterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2;
    else if ((lead & 0xF0) == 0xE0)
        length = 3;
    else if ((lead & 0xF8) == 0xF0)
        length = 4;
    if (length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i])))
            return 1;
    }
    return length;
}

} // namespace

StoredLine::StoredLine(std::string_view line)
{
    for (int position = 1; position <= Length && !line.empty(); ++position) {
        const std::size_t length = characterLength(line);
        chars_[position] = line.substr(0, length);
        line.remove_prefix(length);
    }
    cut_ = !line.empty();
}

std::string StoredLine::field(int first, int count) const
{
    std::string text;
    for (int position = first; position < first + count; ++position) {
        if (isNul(chars_[position]))
            break;
        text += chars_[position];
    }
    return text;
}

} // namespace route
