#pragma once

#include "report_page.h"

#include <QString>

namespace route {
class PracticeSession;
}

// The student's own table from «Проверь себя», for the page a student hands in: the
// node named permanent and every label as written, each checked cell marked «✓» or «✗»
// (a wrong one bold in a frame, which greyscale keeps); a row the program filled in in
// italic on grey. Under a row its history: «2 попытки: узел 4», «подсказка», «показано».
// `tight` writes «7/1» for «7 / 1» and the nodes' headings as bare numbers, for a table
// too wide even in the smallest type.
ReportTable ReportPracticeTable(const route::PracticeSession& attempt, int fontSize, bool tight);
// Whether the row goes on the page: checked, handed in or filled in by the program.
bool OnThePage(const route::PracticeSession& attempt, int row);
// Whether the attempt has anything to show: a row checked or written.
bool PracticeBegun(const route::PracticeSession& attempt);
