#include "attempt_desk.h"

#include "formats/attempt_file.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "route/core/edge_list.h"
#include "route/course/practice_attempt.h"
#include "route/practice/practice_step.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace {

const QString NameKey = QStringLiteral("attempt/studentName");
const QString IdKey = QStringLiteral("attempt/studentId");
const QString Extension = QStringLiteral("deyattempt");

// The list without the empty lines the box's 25 leave after it.
std::vector<std::string> written(std::vector<std::string> lines)
{
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string timeText(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
}

} // namespace

AttemptDesk::AttemptDesk(QWidget* owner)
    : QObject(owner), owner_(owner), dialog_(new platform::SaveDialog(owner))
{
    dialog_->setParent(this);
    const QSettings settings;
    name_ = settings.value(NameKey).toString();
    id_ = settings.value(IdKey).toString();
}

void AttemptDesk::begin(const std::shared_ptr<route::PracticeSession>& attempt,
                        const QDateTime& started)
{
    started_.erase(std::remove_if(started_.begin(), started_.end(),
                                  [](const auto& kept) { return kept.first.expired(); }),
                   started_.end());
    started_.emplace_back(attempt, started);
}

void AttemptDesk::noteVariant(std::vector<std::string> lines, std::uint64_t seed)
{
    variantLines_ = written(std::move(lines));
    variantSeed_ = seed;
}

QDateTime AttemptDesk::startOf(const std::shared_ptr<route::PracticeSession>& attempt) const
{
    for (const auto& [kept, time] : started_) {
        if (kept.lock() == attempt)
            return time;
    }
    return QDateTime::currentDateTimeUtc();
}

bool AttemptDesk::knowStudent()
{
    if (!name_.isEmpty())
        return true;
    const std::optional<platform::StudentAnswer> answer =
        platform::Application::instance().prompter().askStudent({owner_, name_, id_});
    if (!answer || answer->name.isEmpty())
        return false;
    name_ = answer->name;
    id_ = answer->id;
    QSettings settings;
    settings.setValue(NameKey, name_);
    settings.setValue(IdKey, id_);
    return true;
}

void AttemptDesk::save(const std::shared_ptr<route::PracticeSession>& attempt,
                       const std::vector<std::string>& lines)
{
    if (!knowStudent())
        return;
    const QString offered = AttemptFileName(name_.toStdString());
    const QString last = dialog_->fileName();
    dialog_->setFileName(last.isEmpty() ? offered : QFileInfo(last).dir().filePath(offered));
    // Named as the dialog opens, in the language of the moment.
    dialog_->setFilter(
        QCoreApplication::translate("AttemptDesk", "Попытка «Проверь себя» *.deyattempt") +
        QStringLiteral("|*.deyattempt"));
    if (!dialog_->execute())
        return;
    QString path = dialog_->fileName();
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + Extension;
    route::AttemptHeading heading;
    heading.program = "deyroute " DEYROUTE_VERSION;
    heading.studentName = name_.toStdString();
    heading.studentId = id_.toStdString();
    heading.lines = written(lines);
    if (variantSeed_ && variantLines_ == heading.lines)
        heading.seed = variantSeed_;
    heading.started = timeText(startOf(attempt));
    heading.saved = timeText(QDateTime::currentDateTimeUtc());
    platform::saveFile(path, AttemptFileBytes(route::RecordOfPractice(*attempt, heading)));
}

AttemptDesk::Opened AttemptDesk::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::FileError(QStringLiteral("Cannot open file \"%1\". %2")
                                      .arg(QFileInfo(path).absoluteFilePath(), file.errorString())
                                      .toStdString());
    const AttemptFileContent content = ReadAttemptBytes(file.read(16 * 1024 * 1024));
    const QString name = QFileInfo(path).fileName();
    if (!content.record)
        throw std::runtime_error(name.toStdString() + ": " + content.problem);
    const route::AttemptRecord& record = *content.record;
    const route::AttemptSummary summary = route::SummaryOf(record, name.toStdString());
    if (!summary.read)
        throw std::runtime_error(name.toStdString() + ": " + summary.problem);
    Opened opened;
    opened.lines = record.lines;
    // Throws std::invalid_argument, in the user's words, for rows that are not this graph's.
    opened.attempt = std::make_shared<route::PracticeSession>(
        route::MakePractice(route::ReadEdgeList(record.lines)), route::PracticeOfRecord(record));
    opened.started = QDateTime::fromString(QString::fromStdString(record.started), Qt::ISODate);
    if (!opened.started.isValid())
        opened.started = QDateTime::currentDateTimeUtc();
    opened.seed = record.seed;
    return opened;
}

bool AttemptDesk::isAttemptFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(Extension, Qt::CaseInsensitive) == 0;
}
