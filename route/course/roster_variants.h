#pragma once

#include "roster.h"
#include "variant_generator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace route {

// A student's seed, which only the one who knows the secret word can make: six digits,
// 100000 + (the first 8 bytes of HMAC-SHA-256 with the secret in UTF-8 as the key and the
// student's ID in UTF-8 as the message, read as a big-endian number) mod 900000. `round` 0
// is the seed; rounds 1, 2, ... take the message "ID#1", "ID#2", ... for a student whose
// seed or graph a classmate earlier in the list already has.
std::uint64_t StudentSeed(const std::string& secret, const std::string& id, int round = 0);

// A variant per student of `roster`, in the list's order: the same list and secret give
// the same variants, no two of them the same graph (the same edges, in whatever order).
std::vector<Variant> RosterVariants(const Roster& roster, const std::string& secret,
                                    const VariantOptions& options);

// The edges of a list as a set: what two variants share when they are the same graph.
std::vector<TEdge> GraphEdges(const Variant& variant);

} // namespace route
