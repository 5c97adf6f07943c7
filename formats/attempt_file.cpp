#include "attempt_file.h"

#include "route/course/file_stem.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

const QString Format = QStringLiteral("deyroute-attempt");

// Larger than any attempt: 25 rows of 13 cells with a few hundred tries each.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

QJsonArray textsOf(const std::vector<std::string>& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(QString::fromStdString(text));
    return array;
}

QString givenName(route::AttemptRow::Given given)
{
    switch (given) {
    case route::AttemptRow::Given::Hint:
        return QStringLiteral("hint");
    case route::AttemptRow::Given::Solution:
        return QStringLiteral("solution");
    case route::AttemptRow::Given::None:
        break;
    }
    return QStringLiteral("none");
}

// A field of the wrong kind or missing: the file is no attempt this program wrote.
class Malformed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QJsonValue member(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        throw Malformed(std::string("нет поля «") + name + "»");
    return value;
}

QString textOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    if (!value.isString())
        throw Malformed(std::string("поле «") + name + "» не текст");
    return value.toString();
}

bool flagOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    if (!value.isBool())
        throw Malformed(std::string("поле «") + name + "» не true или false");
    return value.toBool();
}

int numberOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 1e9 || number != static_cast<int>(number))
        throw Malformed(std::string("поле «") + name + "» не целое число");
    return static_cast<int>(number);
}

QJsonArray arrayOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    if (!value.isArray())
        throw Malformed(std::string("поле «") + name + "» не список");
    return value.toArray();
}

QJsonObject objectOf(const QJsonValue& value, const char* what)
{
    if (!value.isObject())
        throw Malformed(std::string(what) + " не объект");
    return value.toObject();
}

std::vector<std::string> textsIn(const QJsonObject& object, const char* name)
{
    std::vector<std::string> texts;
    for (const QJsonValue& value : arrayOf(object, name)) {
        if (!value.isString())
            throw Malformed(std::string("в списке «") + name + "» не текст");
        texts.push_back(value.toString().toStdString());
    }
    return texts;
}

route::AttemptRecord recordOf(const QJsonObject& root)
{
    route::AttemptRecord record;
    record.formatVersion = numberOf(root, "formatVersion");
    record.program = textOf(root, "program").toStdString();
    const QJsonObject student = objectOf(member(root, "student"), "поле «student»");
    record.studentName = textOf(student, "name").toStdString();
    record.studentId = textOf(student, "id").toStdString();
    record.lines = textsIn(root, "edgeList");
    const QJsonValue seed = member(root, "seed");
    if (seed.isString()) {
        bool ok = false;
        record.seed = seed.toString().toULongLong(&ok);
        if (!ok)
            throw Malformed("поле «seed» не число");
    } else if (!seed.isNull()) {
        throw Malformed("поле «seed» не число");
    }
    const QString mode = textOf(root, "mode");
    if (mode != QLatin1String("each-step") && mode != QLatin1String("at-end"))
        throw Malformed("неизвестный порядок проверки «" + mode.toStdString() + "»");
    record.atEnd = mode == QLatin1String("at-end");
    record.strictTies = flagOf(root, "strictTies");
    record.graded = flagOf(root, "graded");
    record.solutionShown = flagOf(root, "solutionShown");
    for (const QJsonValue& value : arrayOf(root, "rows")) {
        const QJsonObject object = objectOf(value, "строка таблицы");
        route::AttemptRow row;
        row.cells = textsIn(object, "cells");
        const QString given = textOf(object, "given");
        row.given = given == QLatin1String("hint")       ? route::AttemptRow::Given::Hint
                    : given == QLatin1String("solution") ? route::AttemptRow::Given::Solution
                                                         : route::AttemptRow::Given::None;
        if (row.given == route::AttemptRow::Given::None && given != QLatin1String("none"))
            throw Malformed("неизвестное значение «" + given.toStdString() + "» поля «given»");
        row.written = flagOf(object, "written");
        for (const QJsonValue& tryValue : arrayOf(object, "tries")) {
            const QJsonObject t = objectOf(tryValue, "попытка");
            route::AttemptTry attempt;
            attempt.cells = textsIn(t, "cells");
            attempt.right = flagOf(t, "right");
            for (const QJsonValue& column : arrayOf(t, "wrong")) {
                if (!column.isDouble())
                    throw Malformed("в списке «wrong» не число");
                attempt.wrong.push_back(column.toInt());
            }
            row.tries.push_back(attempt);
        }
        record.rows.push_back(row);
    }
    const QJsonObject times = objectOf(member(root, "time"), "поле «time»");
    record.started = textOf(times, "started").toStdString();
    record.saved = textOf(times, "saved").toStdString();
    const QJsonObject score = objectOf(member(root, "score"), "поле «score»");
    record.rightFirstTry = numberOf(score, "rightFirstTry");
    record.steps = numberOf(score, "steps");
    record.tries = numberOf(score, "tries");
    record.hints = numberOf(score, "hints");
    record.solutionRows = numberOf(score, "solutionRows");
    record.finished = flagOf(root, "finished");
    record.check = textOf(root, "check").toStdString();
    return record;
}

} // namespace

