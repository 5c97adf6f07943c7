#include "layout_process.h"

#include "kept_layout.h"
#include "picture_geometry.h"
#include "picture_tools.h"

#include <QDeadlineTimer>
#include <QLineF>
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

    Job() = default;
    Job(Job&&) = default;
    Job& operator=(Job&&) = default;
    // A job no longer wanted ends its process at once.
    ~Job()
    {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(-1);
        }
    }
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

// The processes laying out every arrangement, started and not yet waited for.
std::vector<Job> startAfresh(const LayoutTask& task, const QString& dot)
{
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
    return jobs;
}

// Every arrangement's answer, and the one that reads best.
LayoutOutcome finishAfresh(const LayoutTask& task, std::vector<Job>& jobs,
                           const Overtaken& overtaken, const QDeadlineTimer& deadline)
{
    LayoutOutcome outcome;
    outcome.request = task.request;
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
std::optional<LayoutOutcome> finishAround(const LayoutTask& task, Job& job, bool userPlacedOnly,
                                          const Overtaken& overtaken,
                                          const QDeadlineTimer& deadline)
{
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

// Where the springs took a new node out of the view shown before, the whole drawing would
// have to shrink or shift to show it, every node the reader knows moving on the screen; and
// where they left it on another node, a fresh arrangement would move them all. The new
// nodes pinned inside that view instead, each on the spot nearest to where the springs
// took it that leaves room round it, and the lines routed round them. Nothing where that
// breaks a rule.
std::optional<LayoutOutcome> keptInView(const LayoutTask& task, const LayoutOutcome& around,
                                        const QString& dot, const Overtaken& overtaken,
                                        const QDeadlineTimer& deadline)
{
    const QRectF view = task.request.keptBounds;
    const GraphLayout& free = around.layouts.front();
    if (!view.isValid() ||
        (free.bounds == view && ReadingOf(around.placed, task.font).readableTheWalksWay()))
        return std::nullopt;
    LayoutTask inView = task;
    const double r = task.request.nodeRadius;
    const QRectF room = view.adjusted(r, r, -r, -r);
    if (!room.isValid())
        return std::nullopt;
    const auto& kept = task.request.kept;
    // An edit brings a node or two; a list pasted over another, whose nodes would all be
    // placed so, is not worth the wait: its fresh arrangement is on its way.
    const std::size_t added = free.nodes.size() - std::min(free.nodes.size(), kept.size());
    if (added == 0 || added > 2)
        return std::nullopt;
    std::vector<QPointF> taken;
    for (const KeptPlace& place : kept)
        taken.push_back(place.centre);
    // Circles this far apart leave a font height between them at any scale shown.
    const double apart = 5 * r;
    const auto gapAt = [&](QPointF spot) {
        double gap = 1e9;
        for (const QPointF& centre : taken)
            gap = std::min(gap, QLineF(spot, centre).length());
        return gap;
    };
    for (const NodePlace& node : free.nodes) {
        const bool known = std::any_of(kept.begin(), kept.end(), [&](const KeptPlace& place) {
            return place.number == node.number;
        });
        if (known)
            continue;
        const QPointF wanted(std::clamp(node.centre.x(), room.left(), room.right()),
                             std::clamp(node.centre.y(), room.top(), room.bottom()));
        QPointF spot = wanted;
        if (gapAt(spot) < apart) {
            double best = -1e9;
            for (double x = room.left(); x <= room.right(); x += r) {
                for (double y = room.top(); y <= room.bottom(); y += r) {
                    const QPointF at(x, y);
                    const double score =
                        4 * std::min(gapAt(at), apart) - QLineF(at, wanted).length();
                    if (score > best) {
                        best = score;
                        spot = at;
                    }
                }
            }
        }
        taken.push_back(spot);
        inView.request.kept.push_back({node.number, spot, false});
    }
    Job job = startJob(dot, {}, KeptDotSource(inView.request, false));
    std::optional<LayoutOutcome> pinned = finishAround(inView, job, false, overtaken, deadline);
    if (!pinned || pinned->layouts.front().bounds != view ||
        !ReadingOf(pinned->placed, task.font).readableTheWalksWay())
        return std::nullopt;
    pinned->request = task.request;
    pinned->layouts.front().arrangement = free.arrangement;
    return pinned;
}

// Our own circle, for when Graphviz gave nothing better: whatever the timing, a layout
// that breaks a rule is shown only where nothing at hand breaks fewer.
LayoutOutcome byHand(const LayoutTask& task)
{
    LayoutOutcome outcome;
    outcome.request = task.request;
    outcome.layouts.push_back(PlaceWithoutGraphviz(task.request));
    outcome.placed =
        PlacePicture(outcome.layouts.front(), task.labels, task.lineWidths, task.frame, task.font);
    return outcome;
}

LayoutOutcome readableOr(LayoutOutcome outcome, const LayoutTask& task)
{
    if (!outcome.laidOut() || ReadabilityFaults(outcome.placed, task.font).isEmpty())
        return outcome;
    LayoutOutcome circle = byHand(task);
    if (ReadabilityFaults(circle.placed, task.font).size() <
        ReadabilityFaults(outcome.placed, task.font).size())
        return circle;
    return outcome;
}

// The chosen layout placed as the window draws it: with the notes beside the nodes, and
// below the buttons where they would cover it and it reads as well there.
void placeForWindow(LayoutOutcome& outcome, const LayoutTask& task)
{
    if (!outcome.laidOut())
        return;
    outcome.placedFor = task.frame;
    outcome.toolsAvoided = task.tools;
    const GraphLayout& chosen = outcome.layouts[outcome.chosen];
    const bool noted = std::any_of(task.notes.begin(), task.notes.end(),
                                   [](const QString& note) { return !note.isEmpty(); });
    if (noted)
        outcome.placed =
            PlacePicture(chosen, task.labels, task.lineWidths, task.frame, task.font, task.notes);
    if (task.tools.isEmpty() || !DrawnWithin(outcome.placed, task.tools))
        return;
    const PictureGeometry below =
        PlacePicture(chosen, task.labels, task.lineWidths, task.lowerFrame, task.font, task.notes);
    if (ReadabilityFaults(below, task.font).size() <=
        ReadabilityFaults(outcome.placed, task.font).size())
        outcome.placed = below;
}

LayoutOutcome layOutInTurn(const LayoutTask& task, const QString& dot, const Overtaken& overtaken,
                           const QDeadlineTimer& deadline)
{
    const auto& kept = task.request.kept;
    if (kept.empty()) {
        std::vector<Job> jobs = startAfresh(task, dot);
        return readableOr(finishAfresh(task, jobs, overtaken, deadline), task);
    }
    // Every layout that may be wanted is started at once: the places the reader knows are
    // tried first, and the fresh arrangements, needed where those read badly, are ready by
    // then instead of started only then.
    const bool userPlaced = std::any_of(kept.begin(), kept.end(),
                                        [](const KeptPlace& place) { return place.placedByUser; });
    Job aroundJob = startJob(dot, {}, KeptDotSource(task.request, false));
    std::vector<Job> freshJobs = startAfresh(task, dot);
    std::optional<Job> userJob;
    if (userPlaced)
        userJob = startJob(dot, {}, KeptDotSource(task.request, true));

    // The places the reader knows first: only where they read worse than a fresh
    // arrangement are the nodes moved, and then the ones the user placed still stay.
    std::optional<LayoutOutcome> around = finishAround(task, aroundJob, false, overtaken, deadline);
    if (overtaken())
        return {};
    if (around) {
        if (std::optional<LayoutOutcome> same = keptInView(task, *around, dot, overtaken, deadline))
            return *same;
    }
    const Reading keptReading = around ? ReadingOf(around->placed, task.font) : Reading{};
    if (around && keptReading.readableTheWalksWay())
        return *around; // the other processes are ended as their jobs go
    LayoutOutcome fresh = finishAfresh(task, freshJobs, overtaken, deadline);
    if (overtaken())
        return fresh;
    if (around && (!fresh.laidOut() || KeepPlaces(keptReading, ReadingOf(fresh.placed, task.font))))
        return userPlaced ? *around : readableOr(*around, task);
    if (userJob && fresh.laidOut()) {
        // A node the user put in place stays there, even where it breaks a rule: it was
        // put there on purpose.
        if (std::optional<LayoutOutcome> chosen =
                finishAround(task, *userJob, true, overtaken, deadline))
            return *chosen;
    }
    return readableOr(std::move(fresh), task);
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
    LayoutOutcome outcome = layOutInTurn(task, dot, overtaken, deadline);
    if (!overtaken())
        placeForWindow(outcome, task);
    return outcome;
}
