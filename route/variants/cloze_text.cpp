#include "cloze_text.h"

#include <stdexcept>

namespace route {
namespace {

std::string escaped(const std::string& text, bool inField)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '{':
            out += "&#123;";
            break;
        case '}':
            out += "&#125;";
            break;
        case '#':
        case '~':
        case ':':
        case '/':
        case '\\':
            if (inField)
                out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
            else
                out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string field(int weight, const char* type, const std::string& alternatives)
{
    if (weight < 1)
        throw std::invalid_argument("a Cloze field needs a weight of at least 1");
    return "{" + std::to_string(weight) + ":" + type + ":" + alternatives + "}";
}

} // namespace

std::string ClozeHtmlText(const std::string& text)
{
    return escaped(text, false);
}

std::string ClozeAnswerText(const std::string& text)
{
    return escaped(text, true);
}

std::string ClozeShortAnswer(int weight, const std::vector<std::string>& answers)
{
    std::string alternatives;
    for (const std::string& answer : answers)
        alternatives += (alternatives.empty() ? "=" : "~=") + ClozeAnswerText(answer);
    return field(weight, "SHORTANSWER", alternatives);
}

std::string ClozeNumerical(int weight, std::int64_t value)
{
    return field(weight, "NUMERICAL", "=" + std::to_string(value) + ":0");
}

std::string ClozeMultiChoice(int weight, const std::vector<std::string>& choices, std::size_t right)
{
    if (right >= choices.size())
        throw std::invalid_argument("the right choice is none of the choices");
    std::string alternatives;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            alternatives += "~";
        alternatives += (i == right ? "=" : "") + ClozeAnswerText(choices[i]);
    }
    return field(weight, "MULTICHOICE", alternatives);
}

} // namespace route
