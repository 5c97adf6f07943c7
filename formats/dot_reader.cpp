#include "dot_reader.h"

#include "route/formats/cell_table.h"
#include "route/text/translate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace formats {
namespace {

using route::ImportError;

// As long as a layout may take: Graphviz reads a file of 25 edges in a blink.
constexpr int TimeoutMs = 5000;
constexpr qint64 MaxAnswerBytes = 4 * 1024 * 1024;

QString number(std::int64_t value)
{
    return QString::number(value);
}

std::string edgeName(std::int64_t source, std::int64_t target)
{
    return QCoreApplication::translate("DotReader", "Ветвь %1 → %2")
        .arg(number(source), number(target))
        .toStdString();
}

// A sentence that starts at an edge's place, `%1`, with the file's own texts after it, all
// filled in at once, so that a `%2` written in a label stays as it is.
template <typename... Texts>
ImportError errorAt(const char* pattern, const std::string& place, const Texts&... texts)
{
    return ImportError(QCoreApplication::translate("DotReader", pattern)
                           .arg(QString::fromStdString(place), texts...)
                           .toStdString());
}

// A JSON value Graphviz gives as a string or a number.
QString attribute(const QJsonObject& edge, const QString& name)
{
    const QJsonValue value = edge.value(name);
    if (value.isDouble())
        return QString::number(value.toDouble());
    return value.toString().trimmed();
}

std::string unclearAnswer()
{
    return QCoreApplication::translate("DotReader", "Graphviz дал непонятный ответ").toStdString();
}

std::int64_t weightOf(const QJsonObject& edge, const std::string& place)
{
    for (const QString& name : {QStringLiteral("label"), QStringLiteral("weight")}) {
        const QString text = attribute(edge, name);
        if (text.isEmpty())
            continue;
        const route::CellNumber number = route::ReadCellNumber(text.toStdString(), false);
        switch (number.kind) {
        case route::CellNumber::Kind::Integer:
            return number.value;
        case route::CellNumber::Kind::Fraction:
            throw errorAt(QT_TRANSLATE_NOOP("DotReader",
                                            "%1: вес %2 не целый, а в списке ветвей веса только "
                                            "целые"),
                          place, text);
        case route::CellNumber::Kind::NoEdge:
        case route::CellNumber::Kind::Other:
            throw errorAt(QT_TRANSLATE_NOOP("DotReader", "%1: %2=«%3» — не вес"), place, name,
                          text);
        }
    }
    throw errorAt(QT_TRANSLATE_NOOP("DotReader", "%1: у ветви нет веса (нужен label=7 или weight=7)"),
                  place);
}

// Whether the file's text names the edges in the order Graphviz gives them, as far as
// its "A -> B" pairs show: only then is nothing said about the order.
bool sameOrderInText(const QString& source, const std::vector<route::ImportedEdge>& edges)
{
    qsizetype from = 0;
    for (const route::ImportedEdge& edge : edges) {
        const QRegularExpression pair(
            QStringLiteral("(?<![\\w.\"])\"?%1\"?\\s*->\\s*\"?%2\"?(?![\\w.])")
                .arg(edge.source)
                .arg(edge.target));
        const QRegularExpressionMatch match = pair.match(source, from);
        if (!match.hasMatch())
            return false;
        // The head may begin the next pair of a chain ("1 -> 2 -> 3").
        from = match.capturedStart() + 1;
    }
    return true;
}

// How many times the file's text writes "A -> B": a strict graph keeps one such edge.
int timesWritten(const QString& source, const route::ImportedEdge& edge)
{
    const QRegularExpression pair(
        QStringLiteral("(?<![\\w.\"])\"?%1\"?\\s*->\\s*\"?%2\"?(?![\\w.])")
            .arg(edge.source)
            .arg(edge.target));
    int count = 0;
    for (auto match = pair.globalMatch(source); match.hasNext(); match.next())
        ++count;
    return count;
}

} // namespace

