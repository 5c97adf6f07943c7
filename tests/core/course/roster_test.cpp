// Class lists as spreadsheets and learning platforms write them, and the lists refused with
// the line that is wrong.
#include "route/course/file_stem.h"
#include "route/course/roster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using route::ReadRoster;
using route::Roster;
using route::RosterError;

struct Read
{
    const char* name;
    std::string text;
    Roster::Key key;
    // name|id per student
    std::vector<std::string> students;
};

std::vector<std::string> summary(const Roster& roster)
{
    std::vector<std::string> out;
    for (const route::Student& s : roster.students)
        out.push_back(s.name + "|" + s.id);
    return out;
}

class RosterReadTest : public testing::TestWithParam<Read>
{
};

TEST_P(RosterReadTest, GivesTheStudents)
{
    const Roster roster = ReadRoster(GetParam().text);
    EXPECT_EQ(roster.key, GetParam().key);
    EXPECT_EQ(summary(roster), GetParam().students);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RosterReadTest,
    testing::Values(
        Read{"full_name_and_id_by_semicolons",
             "ФИО;ID\nИванов Иван;1001\nПетрова Анна;1002\n",
             Roster::Key::Id,
             {"Иванов Иван|1001", "Петрова Анна|1002"}},
        Read{"moodle_export_by_commas_with_a_bom",
             "\xEF\xBB\xBF\"Имя\",\"Фамилия\",\"Идентификационный номер\",\"Адрес электронной "
             "почты\"\r\n\"Иван\",\"Иванов\",\"s-17\",\"Ivanov@School.ru\"\r\n",
             Roster::Key::Id,
             {"Иванов Иван|s-17"}},
        Read{"email_only_lower_cased",
             "Фамилия;Имя;Email\nИванов;Иван;IVANOV@school.ru\n",
             Roster::Key::Email,
             {"Иванов Иван|ivanov@school.ru"}},
        Read{"headers_in_any_case_and_order",
             "id;прочее;фио\n7;x;Сидоров   Пётр\n",
             Roster::Key::Id,
             {"Сидоров Пётр|7"}},
        Read{"patronymic_after_the_name",
             "Фамилия;Имя;Отчество;ID\nИванов;Иван;Иванович;1\n",
             Roster::Key::Id,
             {"Иванов Иван Иванович|1"}},
        Read{"quoted_cell_with_the_separator",
             "ФИО,ID\n\"Иванов, Иван\",1\n",
             Roster::Key::Id,
             {"Иванов, Иван|1"}},
        Read{"blank_lines_skipped",
             "\n\nФИО;ID\n\nИванов Иван;1\n   \nПетров Пётр;2\n",
             Roster::Key::Id,
             {"Иванов Иван|1", "Петров Пётр|2"}},
        Read{"english_headers",
             "Full name,ID number\nIvan Ivanov,77\n",
             Roster::Key::Id,
             {"Ivan Ivanov|77"}}),
    [](const testing::TestParamInfo<Read>& info) { return std::string(info.param.name); });

struct Refusal
{
    const char* name;
    std::string text;
    const char* message;
};

class RosterRefusalTest : public testing::TestWithParam<Refusal>
{
};

TEST_P(RosterRefusalTest, NamesTheLine)
{
    try {
        ReadRoster(GetParam().text);
        FAIL() << "read";
    } catch (const RosterError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadLists, RosterRefusalTest,
    testing::Values(
        Refusal{"empty", "", "список класса пуст: в нём нет ни заголовка, ни учеников"},
        Refusal{"only_blank_lines_and_a_bom", "\xEF\xBB\xBF\n \n",
                "список класса пуст: в нём нет ни заголовка, ни учеников"},
        Refusal{"header_only", "\nФИО;ID\n",
                "в списке класса нет ни одного ученика, только заголовок (строка 2)"},
        Refusal{"no_id_column", "ФИО;Группа\nИванов Иван;9А\n",
                "строка 1: в заголовке нет столбца «ID» или «Email», по которому различать "
                "учеников"},
        Refusal{"no_name_column", "ID;Группа\n1;9А\n",
                "строка 1: в заголовке нет столбца с именем ученика: нужен «ФИО» или «Фамилия» и "
                "«Имя»"},
        Refusal{"surname_without_first_name", "Фамилия;ID\nИванов;1\n",
                "строка 1: в заголовке нет столбца с именем ученика: нужен «ФИО» или «Фамилия» и "
                "«Имя»"},
        Refusal{"duplicate_id", "ФИО;ID\nИванов Иван;1\nПетров Пётр;2\n\nСидоров Сидор;1\n",
                "строка 5: ID «1» уже есть в строке 2"},
        Refusal{"duplicate_email_in_another_case",
                "ФИО;Email\nИванов Иван;a@b.ru\nИванова Инна;A@B.RU\n",
                "строка 3: e-mail «a@b.ru» уже есть в строке 2"},
        Refusal{"missing_id", "ФИО;ID\nИванов Иван;1\nПетров Пётр;\n",
                "строка 3: нет ID у ученика «Петров Пётр»"},
        Refusal{"short_row", "ФИО;ID\nИванов Иван\n", "строка 2: нет ID у ученика «Иванов Иван»"},
        Refusal{"missing_name", "ФИО;ID\n;5\n", "строка 2: нет имени ученика"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(FileStemTest, TransliteratesAsPassportsDo)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Иванов Иван", "ivanov-ivan"},
        {"Щукина-Эль Юлия", "shchukina-el-iuliia"},
        {"Хрущёв Цезарь", "khrushchev-tsezar"},
        {"Подъячев Игорь Йосифович", "podieiachev-igor-iosifovich"},
        {"  Ёлкин   Ян  ", "elkin-ian"},
        {"O'Brien Анна", "o-brien-anna"},
        {"Ivan Petrov 2", "ivan-petrov-2"},
        {"«»!!", "student"},
    };
    for (const auto& [name, stem] : cases)
        EXPECT_EQ(route::FileStem(name), stem) << name;
}

TEST(FileStemTest, NamesakesAndTakenNamesGetANumber)
{
    EXPECT_EQ(
        route::UniqueFileStems({"Иванов Иван", "Петров Пётр", "Иванов  Иван", "Иванов-Иван", "Key"},
                               {"key", "sheets", "quiz"}),
        (std::vector<std::string>{"ivanov-ivan", "petrov-petr", "ivanov-ivan-2", "ivanov-ivan-3",
                                  "key-2"}));
}

} // namespace
