#include "report_table.h"

#include <QCoreApplication>
#include <QStringList>

namespace report {
namespace {

const char* const Header[] = {
    QT_TRANSLATE_NOOP("Report", "файл"),
    QT_TRANSLATE_NOOP("Report", "путь"),
    QT_TRANSLATE_NOOP("Report", "стоимость"),
    QT_TRANSLATE_NOOP("Report", "обход"),
    QT_TRANSLATE_NOOP("Report", "кратчайший путь"),
    QT_TRANSLATE_NOOP("Report", "стоимость кратчайшего"),
    QT_TRANSLATE_NOOP("Report", "как прочитан файл"),
};

// A tab or line break in a field (a file name may hold them) would break the line into
// wrong columns: they are written as \t, \n and \r, and a backslash as \\.
QString tabField(QString field)
{
    field.replace(u'\\', QLatin1String("\\\\"));
    field.replace(u'\t', QLatin1String("\\t"));
    field.replace(u'\n', QLatin1String("\\n"));
    field.replace(u'\r', QLatin1String("\\r"));
    return field;
}

// Quoted when it holds a comma, a quote or a line break; also when it begins or ends with
// a space (the walk's path can), which some spreadsheets would otherwise trim.
QString csvField(QString field, QChar separator = u',')
{
    const bool quote = field.contains(separator) || field.contains(u'"') || field.contains(u'\n') ||
                       field.contains(u'\r') || field.startsWith(u' ') || field.endsWith(u' ');
    if (!quote)
        return field;
    field.replace(u'"', QLatin1String("\"\""));
    return u'"' + field + u'"';
}

} // namespace

QByteArray tableLine(const QStringList& fields, TableFormat format)
{
    QStringList written;
    for (const QString& field : fields) {
        written.append(format == TableFormat::Csv          ? csvField(field)
                       : format == TableFormat::Semicolons ? csvField(field, u';')
                                                           : tabField(field));
    }
    if (format == TableFormat::Csv)
        return (written.join(u',') + QLatin1String("\r\n")).toUtf8();
    if (format == TableFormat::Semicolons)
        return (written.join(u';') + QLatin1String("\r\n")).toUtf8();
    return (written.join(u'\t') + u'\n').toUtf8();
}

QByteArray reportHeader(TableFormat format)
{
    QStringList header;
    for (const char* name : Header)
        header.append(QCoreApplication::translate("Report", name));
    return tableLine(header, format);
}

QByteArray reportLine(const ReportRow& row, TableFormat format)
{
    // The notes of a graph file say what the other columns cannot: a node the file names
    // otherwise written as 12, edges in another order than the file's lines.
    return tableLine({row.file, row.path, row.cost, row.walk, row.shortestPath, row.shortestCost,
                      row.notes.join(QStringLiteral("; "))},
                     format);
}

} // namespace report
