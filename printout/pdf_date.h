#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

// Qt writes the moment a PDF is written as its creation date, so that the same pages never
// give the same bytes twice. The date is overwritten in place, the same number of bytes
// (padded with spaces, which a PDF dictionary allows between its entries), so that every
// offset in the file stays true: `date` in UTC, or none at all.
QByteArray WithCreationDate(QByteArray pdf, const std::optional<QDateTime>& date);

// The date reproducible builds agree on: SOURCE_DATE_EPOCH, seconds since 1970 in UTC,
// when it is set to a number; none otherwise.
std::optional<QDateTime> SourceDateEpoch();
