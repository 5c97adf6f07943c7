#pragma once

#include "plain_walk.h"
#include "route/route.h"

#include <cstdlib>
#include <string>

// Runs the walk on `edges`: it must end in a route or a RouteError, and where the plain
// pass-by-pass walk settles the case within `passLimit` passes, give the same route or
// message. Aborts, which the fuzzer reports, when it does not.
inline void checkAgainstPlainWalk(const route::TEdgeTable& edges, std::uint64_t passLimit)
{
    struct Outcome
    {
        bool arrived = false;
        route::TRouteResult result;
        std::string error;
    };

    Outcome fast;
    try {
        fast.result = route::WalkRoute(edges);
        fast.arrived = true;
    } catch (const route::RouteError& error) {
        fast.error = error.what();
    }

    Outcome plain;
    try {
        const auto walk = route::testing::WalkRoutePlain(edges, passLimit);
        if (!walk)
            return; // undecided within the limit: nothing to compare
        plain.result = walk->result;
        plain.arrived = true;
    } catch (const route::RouteError& error) {
        plain.error = error.what();
    }

    const bool same = fast.arrived == plain.arrived && fast.error == plain.error &&
                      (!fast.arrived || (fast.result.PathText == plain.result.PathText &&
                                         fast.result.Cost == plain.result.Cost));
    if (!same)
        std::abort();
}
