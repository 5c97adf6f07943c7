#include "attempt_file.h"

#include "route/course/file_stem.h"

#include <QCoreApplication>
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

std::string said(const char* text)
{
    return QCoreApplication::translate("AttemptFile", text).toStdString();
}

// A sentence of the catalogue about a field or a value of the file, which goes in whole.
std::string said(const char* pattern, const QString& name)
{
    return QCoreApplication::translate("AttemptFile", pattern).arg(name).toStdString();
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
        throw Malformed(said(QT_TRANSLATE_NOOP("AttemptFile", "нет поля «%1»"), name));
    return value;
}

QString textOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    if (!value.isString())
        throw Malformed(said(QT_TRANSLATE_NOOP("AttemptFile", "поле «%1» не текст"), name));
    return value.toString();
}

bool flagOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    if (!value.isBool())
        throw Malformed(
            said(QT_TRANSLATE_NOOP("AttemptFile", "поле «%1» не true или false"), name));
    return value.toBool();
}

int numberOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 1e9 || number != static_cast<int>(number))
        throw Malformed(said(QT_TRANSLATE_NOOP("AttemptFile", "поле «%1» не целое число"), name));
    return static_cast<int>(number);
}

QJsonArray arrayOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = member(object, name);
    if (!value.isArray())
        throw Malformed(said(QT_TRANSLATE_NOOP("AttemptFile", "поле «%1» не список"), name));
    return value.toArray();
}

// `refusal` says what is not an object: a field, a row of the table, a try.
QJsonObject objectOf(const QJsonValue& value, const std::string& refusal)
{
    if (!value.isObject())
        throw Malformed(refusal);
    return value.toObject();
}

QJsonObject fieldObject(const QJsonObject& object, const char* name)
{
    return objectOf(member(object, name),
                    said(QT_TRANSLATE_NOOP("AttemptFile", "поле «%1» не объект"), name));
}

std::vector<std::string> textsIn(const QJsonObject& object, const char* name)
{
    std::vector<std::string> texts;
    for (const QJsonValue& value : arrayOf(object, name)) {
        if (!value.isString())
            throw Malformed(said(QT_TRANSLATE_NOOP("AttemptFile", "в списке «%1» не текст"), name));
        texts.push_back(value.toString().toStdString());
    }
    return texts;
}

