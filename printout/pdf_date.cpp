#include "pdf_date.h"

#include <QTimeZone>

QByteArray WithCreationDate(QByteArray pdf, const std::optional<QDateTime>& date)
{
    // In the document's information dictionary, which Qt writes first.
    const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0)
        return pdf;
    const qsizetype end = pdf.indexOf(')', start + key.size());
    if (end < 0)
        return pdf;
    const qsizetype length = end + 1 - start;
    QByteArray entry;
    if (date)
        entry =
            key + "D:" + date->toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    // Qt's own date is never shorter than one in UTC; a longer one is left out.
    if (entry.size() > length)
        entry.clear();
    pdf.replace(start, length, entry + QByteArray(length - entry.size(), ' '));
    return pdf;
}

std::optional<QDateTime> SourceDateEpoch()
{
    bool number = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&number);
    if (!number || seconds < 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}