QByteArray AttemptFileBytes(const route::AttemptRecord& record)
{
    QJsonObject root;
    root[QStringLiteral("format")] = Format;
    root[QStringLiteral("formatVersion")] = record.formatVersion;
    root[QStringLiteral("program")] = QString::fromStdString(record.program);
    root[QStringLiteral("student")] =
        QJsonObject{{QStringLiteral("name"), QString::fromStdString(record.studentName)},
                    {QStringLiteral("id"), QString::fromStdString(record.studentId)}};
    root[QStringLiteral("edgeList")] = textsOf(record.lines);
    // As text: a JSON number loses digits past 2^53, and a seed may have 20.
    root[QStringLiteral("seed")] =
        record.seed ? QJsonValue(QString::number(*record.seed)) : QJsonValue(QJsonValue::Null);
    root[QStringLiteral("mode")] =
        record.atEnd ? QStringLiteral("at-end") : QStringLiteral("each-step");
    root[QStringLiteral("strictTies")] = record.strictTies;
    root[QStringLiteral("graded")] = record.graded;
    root[QStringLiteral("solutionShown")] = record.solutionShown;
    QJsonArray rows;
    for (const route::AttemptRow& row : record.rows) {
        QJsonArray tries;
        for (const route::AttemptTry& attempt : row.tries) {
            QJsonArray wrong;
            for (const int column : attempt.wrong)
                wrong.append(column);
            tries.append(QJsonObject{{QStringLiteral("cells"), textsOf(attempt.cells)},
                                     {QStringLiteral("right"), attempt.right},
                                     {QStringLiteral("wrong"), wrong}});
        }
        rows.append(QJsonObject{{QStringLiteral("cells"), textsOf(row.cells)},
                                {QStringLiteral("given"), givenName(row.given)},
                                {QStringLiteral("written"), row.written},
                                {QStringLiteral("tries"), tries}});
    }
    root[QStringLiteral("rows")] = rows;
    root[QStringLiteral("time")] =
        QJsonObject{{QStringLiteral("started"), QString::fromStdString(record.started)},
                    {QStringLiteral("saved"), QString::fromStdString(record.saved)}};
    root[QStringLiteral("score")] =
        QJsonObject{{QStringLiteral("rightFirstTry"), record.rightFirstTry},
                    {QStringLiteral("steps"), record.steps},
                    {QStringLiteral("tries"), record.tries},
                    {QStringLiteral("hints"), record.hints},
                    {QStringLiteral("solutionRows"), record.solutionRows}};
    root[QStringLiteral("finished")] = record.finished;
    root[QStringLiteral("check")] = QString::fromStdString(record.check);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

AttemptFileContent ReadAttemptBytes(const QByteArray& bytes)
{
    AttemptFileContent content;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const std::string where = " (" + error.errorString().toStdString() + ", байт " +
                                  std::to_string(error.offset) + ")";
        // A file that begins as an attempt does, but does not parse, was cut short or
        // damaged on its way; anything else was never one.
        if (bytes.trimmed().isEmpty())
            content.problem = "не файл попытки: файл пуст";
        else if (bytes.contains("\"deyroute-attempt\""))
            content.problem = "файл попытки обрезан или испорчен" + where;
        else
            content.problem = "не файл попытки: не JSON" + where;
        return content;
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String("format")).toString() != Format) {
        content.problem = "не файл попытки: в нём нет «\"format\": \"deyroute-attempt\"»";
        return content;
    }
    const QJsonValue version = root.value(QLatin1String("formatVersion"));
    if (version.toDouble(-1) != route::AttemptFormatVersion) {
        content.problem = "файл попытки версии " +
                          (version.isDouble() ? QString::number(version.toDouble()).toStdString()
                                              : std::string("без номера")) +
                          ": эта программа читает версию " +
                          std::to_string(route::AttemptFormatVersion);
        return content;
    }
    try {
        content.record = recordOf(root);
    } catch (const Malformed& malformed) {
        content.problem = std::string("файл попытки испорчен: ") + malformed.what();
    }
    return content;
}

route::AttemptSummary ReadAttemptSummary(const QString& path)
{
    route::AttemptSummary summary;
    summary.file = path.toStdString();
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        summary.problem = "нет такого файла";
        return summary;
    }
    // A pipe or a device would be waited on or read for ever.
    if (!info.isFile() || info.size() > LargestFile) {
        summary.problem = "не файл попытки: не обычный файл или больше 16 МБ";
        return summary;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        summary.problem = "не удалось открыть: " + file.errorString().toStdString();
        return summary;
    }
    const AttemptFileContent content = ReadAttemptBytes(file.readAll());
    if (!content.record) {
        summary.problem = content.problem;
        return summary;
    }
    return route::SummaryOf(*content.record, summary.file);
}

QString AttemptFileName(const std::string& student)
{
    return QString::fromStdString(route::FileStem(student)) + QStringLiteral(".deyattempt");
}
