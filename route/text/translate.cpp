#include "translate.h"

#include <atomic>

namespace route {
namespace {

std::atomic<Translator> installed{nullptr};

void replaceCount(std::string& text, int n)
{
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        at += number.size();
    }
}

} // namespace

void SetTranslator(Translator translator)
{
    installed.store(translator);
}

std::string RussianPlural(const std::string& forms, int n)
{
    const int last = n % 10;
    const int lastTwo = n % 100;
    const int form = last == 1 && lastTwo != 11                                  ? 0
                     : last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14) ? 1
                                                                                   : 2;
    std::size_t begin = 0;
    for (int k = 0; k < form; ++k) {
        const std::size_t bar = forms.find('|', begin);
        if (bar == std::string::npos)
            break;
        begin = bar + 1;
    }
    const std::size_t end = forms.find('|', begin);
    std::string text = forms.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    replaceCount(text, n);
    return text;
}

std::string Translate(const char* context, const char* source, const char* disambiguation, int n)
{
    if (const Translator translator = installed.load()) {
        std::string translated;
        if (translator(context, source, disambiguation, n, translated)) {
            if (n >= 0)
                replaceCount(translated, n);
            return translated;
        }
    }
    return n >= 0 ? RussianPlural(source, n) : std::string(source);
}

} // namespace route
