#pragma once

#include "route/variants/variant_generator.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace report {

// A variant's file as Save writes it: its lines, each ending in CR LF, in UTF-8.
QByteArray variantFileBytes(const route::Variant& variant);

// The students a set of a class list is for, in the variants' order.
struct KeyStudent
{
    QString name;
    QString id; // the ID, or the e-mail where the list has no IDs
};

// The answer key as tab-separated text: a header, then a line per variant (numbered from
// 1) with its seed, the shortest path and its cost, every node's final label, the walk as
// the report gives it, and the table's measures. With `students`, each line names its
// student and the student's ID after the variant's number.
QByteArray answerKeyTsv(const std::vector<route::Variant>& variants,
                        const std::vector<KeyStudent>& students = {});

// "variant-07.dey": numbered with as many digits as the set's largest number, two at least.
QString variantFileName(int number, int count);

// Whether variantFileName() gives `name` for some set: "variant-", a number from 1 written
// in two to four digits, ".dey". A set that replaces another removes the other's files of
// such names that it does not write itself, and no other file.
bool isVariantFileName(const QString& name);

} // namespace report
