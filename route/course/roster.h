#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace route {

// A class list as a spreadsheet or a learning platform exports it.
struct Student
{
    std::string name;  // «Иванов Иван», surname first
    std::string id;    // the ID, or the e-mail where the list has no ID column
    std::string email; // when the list has an e-mail column; lower case
    int line = 0;      // in the file, from 1
};

struct Roster
{
    // The column a gradebook maps its grades by: Moodle's «ID number» where the list has
    // IDs, its «Email address» where it has only e-mails.
    enum class Key { Id, Email };
    Key key = Key::Id;
    std::vector<Student> students; // in the list's order
};

// A list that names no student, or no student plainly: the message names the line.
class RosterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads a list in UTF-8 (with or without a byte-order mark): a header, then a student a
// line. The header names the columns, in any order and case: the name as one «ФИО» column
// or as «Фамилия» and «Имя» apart (an «Отчество» added after them), as Moodle exports
// them; «ID» (also «ИД», «Идентификационный номер», «ID number») and/or «Email» (also
// «E-mail», «Адрес электронной почты»); other columns are left alone. Cells are parted by
// `;` or `,`, whichever the header uses, or tabs, and may be quoted as in CSV. Blank
// lines are skipped. Throws RosterError for a list with no student, no name or ID
// column, a student without a name or ID, or an ID given twice (e-mails compared
// without regard to case).
Roster ReadRoster(std::string_view text);

} // namespace route
