#include "layout_process.h"

#include "kept_layout.h"
#include "picture_geometry.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// Far more than the answer for 25 edges; more is garbage, not a layout.
constexpr qint64 MaxAnswerBytes = 4 * 1024 * 1024;
// How often a wait looks whether its task has been overtaken.
constexpr int PollMs = 20;

// One `dot` process laying out several arrangements one after another: its start-up, most
// of the time a layout takes, is paid once. Two such processes run side by side.
struct Job
{
    std::vector<Arrangement> arrangements;
    std::unique_ptr<QProcess> process;
    QByteArray answer;
    QString failure;
};

// Waits for the job's process, reading its answer as it comes; an empty failure when it
// answered in time.
void finish(Job& job, const QDeadlineTimer& deadline, const std::function<bool()>& overtaken)
{
    QProcess& process = *job.process;
    while (process.state() != QProcess::NotRunning) {
        if (overtaken() || deadline.hasExpired()) {
            process.kill();
            process.waitForFinished(-1);
            job.failure =
                overtaken()
                    ? QStringLiteral("отменено")
                    : QStringLiteral("dot не ответил за %1 с").arg(LayoutProcess::TimeoutMs / 1000);
            return;
        }
        process.waitForFinished(PollMs);
        job.answer += process.readAllStandardOutput();
        if (job.answer.size() > MaxAnswerBytes) {
            process.kill();
            process.waitForFinished(-1);
            job.failure = QStringLiteral("dot дал слишком длинный ответ");
            return;
        }
    }
    job.answer += process.readAllStandardOutput();
    if (process.error() == QProcess::FailedToStart)
        job.failure = QStringLiteral("dot не запустился");
    else if (process.exitStatus() == QProcess::CrashExit)
        job.failure = QStringLiteral("dot завершился аварийно");
    else if (process.exitCode() != 0)
        job.failure = QStringLiteral("dot завершился с кодом %1").arg(process.exitCode());
}

// The answers for the graphs in order, each a JSON document ending on a line of its own
// with "}". Whatever came before a crash is still a good answer.
std::vector<QByteArray> documents(const QByteArray& answer)
{
    std::vector<QByteArray> found;
    qsizetype begin = 0;
    while (begin < answer.size()) {
        const qsizetype end = answer.indexOf("\n}\n", begin);
        if (end < 0)
            break;
        found.push_back(answer.mid(begin, end + 3 - begin));
        begin = end + 3;
    }
    return found;
}

} // namespace

LayoutProcess::LayoutProcess(QObject* parent)
    : QObject(parent), generation_(std::make_shared<std::atomic<quint64>>(0))
{
    pool_.setMaxThreadCount(2);
}

LayoutProcess::~LayoutProcess()
{
    // A task still running sees itself overtaken and ends its processes within a poll.
    ++*generation_;
    pool_.waitForDone();
}

