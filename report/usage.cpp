#include "usage.h"

namespace report {

std::string helpText(const std::string& program)
{
    return "Использование: " + program +
           " [ФАЙЛ.dey]\n"
           "  или:  " +
           program +
           " --report [--csv] [--pictures ПАПКА] [--pdf ПАПКА] ФАЙЛ…\n"
           "Без параметров открывает окно «Алгоритм Дейкстры» со списком ветвей из ФАЙЛА,\n"
           "если он указан.\n"
           "\n"
           "  -r, --report   без окна: по строке на каждый ФАЙЛ, через табуляцию: путь\n"
           "                 и стоимость, как их показала бы команда «Выполнить», итог\n"
           "                 обхода и кратчайший путь со стоимостью\n"
           "      --csv      то же в виде CSV (RFC 4180)\n"
           "      --pictures ПАПКА  и рисунок каждого ФАЙЛА с обходом и кратчайшим путём,\n"
           "                 как его сохраняет окно: ПАПКА/ИМЯ.svg (ИМЯ без «.dey»)\n"
           "      --pdf ПАПКА  и отчёт о каждом ФАЙЛЕ на листе A4: ПАПКА/ИМЯ.pdf\n"
           "      --help     показать эту справку и выйти\n"
           "      --version  показать сведения о версии и выйти\n"
           "\n"
           "Код возврата: 0, если прочитан каждый ФАЙЛ; 1, если какой-то ФАЙЛ прочитать\n"
           "не удалось или отчёт, рисунок или PDF не записан; 2 при ошибке в командной\n"
           "строке.\n"
           "\n"
           "Полное описание: man deyroute\n";
}

std::string versionText(const std::string& program)
{
    return program + " " DEYROUTE_VERSION "\n"
                     "Copyright (C) 2026 deyroute developers\n"
                     "Лицензия MIT: <https://opensource.org/licenses/MIT>.\n"
                     "Это свободное ПО: вы можете изменять и распространять его.\n"
                     "Нет НИКАКИХ ГАРАНТИЙ в пределах действующего законодательства.\n";
}

std::string usageErrorText(const std::string& program, const std::string& error)
{
    return program + ": " + error + "\n" + "По команде «" + program +
           " --help» можно получить дополнительную информацию.\n";
}

} // namespace report