route::ImportedGraph ReadDotJson(const QByteArray& json, const QString& source)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw ImportError(unclearAnswer());
    const QJsonObject graph = document.object();
    if (!graph.value(QStringLiteral("directed")).toBool())
        throw ImportError(QCoreApplication::translate(
                              "DotReader", "Граф в файле ненаправленный (graph): ветви списка идут "
                                           "в одну сторону, нужен digraph")
                              .toStdString());

    // Subgraphs come first among the objects, then the nodes; edges name objects by index.
    const QJsonArray objects = graph.value(QStringLiteral("objects")).toArray();
    const int subgraphs = graph.value(QStringLiteral("_subgraph_cnt")).toInt();
    std::vector<std::int64_t> nodeOf(static_cast<std::size_t>(objects.size()), 0);
    route::ImportedGraph imported;
    for (qsizetype i = subgraphs; i < objects.size(); ++i) {
        const QString name = objects[i].toObject().value(QStringLiteral("name")).toString();
        std::int64_t node = 0;
        if (!route::ReadNodeName(name.toStdString(), node) || node < 1 || node > 12 ||
            QString::number(node) != name)
            throw ImportError(
                QCoreApplication::translate("DotReader",
                                            "Узел «%1»: узлы должны называться числами от 1 до 12")
                    .arg(name)
                    .toStdString());
        nodeOf[static_cast<std::size_t>(i)] = node;
        imported.nodes.push_back(node);
    }
    // The last node is the one a file without node 12 writes as 12: its highest.
    std::sort(imported.nodes.begin(), imported.nodes.end());

    // Arrows both ways are two edges, one drawn backwards is the edge it points along; the
    // edges as the file writes them tell the order of its lines apart.
    std::vector<route::ImportedEdge> written;
    std::vector<std::string> turned;
    for (const QJsonValue value : graph.value(QStringLiteral("edges")).toArray()) {
        const QJsonObject edge = value.toObject();
        const auto end = [&](const QString& key) {
            const int index = edge.value(key).toInt(-1);
            if (index < 0 || index >= objects.size())
                throw ImportError(unclearAnswer());
            return nodeOf[static_cast<std::size_t>(index)];
        };
        route::ImportedEdge imported_edge;
        imported_edge.source = end(QStringLiteral("tail"));
        imported_edge.target = end(QStringLiteral("head"));
        imported_edge.place = edgeName(imported_edge.source, imported_edge.target);
        imported_edge.weight = weightOf(edge, imported_edge.place);
        written.push_back(imported_edge);
        const QString dir = attribute(edge, QStringLiteral("dir"));
        const QString arrow =
            QStringLiteral("%1 → %2").arg(imported_edge.source).arg(imported_edge.target);
        const QString back =
            QStringLiteral("%1 → %2").arg(imported_edge.target).arg(imported_edge.source);
        route::ImportedEdge reversed = imported_edge;
        std::swap(reversed.source, reversed.target);
        if (dir == QStringLiteral("none"))
            throw errorAt(QT_TRANSLATE_NOOP("DotReader",
                                            "%1: dir=none — ветвь без направления; для ветви в "
                                            "обе стороны напишите dir=both"),
                          imported_edge.place);
        if (dir == QStringLiteral("back")) {
            imported.edges.push_back(reversed);
            turned.push_back(QCoreApplication::translate("DotReader",
                                                         "ветвь %1 с dir=back прочитана как %2")
                                 .arg(arrow, back)
                                 .toStdString());
        } else if (dir == QStringLiteral("both")) {
            imported.edges.push_back(imported_edge);
            imported.edges.push_back(reversed);
            turned.push_back(QCoreApplication::translate(
                                 "DotReader", "ветвь %1 с dir=both прочитана как две: %1 и %2")
                                 .arg(arrow, back)
                                 .toStdString());
        } else {
            imported.edges.push_back(imported_edge);
        }
        if (graph.value(QStringLiteral("strict")).toBool() && !source.isEmpty()) {
            const int times = timesWritten(source, imported_edge);
            if (times > 1)
                imported.notes.push_back(
                    QString::fromStdString(
                        route::Translate("DotReader",
                                         "граф strict: ветвь %1 записана в файле %n раз, а strict "
                                         "оставляет одну — прочитана одна, вес %2|граф strict: "
                                         "ветвь %1 записана в файле %n раза, а strict оставляет "
                                         "одну — прочитана одна, вес %2|граф strict: ветвь %1 "
                                         "записана в файле %n раз, а strict оставляет одну — "
                                         "прочитана одна, вес %2",
                                         nullptr, times))
                        .arg(arrow, number(imported_edge.weight))
                        .toStdString());
        }
    }
    imported.notes.insert(imported.notes.end(), turned.begin(), turned.end());
    if (!source.isEmpty() && !sameOrderInText(source, written))
        imported.notes.push_back(
            QCoreApplication::translate("DotReader",
                                        "ветви записаны в порядке Graphviz, не в порядке строк "
                                        "файла: по начальным узлам, из одного узла — по конечным, "
                                        "узлы в порядке их первого упоминания")
                .toStdString());
    return imported;
}

