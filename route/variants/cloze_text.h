#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace route {

// The pieces of an embedded-answers (Cloze) question as the learning platform Moodle
// reads it: HTML in which each field is written `{weight:TYPE:=answer~=other answer}`.

// Plain text for the question's HTML: `&`, `<`, `>` and `"` as entities, and the braces
// too, so that no part of the text can be taken for the start or end of a field.
std::string ClozeHtmlText(const std::string& text);

// An answer or choice inside a field. Besides the HTML escapes, every character the field
// syntax gives a meaning (`}` ends the field, `#` starts feedback, `~` the next answer, `:`
// the tolerance of a number, and `/`, `"`, `\`) is written as a numeric character
// reference: Moodle's parser splits a field only at those characters themselves, passes
// over a reference (a `#` right after `&` is none of its separators), and decodes the
// references in the answer it stores.
std::string ClozeAnswerText(const std::string& text);

// A short-answer field (case-insensitive): each of `answers` gets full marks.
std::string ClozeShortAnswer(int weight, const std::vector<std::string>& answers);

// A numerical field with no tolerance.
std::string ClozeNumerical(int weight, std::int64_t value);

// A drop-down choice, `right` the index of the one with full marks.
std::string ClozeMultiChoice(int weight, const std::vector<std::string>& choices,
                             std::size_t right);

} // namespace route
