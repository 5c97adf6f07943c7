#include "run_collect.h"

#include "batch_language.h"
#include "class_list.h"
#include "report_table.h"

#include "formats/attempt_file.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "route/course/attempt_totals.h"
#include "route/course/roster_variants.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <optional>

namespace report {
namespace {

constexpr int Success = 0;
constexpr int Failure = 1;

void sayError(const std::string& program, const std::string& message)
{
    std::fflush(stdout);
    const std::string line = program + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// The files a path names: a file itself, or a folder's attempt files at any depth, in the
// order of their names; a path that is neither is kept, to be said so.
QStringList filesOf(const std::vector<std::string>& paths)
{
    QStringList files;
    for (const std::string& path : paths) {
        const QString name = QFile::decodeName(path.c_str());
        if (!QFileInfo(name).isDir()) {
            files.append(name);
            continue;
        }
        QStringList found;
        QDirIterator it(name, {QStringLiteral("*.deyattempt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        found.sort();
        files += found;
    }
    return files;
}

// Whether an attempt's graph is the one the class list and its word give its student. The
// set's options are not in the attempt, so each kind of set is made, once, when asked.
class OwnVariants
{
public:
    OwnVariants(route::Roster roster, std::string secret)
        : roster_(std::move(roster)), secret_(std::move(secret))
    {
        for (std::size_t i = 0; i < roster_.students.size(); ++i)
            index_[roster_.students[i].id] = i;
    }

    // None for an ID the list does not have.
    std::optional<bool> own(const std::string& id, const std::vector<std::string>& lines)
    {
        const auto found = index_.find(id);
        if (found == index_.end())
            return std::nullopt;
        for (const route::Difficulty difficulty :
             {route::Difficulty::Medium, route::Difficulty::Easy, route::Difficulty::Hard}) {
            for (const bool negative : {false, true}) {
                for (const bool walkDiffers : {false, true}) {
                    const std::vector<route::Variant>& set =
                        setOf({difficulty, negative, walkDiffers});
                    if (set[found->second].lines == lines)
                        return true;
                }
            }
        }
        return false;
    }

    route::Roster::Key key() const { return roster_.key; }

private:
    const std::vector<route::Variant>& setOf(const route::VariantOptions& options)
    {
        const auto kind =
            std::make_tuple(options.difficulty, options.negative, options.walkDiffers);
        auto found = sets_.find(kind);
        if (found == sets_.end())
            found = sets_.emplace(kind, route::RosterVariants(roster_, secret_, options)).first;
        return found->second;
    }

    route::Roster roster_;
    std::string secret_;
    std::map<std::string, std::size_t> index_;
    std::map<std::tuple<route::Difficulty, bool, bool>, std::vector<route::Variant>> sets_;
};

QString yesNo(bool yes)
{
    return yes ? QCoreApplication::translate("Collect", "да")
               : QCoreApplication::translate("Collect", "нет");
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Moodle's grade import maps a column to its users' «ID number» or «Email address».
QString idColumn(const std::vector<route::AttemptSummary>& attempts,
                 const std::optional<route::Roster::Key>& key)
{
    bool emails = key ? *key == route::Roster::Key::Email : false;
    if (!key) {
        emails = true;
        for (const route::AttemptSummary& attempt : attempts) {
            if (attempt.read && attempt.id.find('@') == std::string::npos)
                emails = false;
        }
    }
    return emails ? QStringLiteral("Email address") : QStringLiteral("ID number");
}

QByteArray gradeTable(const std::vector<route::GradeRow>& rows, const QString& idHeader,
                      bool withList, TableFormat format)
{
    QByteArray table =
        format == TableFormat::Semicolons ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    table += tableLine({QCoreApplication::translate("Collect", "ученик"), idHeader,
                        QCoreApplication::translate("Collect", "оценка"),
                        QCoreApplication::translate("Collect", "верно с первой попытки"),
                        QCoreApplication::translate("Collect", "шагов"),
                        QCoreApplication::translate("Collect", "попыток"),
                        QCoreApplication::translate("Collect", "подсказок"),
                        QCoreApplication::translate("Collect", "решение показано"),
                        QCoreApplication::translate("Collect", "закончена"),
                        QCoreApplication::translate("Collect", "время"),
                        QCoreApplication::translate("Collect", "свой вариант"),
                        QCoreApplication::translate("Collect", "файлов попыток"),
                        QCoreApplication::translate("Collect", "файл"),
                        QCoreApplication::translate("Collect", "примечание")},
                       format);
    for (const route::GradeRow& row : rows) {
        const route::AttemptSummary& a = row.best;
        QString own;
        if (a.read && withList)
            own = !a.listed ? QCoreApplication::translate("Collect", "нет в списке")
                            : yesNo(a.ownVariant.value_or(false));
        const QStringList cells =
            a.read ? QStringList{text(a.name),
                                 text(a.id),
                                 QString::number(route::AttemptGrade(a)),
                                 QString::number(a.rightFirstTry),
                                 QString::number(a.steps),
                                 QString::number(a.tries),
                                 QString::number(a.hints),
                                 yesNo(a.solutionShown),
                                 yesNo(a.finished),
                                 text(route::DurationText(a.seconds)),
                                 own,
                                 QString::number(row.attempts),
                                 text(a.file),
                                 a.solutionShown ? QCoreApplication::translate(
                                                       "Collect", "решение показано: без оценки")
                                                 : QString()}
                   : QStringList{text(a.name), text(a.id), QString(),    QString(),      QString(),
                                 QString(),    QString(),  QString(),    QString(),      QString(),
                                 QString(),    QString(),  text(a.file), text(a.problem)};
        table += tableLine(cells, format);
    }
    return table;
}

} // namespace

int runCollect(int& argc, char** argv, const std::string& program, const Invocation& invocation)
{
    const QCoreApplication application(argc, argv);
    SpeakLanguageOf(invocation);
    std::optional<OwnVariants> ownVariants;
    if (!invocation.generate.roster.empty()) {
        try {
            ownVariants.emplace(readClassList(invocation.generate.roster),
                                invocation.generate.secret);
        } catch (const std::runtime_error& error) {
            sayError(program, error.what());
            return Failure;
        }
    }

    std::vector<route::AttemptSummary> attempts;
    bool allRead = true;
    for (const QString& file : filesOf(invocation.files)) {
        route::AttemptSummary attempt = ReadAttemptSummary(file);
        if (attempt.read && ownVariants) {
            attempt.ownVariant = ownVariants->own(attempt.id, attempt.lines);
            attempt.listed = attempt.ownVariant.has_value();
        }
        allRead = allRead && attempt.read;
        if (!attempt.read)
            sayError(program, attempt.file + ": " + attempt.problem);
        attempts.push_back(std::move(attempt));
    }

    const std::optional<route::Roster::Key> key =
        ownVariants ? std::optional<route::Roster::Key>(ownVariants->key()) : std::nullopt;
    const QByteArray table =
        gradeTable(route::TotalAttempts(attempts), idColumn(attempts, key), ownVariants.has_value(),
                   invocation.csv ? TableFormat::Semicolons : TableFormat::Tabs);
    if (invocation.collectOut.empty()) {
        std::fwrite(table.constData(), 1, static_cast<std::size_t>(table.size()), stdout);
        if (std::fflush(stdout) != 0)
            return Failure;
    } else {
        try {
            platform::saveFile(QFile::decodeName(invocation.collectOut.c_str()), table);
        } catch (const platform::FileError& error) {
            sayError(program,
                     platform::errorBoxText(QString::fromUtf8(error.what())).toStdString());
            return Failure;
        }
    }
    return allRead ? Success : Failure;
}

} // namespace report
