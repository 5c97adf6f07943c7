#include "layout_process.h"

#include "kept_layout.h"
#include "picture_geometry.h"
#include "picture_tools.h"

#include <QDeadlineTimer>
#include <QFontMetricsF>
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
    std::optional<LayoutFailure> failure;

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

// Waits for the job's process, reading its answer as it comes; no failure when it answered
// in time.
void finish(Job& job, const QDeadlineTimer& deadline, const std::function<bool()>& overtaken)
{
    QProcess& process = *job.process;
    while (process.state() != QProcess::NotRunning) {
        if (overtaken() || deadline.hasExpired()) {
            process.kill();
            process.waitForFinished(-1);
            job.failure = overtaken() ? LayoutFailure{LayoutFailure::Kind::Cancelled}
                                      : LayoutFailure{LayoutFailure::Kind::TimedOut,
                                                      LayoutProcess::TimeoutMs / 1000};
            return;
        }
        process.waitForFinished(PollMs);
        job.answer += process.readAllStandardOutput();
        if (job.answer.size() > MaxAnswerBytes) {
            process.kill();
            process.waitForFinished(-1);
            job.failure = LayoutFailure{LayoutFailure::Kind::AnswerTooLong};
            return;
        }
    }
    job.answer += process.readAllStandardOutput();
    if (process.error() == QProcess::FailedToStart)
        job.failure = LayoutFailure{LayoutFailure::Kind::FailedToStart};
    else if (process.exitStatus() == QProcess::CrashExit)
        job.failure = LayoutFailure{LayoutFailure::Kind::Crashed};
    else if (process.exitCode() != 0)
        job.failure = LayoutFailure{LayoutFailure::Kind::ExitCode, process.exitCode()};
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
            std::optional<LayoutFailure> failure = job.failure;
            if (i < answers.size()) {
                try {
                    GraphLayout layout = ReadDotJson(answers[i], task.request);
                    layout.arrangement = ArrangementName(job.arrangements[i]);
                    laidOut.emplace_back(job.arrangements[i], std::move(layout));
                    continue;
                } catch (const std::runtime_error&) {
                    failure = LayoutFailure{LayoutFailure::Kind::Unreadable};
                }
            } else if (!failure) {
                failure = LayoutFailure{LayoutFailure::Kind::Unreadable};
            }
            if (!outcome.failures.contains(*failure))
                outcome.failures << *failure;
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

// The kept layout drawn as the reader will see it: in the view held (zoomed out only where
// a node does not fit), or, with none held, in the view that reads better.
void placeKept(LayoutOutcome& outcome, const LayoutTask& task)
{
    const GraphLayout& layout = outcome.layouts.front();
    if (task.view.held()) {
        outcome.placed = PlaceKept(layout, task.view, task.request.keptBounds, task.labels,
                                   task.lineWidths, task.frame, task.font, task.notes);
        outcome.inKeptView = true;
        return;
    }
    outcome.layouts.front() = KeptView(layout, task.request.keptBounds, task.labels,
                                       task.lineWidths, task.frame, task.font, outcome.placed);
}

// The graph laid out round the kept places (or only those the user chose); nothing when
// Graphviz gave no layout.
std::optional<LayoutOutcome> finishAround(const LayoutTask& task, Job& job, bool userPlacedOnly,
                                          const Overtaken& overtaken,
                                          const QDeadlineTimer& deadline)
{
    finish(job, deadline, overtaken);
    if (job.failure)
        return std::nullopt;
    LayoutOutcome outcome;
    outcome.request = task.request;
    try {
        outcome.layouts.push_back(ReadKeptLayout(job.answer, task.request, userPlacedOnly));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    placeKept(outcome, task);
    return outcome;
}

// The nodes at the places pinned, every line drawn by hand: for when neato lays out
// nothing round them.
LayoutOutcome byHandAround(const LayoutTask& task)
{
    const LayoutRequest& request = task.request;
    GraphLayout layout;
    const double r = request.nodeRadius;
    for (const std::int32_t number : request.graph.nodes) {
        for (const KeptPlace& place : request.kept) {
            if (place.number == number) {
                layout.nodes.push_back({number, place.centre, r});
                layout.bounds |= QRectF(place.centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
            }
        }
    }
    for (std::size_t i = 0; i < request.graph.edges.size(); ++i) {
        layout.edges.push_back(PlaceEdgeByHand(layout, request, i));
        layout.bounds |= layout.edges.back().line.boundingRect();
    }
    layout.arrangement = QStringLiteral("neato, places kept, lines by hand");
    LayoutOutcome outcome;
    outcome.request = request;
    outcome.layouts.push_back(std::move(layout));
    placeKept(outcome, task);
    return outcome;
}

// Where the springs took a new node out of the view the reader knows, the whole drawing
// would have to shrink or shift to show it; where they left it on another node, it is hard
// to tell apart. Such a node is pinned inside the view instead, on the free spot nearest to
// where the springs took it (near the nodes it joins), clear of the buttons, and the lines
// are routed round it. Only a node with no free spot left in the view stays outside it, and
// the view zooms out to show it. Nothing where the springs placed every new node well.
std::optional<LayoutOutcome> placeNewNodes(const LayoutTask& task, const LayoutOutcome& around,
                                           const QString& dot, const Overtaken& overtaken,
                                           const QDeadlineTimer& deadline)
{
    const auto& kept = task.request.kept;
    const GraphLayout& free = around.layouts.front();
    const double r = task.request.nodeRadius;
    // The view in the layout's plane: the frame as drawn now, or, with no view held, the
    // part of the plane shown before.
    const PictureView& view = task.view;
    const qreal scale = view.held() ? view.scale : 1;
    const qreal drawnRadius = NodeRadiusFor(task.font) * std::clamp<qreal>(scale, 1, 1.25);
    // Room inside the frame for the circle and a weight beside it.
    const qreal margin = (drawnRadius + QFontMetricsF(task.font).height() + 2) / scale;
    const QRectF shown =
        view.held() ? QRectF(view.unmap(task.frame.topLeft()), view.unmap(task.frame.bottomRight()))
                    : task.request.keptBounds;
    if (!shown.isValid())
        return std::nullopt;
    const QRectF room = shown.adjusted(margin, margin, -margin, -margin);
    if (!room.isValid())
        return std::nullopt;
    QRectF tools;
    if (view.held() && !task.tools.isEmpty())
        tools = QRectF(view.unmap(task.tools.topLeft()), view.unmap(task.tools.bottomRight()))
                    .adjusted(-margin, -margin, margin, margin);
    // Circles this far apart leave a font height between them (the rule), and this far
    // apart room for a label too, which a new node is given where the view has it.
    const double least = (2 * drawnRadius + QFontMetricsF(task.font).height() + 2) / scale;
    const double apart = std::max(5 * r, least);
    std::vector<QPointF> taken;
    for (const KeptPlace& place : kept) {
        if (!place.proposed)
            taken.push_back(place.centre);
    }
    const auto gapAt = [&](QPointF spot) {
        double gap = 1e9;
        for (const QPointF& centre : taken)
            gap = std::min(gap, QLineF(spot, centre).length());
        return gap;
    };
    LayoutTask inView = task;
    bool moved = false;
    for (const NodePlace& node : free.nodes) {
        const bool known = std::any_of(kept.begin(), kept.end(), [&](const KeptPlace& place) {
            return place.number == node.number && !place.proposed;
        });
        if (known)
            continue;
        // A spot the user dropped it on is kept wherever it keeps the circles apart.
        const bool proposed = std::any_of(kept.begin(), kept.end(), [&](const KeptPlace& place) {
            return place.number == node.number && place.proposed;
        });
        QPointF spot = node.centre;
        if (!room.contains(spot) || tools.contains(spot) ||
            gapAt(spot) < (proposed ? least : apart)) {
            const QPointF wanted(std::clamp(node.centre.x(), room.left(), room.right()),
                                 std::clamp(node.centre.y(), room.top(), room.bottom()));
            const double step = std::max(r / 2, room.width() / 60);
            double best = -1e18;
            std::optional<QPointF> found;
            for (double x = room.left(); x <= room.right(); x += step) {
                for (double y = room.top(); y <= room.bottom(); y += step) {
                    const QPointF at(x, y);
                    const double gap = gapAt(at);
                    if (gap < least || tools.contains(at))
                        continue;
                    const double score = 4 * std::min(gap, apart) - QLineF(at, wanted).length();
                    if (score > best) {
                        best = score;
                        found = at;
                    }
                }
            }
            if (found) {
                spot = *found;
            } else if (gapAt(spot) < least) {
                // No room left in the view: beside the drawing, where the view zooms out to.
                double right = room.right();
                for (const QPointF& centre : taken)
                    right = std::max(right, centre.x());
                spot =
                    QPointF(right + apart, std::clamp(node.centre.y(), room.top(), room.bottom()));
                while (gapAt(spot) < least)
                    spot.ry() += apart;
            }
            moved = moved || spot != node.centre;
        }
        taken.push_back(spot);
        auto& pins = inView.request.kept;
        const auto pin = std::find_if(pins.begin(), pins.end(), [&](const KeptPlace& place) {
            return place.number == node.number;
        });
        if (pin != pins.end())
            pin->centre = spot;
        else
            pins.push_back({node.number, spot, false});
    }
    if (!moved)
        return std::nullopt;
    Job job = startJob(dot, {}, KeptDotSource(inView.request, false));
    std::optional<LayoutOutcome> pinned = finishAround(inView, job, false, overtaken, deadline);
    if (overtaken())
        return std::nullopt;
    // Where neato routes nothing round them, the lines are drawn by hand: the nodes stay
    // on the spots found.
    if (!pinned)
        pinned = byHandAround(inView);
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
    // Placed with its notes in the view held already: the buttons were kept clear of the
    // new nodes, and the view moves for nothing else.
    if (outcome.inKeptView)
        return;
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
    // The places the reader knows hold, the user's and the rest alike, even where the
    // picture round them breaks a rule: mending that would move what the reader has seen
    // («Расположить заново» gives the best fresh arrangement).
    const QByteArray source = KeptDotSource(task.request, false);
    Job aroundJob = startJob(dot, {}, source);
    std::optional<LayoutOutcome> around = finishAround(task, aroundJob, false, overtaken, deadline);
    if (overtaken())
        return {};
    if (!around) {
        // neato crashes on some graphs round pinned nodes (a self-loop beside two lines
        // between one pair, lines both ways between two pinned nodes). With the new nodes
        // pinned too, where the springs would start them, and splines asked for by their
        // other name, which takes another way through its router, it lays them out.
        LayoutTask pinned = task;
        pinned.request = WithNewNodesPinned(task.request);
        QByteArray again = KeptDotSource(pinned.request, false);
        again.replace("splines=true", "splines=spline");
        Job retry = startJob(dot, {}, again);
        around = finishAround(pinned, retry, false, overtaken, deadline);
        if (overtaken())
            return {};
        if (!around) {
            // Still nothing. Where Graphviz lays the graph out afresh, it is only its
            // router round these pins that fails: the nodes stay where they stand all the
            // same, the lines drawn by hand between them. Where it lays out nothing at all,
            // the picture says so.
            std::vector<Job> freshJobs = startAfresh(task, dot);
            LayoutOutcome fresh = finishAfresh(task, freshJobs, overtaken, deadline);
            if (overtaken() || !fresh.laidOut())
                return fresh;
            around = byHandAround(pinned);
        }
        around->request = task.request;
    }
    if (std::optional<LayoutOutcome> placed =
            placeNewNodes(task, *around, dot, overtaken, deadline))
        return *placed;
    return *around;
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
        outcome.failures << LayoutFailure{LayoutFailure::Kind::NotFound};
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
