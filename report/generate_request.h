#pragma once

#include "route/variants/variant_checks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

// A set of exercises asked for on the command line: `--generate N --out DIR`, or
// `--generate --roster FILE --secret WORD --out DIR`.
struct GenerateRequest
{
    int count = 0; // 0 with a class list: a variant per student
    std::string folder;
    std::string roster;                // --roster: a variant per student of this class list
    std::string secret;                // --secret: the word the students' seeds are made from
    std::optional<std::uint64_t> seed; // none: chosen at random and printed
    route::VariantOptions options;
    bool force = false; // replace files already there
};

// Takes the generator's option at `arguments[i]`, and its value after it where it has one
// (moving `i` on). Returns false for an argument that is none of them; throws
// std::invalid_argument with the user's message for a missing or wrong value.
bool takeGenerateOption(const std::vector<std::string>& arguments, std::size_t& i,
                        GenerateRequest& request, bool& generate);

// The most variants a set may hold: four digits in the files' names.
constexpr int MaxVariants = 9999;

} // namespace report
