#include "roster.h"

#include "text_format.h"
#include "translate.h"

#include <algorithm>
#include <map>
#include <optional>

namespace route {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Runs of spaces inside a name, as a spreadsheet leaves them, made single.
std::string singleSpaced(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const char d = c == '\t' ? ' ' : c;
        if (d == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += d;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::vector<std::string> cellsOf(std::string_view line, char separator)
{
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            cells.push_back(trimmed(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(trimmed(cell));
    return cells;
}

// ASCII letters lowered, «Ё» and «ё» as «е», the Cyrillic capitals of the headers lowered:
// enough to compare a header with the names below.
std::string folded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
            const auto d = static_cast<unsigned char>(text[i + 1]);
            ++i;
            if (c == 0xD0 && d == 0x81) // Ё
                out += "\xD0\xB5";
            else if (c == 0xD1 && d == 0x91) // ё
                out += "\xD0\xB5";
            else if (c == 0xD0 && d >= 0x90 && d <= 0x9F) // А–П
                out += {'\xD0', static_cast<char>(d + 0x20)};
            else if (c == 0xD0 && d >= 0xA0 && d <= 0xAF) // Р–Я
                out += {'\xD1', static_cast<char>(d - 0x20)};
            else
                out += {static_cast<char>(c), static_cast<char>(d)};
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

enum class Column { FullName, Surname, FirstName, Patronymic, Id, Email };

std::optional<Column> columnOf(const std::string& header)
{
    static const std::map<std::string, Column> names = {
        {"фио", Column::FullName},
        {"ф.и.о.", Column::FullName},
        {"ф. и. о.", Column::FullName},
        {"полное имя", Column::FullName},
        {"ученик", Column::FullName},
        {"студент", Column::FullName},
        {"full name", Column::FullName},
        {"фамилия", Column::Surname},
        {"surname", Column::Surname},
        {"last name", Column::Surname},
        {"имя", Column::FirstName},
        {"first name", Column::FirstName},
        {"отчество", Column::Patronymic},
        {"id", Column::Id},
        {"ид", Column::Id},
        {"id number", Column::Id},
        {"idnumber", Column::Id},
        {"идентификационный номер", Column::Id},
        {"email", Column::Email},
        {"e-mail", Column::Email},
        {"email address", Column::Email},
        {"адрес электронной почты", Column::Email},
        {"электронная почта", Column::Email},
        {"эл. почта", Column::Email},
    };
    const auto found = names.find(folded(singleSpaced(header)));
    if (found == names.end())
        return std::nullopt;
    return found->second;
}

char separatorOf(std::string_view header)
{
    if (header.find(';') != std::string_view::npos)
        return ';';
    if (header.find(',') != std::string_view::npos)
        return ',';
    return '\t';
}

struct Line
{
    int number;
    std::string_view text;
};

std::vector<Line> nonBlankLines(std::string_view text)
{
    std::vector<Line> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        ++number;
        const std::string_view line = text.substr(start, end - start);
        if (!trimmed(line).empty())
            lines.push_back({number, line});
        start = end + 1;
    }
    return lines;
}

} // namespace

Roster ReadRoster(std::string_view text)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    const std::vector<Line> lines = nonBlankLines(text);
    if (lines.empty())
        throw RosterError(
            Translate("Roster", "список класса пуст: в нём нет ни заголовка, ни учеников"));

    const Line& headerLine = lines.front();
    const char separator = separatorOf(headerLine.text);
    std::map<Column, std::size_t> at;
    const std::vector<std::string> header = cellsOf(headerLine.text, separator);
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (const auto column = columnOf(header[c]))
            at.emplace(*column, c); // the first of two columns of one name counts
    }
    const bool fullName = at.count(Column::FullName) > 0;
    if (!fullName && !(at.count(Column::Surname) && at.count(Column::FirstName)))
        throw RosterError(Format(Translate("Roster", "строка %1: в заголовке нет столбца с именем "
                                                     "ученика: нужен «ФИО» или «Фамилия» и «Имя»"),
                                 headerLine.number));
    if (!at.count(Column::Id) && !at.count(Column::Email))
        throw RosterError(Format(Translate("Roster", "строка %1: в заголовке нет столбца «ID» или "
                                                     "«Email», по которому различать учеников"),
                                 headerLine.number));

    Roster roster;
    roster.key = at.count(Column::Id) ? Roster::Key::Id : Roster::Key::Email;
    std::map<std::string, int> seen; // ID → its line
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = cellsOf(lines[i].text, separator);
        const auto cell = [&](Column column) {
            const auto found = at.find(column);
            return found != at.end() && found->second < cells.size()
                       ? singleSpaced(cells[found->second])
                       : std::string();
        };
        Student student;
        student.line = lines[i].number;
        student.name = fullName
                           ? cell(Column::FullName)
                           : singleSpaced(cell(Column::Surname) + " " + cell(Column::FirstName) +
                                          " " + cell(Column::Patronymic));
        student.email = folded(cell(Column::Email));
        student.id = roster.key == Roster::Key::Id ? cell(Column::Id) : student.email;
        const bool byId = roster.key == Roster::Key::Id;
        if (student.name.empty())
            throw RosterError(
                Format(Translate("Roster", "строка %1: нет имени ученика"), student.line));
        if (student.id.empty())
            throw RosterError(
                Format(byId ? Translate("Roster", "строка %1: нет ID у ученика «%2»")
                            : Translate("Roster", "строка %1: нет e-mail у ученика «%2»"),
                       student.line, student.name));
        const auto [earlier, fresh] = seen.emplace(student.id, student.line);
        if (!fresh)
            throw RosterError(
                Format(byId ? Translate("Roster", "строка %1: ID «%2» уже есть в строке %3")
                            : Translate("Roster", "строка %1: e-mail «%2» уже есть в строке %3"),
                       student.line, student.id, earlier->second));
        roster.students.push_back(student);
    }
    if (roster.students.empty())
        throw RosterError(
            Format(Translate("Roster",
                             "в списке класса нет ни одного ученика, только заголовок (строка %1)"),
                   headerLine.number));
    return roster;
}

} // namespace route