route::AttemptRecord recordOf(const QJsonObject& root)
{
    route::AttemptRecord record;
    record.formatVersion = numberOf(root, "formatVersion");
    record.program = textOf(root, "program").toStdString();
    const QJsonObject student = fieldObject(root, "student");
    record.studentName = textOf(student, "name").toStdString();
    record.studentId = textOf(student, "id").toStdString();
    record.lines = textsIn(root, "edgeList");
    const QJsonValue seed = member(root, "seed");
    if (seed.isString()) {
        bool ok = false;
        record.seed = seed.toString().toULongLong(&ok);
        if (!ok)
            throw Malformed(said(QT_TRANSLATE_NOOP("AttemptFile", "поле «%1» не число"), "seed"));
    } else if (!seed.isNull()) {
        throw Malformed(said(QT_TRANSLATE_NOOP("AttemptFile", "поле «%1» не число"), "seed"));
    }
    const QString mode = textOf(root, "mode");
    if (mode != QLatin1String("each-step") && mode != QLatin1String("at-end"))
        throw Malformed(
            said(QT_TRANSLATE_NOOP("AttemptFile", "неизвестный порядок проверки «%1»"), mode));
    record.atEnd = mode == QLatin1String("at-end");
    record.strictTies = flagOf(root, "strictTies");
    record.graded = flagOf(root, "graded");
    record.solutionShown = flagOf(root, "solutionShown");
    for (const QJsonValue& value : arrayOf(root, "rows")) {
        const QJsonObject object =
            objectOf(value, said(QT_TRANSLATE_NOOP("AttemptFile", "строка таблицы не объект")));
        route::AttemptRow row;
        row.cells = textsIn(object, "cells");
        const QString given = textOf(object, "given");
        row.given = given == QLatin1String("hint")       ? route::AttemptRow::Given::Hint
                    : given == QLatin1String("solution") ? route::AttemptRow::Given::Solution
                                                         : route::AttemptRow::Given::None;
        if (row.given == route::AttemptRow::Given::None && given != QLatin1String("none"))
            throw Malformed(said(
                QT_TRANSLATE_NOOP("AttemptFile", "неизвестное значение «%1» поля «given»"), given));
        row.written = flagOf(object, "written");
        for (const QJsonValue& tryValue : arrayOf(object, "tries")) {
            const QJsonObject t =
                objectOf(tryValue, said(QT_TRANSLATE_NOOP("AttemptFile", "попытка не объект")));
            route::AttemptTry attempt;
            attempt.cells = textsIn(t, "cells");
            attempt.right = flagOf(t, "right");
            for (const QJsonValue& column : arrayOf(t, "wrong")) {
                if (!column.isDouble())
                    throw Malformed(
                        said(QT_TRANSLATE_NOOP("AttemptFile", "в списке «%1» не число"), "wrong"));
                attempt.wrong.push_back(column.toInt());
            }
            row.tries.push_back(attempt);
        }
        record.rows.push_back(row);
    }
    const QJsonObject times = fieldObject(root, "time");
    record.started = textOf(times, "started").toStdString();
    record.saved = textOf(times, "saved").toStdString();
    const QJsonObject score = fieldObject(root, "score");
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
        // A file that begins as an attempt does, but does not parse, was cut short or
        // damaged on its way; anything else was never one.
        const QString parser = error.errorString();
        const QString offset = QString::number(error.offset);
        if (bytes.trimmed().isEmpty())
            content.problem = said(QT_TRANSLATE_NOOP("AttemptFile", "не файл попытки: файл пуст"));
        else if (bytes.contains("\"deyroute-attempt\""))
            content.problem = QCoreApplication::translate(
                                  "AttemptFile", "файл попытки обрезан или испорчен (%1, байт %2)")
                                  .arg(parser, offset)
                                  .toStdString();
        else
            content.problem =
                QCoreApplication::translate("AttemptFile", "не файл попытки: не JSON (%1, байт %2)")
                    .arg(parser, offset)
                    .toStdString();
        return content;
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String("format")).toString() != Format) {
        content.problem = said(QT_TRANSLATE_NOOP(
            "AttemptFile", "не файл попытки: в нём нет «\"format\": \"deyroute-attempt\"»"));
        return content;
    }
    const QJsonValue version = root.value(QLatin1String("formatVersion"));
    if (version.toDouble(-1) != route::AttemptFormatVersion) {
        const QString readable = QString::number(route::AttemptFormatVersion);
        content.problem =
            version.isDouble()
                ? QCoreApplication::translate(
                      "AttemptFile", "файл попытки версии %1: эта программа читает версию %2")
                      .arg(QString::number(version.toDouble()), readable)
                      .toStdString()
                : said(QT_TRANSLATE_NOOP("AttemptFile", "файл попытки версии без номера: эта "
                                                        "программа читает версию %1"),
                       readable);
        return content;
    }
    try {
        content.record = recordOf(root);
    } catch (const Malformed& malformed) {
        content.problem = said(QT_TRANSLATE_NOOP("AttemptFile", "файл попытки испорчен: %1"),
                               QString::fromStdString(malformed.what()));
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
        summary.problem = said(QT_TRANSLATE_NOOP("AttemptFile", "нет такого файла"));
        return summary;
    }
    // A pipe or a device would be waited on or read for ever.
    if (!info.isFile() || info.size() > LargestFile) {
        summary.problem = said(
            QT_TRANSLATE_NOOP("AttemptFile", "не файл попытки: не обычный файл или больше 16 МБ"));
        return summary;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        summary.problem =
            said(QT_TRANSLATE_NOOP("AttemptFile", "не удалось открыть: %1"), file.errorString());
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
