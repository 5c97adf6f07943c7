#pragma once

#include "route/variants/variant_generator.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace report {

// A set of exercises as a Moodle XML question file: a category question first, then a
// question per variant with its picture, as a platform's quiz gives each student a
// random question of the category.
struct QuizVariant
{
    const route::Variant* variant = nullptr;
    QString number;  // as the file names write it: "07"
    QString picture; // the picture's file name inside the question: "variant-07.png"
    QString student; // empty without a roster
};

// "$course$/Дейкстра/средний-482913" ("$course$/Dijkstra/medium-482913"): the
// difficulty, then what tells the set apart.
QString QuizCategory(route::Difficulty difficulty, const QString& set);

// UTF-8 XML: every text in CDATA, each picture drawn as on the sheet and stored in its
// question as a base64 PNG.
QByteArray QuizXml(const QString& category, const std::vector<QuizVariant>& variants);

// The quiz of a set made from one seed: its category named by the seed, the pictures named
// as the variants' files.
QByteArray SetQuizXml(const std::vector<route::Variant>& variants, route::Difficulty difficulty,
                      std::uint64_t setSeed);

// The quiz of a class list's set: its category named by the list, each question by its
// student too, each picture by the student's file stem.
QByteArray RosterQuizXml(const std::vector<route::Variant>& variants,
                         const std::vector<QString>& stems, const std::vector<QString>& students,
                         route::Difficulty difficulty, const QString& list);

// The graph as the sheet draws it, as a PNG at twice the window picture's size.
QByteArray VariantPicturePng(const route::Variant& variant);

} // namespace report