route::ImportedGraph ReadDotFile(const QString& path)
{
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty())
        throw ImportError(QCoreApplication::translate(
                              "DotReader", "Файл DOT читает Graphviz, а программа dot не найдена")
                              .toStdString());
    QProcess process;
    process.start(dot, {QStringLiteral("-Tjson0"), path});
    if (!process.waitForStarted())
        throw ImportError(QCoreApplication::translate(
                              "DotReader", "Файл DOT читает Graphviz, а программа dot не запустилась")
                              .toStdString());
    process.closeWriteChannel();
    QByteArray answer;
    QDeadlineTimer deadline(TimeoutMs);
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired() || answer.size() > MaxAnswerBytes) {
            process.kill();
            process.waitForFinished(-1);
            throw ImportError(
                QCoreApplication::translate("DotReader", "Graphviz не прочитал файл за %1 с")
                    .arg(TimeoutMs / 1000)
                    .toStdString());
        }
        process.waitForFinished(20);
        answer += process.readAllStandardOutput();
    }
    answer += process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::CrashExit)
        throw ImportError(
            QCoreApplication::translate("DotReader", "Graphviz завершился аварийно, читая файл")
                .toStdString());
    if (process.exitCode() != 0) {
        const QString message = QString::fromUtf8(process.readAllStandardError()).trimmed();
        throw ImportError(
            (message.isEmpty()
                 ? QCoreApplication::translate("DotReader", "Graphviz не принял файл: код %1")
                       .arg(process.exitCode())
                 : QCoreApplication::translate("DotReader", "Graphviz не принял файл: %1")
                       .arg(message))
                .toStdString());
    }
    // A file of several graphs gives several answers, one after another: only one graph
    // can become the edge list, and which one the user meant is not the program's guess.
    const qsizetype end = answer.indexOf("\n}\n");
    const qsizetype graphs = answer.count("\n}\n");
    if (const int count = static_cast<int>(graphs); count > 1)
        throw ImportError(route::Translate("DotReader",
                                           "В файле %n граф, а в список ветвей читается один: "
                                           "оставьте в файле один граф|В файле %n графа, а в "
                                           "список ветвей читается один: оставьте в файле один "
                                           "граф|В файле %n графов, а в список ветвей читается "
                                           "один: оставьте в файле один граф",
                                           nullptr, count));
    QFile file(path);
    QString source;
    if (file.open(QIODevice::ReadOnly))
        source = QString::fromUtf8(file.read(MaxAnswerBytes));
    return ReadDotJson(end < 0 ? answer : answer.left(end + 3), source);
}

} // namespace formats
