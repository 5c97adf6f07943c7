#include "attempt_record.h"

#include "sha256.h"
#include "translate.h"

namespace route {
namespace {

// A text on one line: backslashes, line breaks and tabs escaped.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

class Canonical
{
public:
    void field(const char* name, const std::string& value)
    {
        text_ += name;
        text_ += '\t';
        text_ += escaped(value);
        text_ += '\n';
    }
    void field(const char* name, std::int64_t value) { field(name, std::to_string(value)); }
    void flag(const char* name, bool value) { field(name, value ? "1" : "0"); }
    void texts(const char* name, const std::vector<std::string>& values)
    {
        field(name, static_cast<std::int64_t>(values.size()));
        for (const std::string& value : values)
            field("-", value);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

const char* givenName(AttemptRow::Given given)
{
    switch (given) {
    case AttemptRow::Given::Hint:
        return "hint";
    case AttemptRow::Given::Solution:
        return "solution";
    case AttemptRow::Given::None:
        break;
    }
    return "none";
}

// Days since 1970-01-01 of a date of the Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// "2027-01-03T10:15:00Z" in seconds since 1970.
std::optional<std::int64_t> secondsOf(const std::string& t)
{
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
        t[16] != ':' || t[19] != 'Z')
        return std::nullopt;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t size) {
        return std::stoi(t.substr(at, size));
    };
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return daysFromCivil(number(0, 4), month, day) * 86400 + number(11, 2) * 3600 +
           number(14, 2) * 60 + number(17, 2);
}

} // namespace

std::string AttemptCheckValue(const AttemptRecord& record)
{
    Canonical c;
    c.field("deyroute attempt", record.formatVersion);
    c.field("program", record.program);
    c.field("name", record.studentName);
    c.field("id", record.studentId);
    c.texts("lines", record.lines);
    c.field("seed", record.seed ? std::to_string(*record.seed) : std::string());
    c.flag("atEnd", record.atEnd);
    c.flag("strictTies", record.strictTies);
    c.flag("graded", record.graded);
    c.flag("solutionShown", record.solutionShown);
    c.field("rows", static_cast<std::int64_t>(record.rows.size()));
    for (const AttemptRow& row : record.rows) {
        c.texts("cells", row.cells);
        c.field("given", givenName(row.given));
        c.flag("written", row.written);
        c.field("tries", static_cast<std::int64_t>(row.tries.size()));
        for (const AttemptTry& attempt : row.tries) {
            c.texts("cells", attempt.cells);
            c.flag("right", attempt.right);
            std::string wrong;
            for (const int column : attempt.wrong)
                wrong += (wrong.empty() ? "" : ",") + std::to_string(column);
            c.field("wrong", wrong);
        }
    }
    c.field("started", record.started);
    c.field("saved", record.saved);
    c.field("rightFirstTry", record.rightFirstTry);
    c.field("steps", record.steps);
    c.field("tryCount", record.tries);
    c.field("hints", record.hints);
    c.field("solutionRows", record.solutionRows);
    c.flag("finished", record.finished);
    return HexText(Sha256(c.text()));
}

std::optional<std::int64_t> AttemptSeconds(const AttemptRecord& record)
{
    const auto started = secondsOf(record.started);
    const auto saved = secondsOf(record.saved);
    if (!started || !saved || *saved < *started)
        return std::nullopt;
    return *saved - *started;
}

AttemptSummary SummaryOf(const AttemptRecord& record, const std::string& file)
{
    AttemptSummary summary;
    summary.file = file;
    summary.name = record.studentName;
    summary.id = record.studentId;
    summary.lines = record.lines;
    summary.read = record.check == AttemptCheckValue(record);
    if (!summary.read)
        summary.problem =
            Translate("AttemptRecord", "файл изменён не программой: контрольное значение не "
                                       "сходится, попытка не засчитана");
    summary.rightFirstTry = record.rightFirstTry;
    summary.steps = record.steps;
    summary.tries = record.tries;
    summary.hints = record.hints;
    summary.solutionShown = record.solutionShown;
    summary.finished = record.finished;
    summary.seconds = AttemptSeconds(record);
    return summary;
}

} // namespace route