void LayoutProcess::start(const LayoutTask& task)
{
    const quint64 mine = ++*generation_;
    const auto generation = generation_;
    pool_.start([this, task, generation, mine] {
        LayoutOutcome outcome = layOut(task, generation.get(), mine);
        // Queued to the window's thread, where `this` lives; the destructor waits for
        // this task, so `this` is still there to queue to.
        QMetaObject::invokeMethod(
            this,
            [this, outcome, generation, mine] {
                if (*generation == mine)
                    emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
}

namespace {

using Overtaken = std::function<bool()>;

Job startJob(const QString& dot, std::vector<Arrangement> arrangements, const QByteArray& source)
{
    Job job;
    job.arrangements = std::move(arrangements);
    job.process = std::make_unique<QProcess>();
    job.process->setProgram(dot);
    job.process->setArguments({QStringLiteral("-Tjson0")});
    job.process->setStandardErrorFile(QProcess::nullDevice());
    job.process->start();
    // Written out now: with no event loop on this thread a process's input would
    // otherwise wait until that process is waited for, one after another.
    job.process->write(source);
    job.process->waitForBytesWritten(PollMs);
    job.process->closeWriteChannel();
    return job;
}

// Every arrangement at once, and the one that reads best.
LayoutOutcome layOutAfresh(const LayoutTask& task, const QString& dot, const Overtaken& overtaken,
                           const QDeadlineTimer& deadline)
{
    LayoutOutcome outcome;
    outcome.request = task.request;
    std::vector<std::vector<Arrangement>> shares(2);
    for (std::size_t i = 0; i < std::size(Arrangements); ++i)
        shares[i % shares.size()].push_back(Arrangements[i]);
    std::vector<Job> jobs;
    for (const auto& share : shares) {
        QByteArray source;
        for (const Arrangement arrangement : share)
            source += DotSource(task.request, arrangement);
        jobs.push_back(startJob(dot, share, source));
    }
    for (Job& job : jobs)
        finish(job, deadline, overtaken);
    if (overtaken())
        return outcome;

    std::vector<std::pair<Arrangement, GraphLayout>> laidOut;
    for (Job& job : jobs) {
        const std::vector<QByteArray> answers = documents(job.answer);
        for (std::size_t i = 0; i < job.arrangements.size(); ++i) {
            QString failure = job.failure;
            if (i < answers.size()) {
                try {
                    GraphLayout layout = ReadDotJson(answers[i], task.request);
                    layout.arrangement = ArrangementName(job.arrangements[i]);
                    laidOut.emplace_back(job.arrangements[i], std::move(layout));
                    continue;
                } catch (const std::runtime_error&) {
                    failure = QStringLiteral("dot дал непонятный ответ");
                }
            } else if (failure.isEmpty()) {
                failure = QStringLiteral("dot дал непонятный ответ");
            }
            if (!outcome.failures.contains(failure))
                outcome.failures << failure;
        }
    }
    // In the order of preference, whichever process gave them.
    std::sort(laidOut.begin(), laidOut.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [arrangement, layout] : laidOut)
        outcome.layouts.push_back(std::move(layout));
    if (outcome.layouts.empty())
        return outcome;
    // Our own circle competes too: on some dense graphs it reads best.
    outcome.layouts.push_back(PlaceWithoutGraphviz(task.request));
    // Placed here, off the window's thread: the window paints from it at once.
    outcome.chosen = ChooseLayout(outcome.layouts, task.labels, task.lineWidths, task.frame,
                                  task.font, &outcome.placed);
    return outcome;
}

// The graph laid out round the kept places (or only those the user chose), in the view
// that reads better; nothing when Graphviz gave no layout.
std::optional<LayoutOutcome> layOutAround(const LayoutTask& task, const QString& dot,
                                          bool userPlacedOnly, const Overtaken& overtaken,
                                          const QDeadlineTimer& deadline)
{
    Job job = startJob(dot, {}, KeptDotSource(task.request, userPlacedOnly));
    finish(job, deadline, overtaken);
    if (!job.failure.isEmpty())
        return std::nullopt;
    LayoutOutcome outcome;
    outcome.request = task.request;
    try {
        const GraphLayout layout = ReadKeptLayout(job.answer, task.request, userPlacedOnly);
        outcome.layouts.push_back(KeptView(layout, task.request.keptBounds, task.labels,
                                           task.lineWidths, task.frame, task.font, outcome.placed));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return outcome;
}

} // namespace

LayoutOutcome LayoutProcess::layOut(const LayoutTask& task, const std::atomic<quint64>* generation,
                                    quint64 mine)
{
    const Overtaken overtaken = [generation, mine] { return generation && *generation != mine; };
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty()) {
        LayoutOutcome outcome;
        outcome.request = task.request;
        outcome.failures << QStringLiteral("программа dot не найдена");
        return outcome;
    }
    // One deadline for every process of the task: a Graphviz that hangs costs the same
    // wait however many layouts were tried.
    const QDeadlineTimer deadline(TimeoutMs);
    const auto& kept = task.request.kept;
    if (kept.empty())
        return layOutAfresh(task, dot, overtaken, deadline);

    // The places the reader knows first: only where they read worse than a fresh
    // arrangement are the nodes moved, and then the ones the user placed still stay.
    std::optional<LayoutOutcome> around = layOutAround(task, dot, false, overtaken, deadline);
    if (overtaken())
        return {};
    const Reading keptReading = around ? ReadingOf(around->placed, task.font) : Reading{};
    if (around && keptReading.readableTheWalksWay())
        return *around;
    LayoutOutcome fresh = layOutAfresh(task, dot, overtaken, deadline);
    if (overtaken())
        return fresh;
    if (around && (!fresh.laidOut() || KeepPlaces(keptReading, ReadingOf(fresh.placed, task.font))))
        return *around;
    const bool userPlaced = std::any_of(kept.begin(), kept.end(),
                                        [](const KeptPlace& place) { return place.placedByUser; });
    if (userPlaced && fresh.laidOut()) {
        if (std::optional<LayoutOutcome> chosen =
                layOutAround(task, dot, true, overtaken, deadline))
            return *chosen;
    }
    return fresh;
}
