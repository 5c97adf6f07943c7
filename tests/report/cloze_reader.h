#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Embedded-answers fields read back as Moodle's importer reads them, written here from its
// documented syntax: a field `{weight:TYPE:alternatives}` ends at the first `}` with no
// backslash before it; alternatives are parted by `~`, an answer ends at `#` (feedback)
// unless a backslash or `&` stands before it; `=` marks a full-mark answer; a numerical
// answer is `value:tolerance`; the answer kept is the text with its HTML character
// references decoded.
struct ClozeAnswer
{
    bool right = false;
    QString text;
};

struct ClozeField
{
    int weight = 0;
    QString type;
    std::vector<ClozeAnswer> answers;
    QString raw; // the field as written
};

std::vector<ClozeField> ReadClozeFields(const QString& html);

// The text of HTML with its tags dropped and its character references decoded.
QString HtmlDecoded(const QString& html);
