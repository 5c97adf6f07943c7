#include "node_places.h"

#include "route/core/graph.h"

#include <utility>

bool ReplacesGraph(const route::EdgeListGraph& before, const route::EdgeListGraph& after)
{
    std::set<std::pair<std::int32_t, std::int32_t>> joined;
    for (const route::GraphEdge& edge : before.edges)
        joined.insert({edge.source, edge.target});
    std::set<std::pair<std::int32_t, std::int32_t>> pairs;
    std::size_t fresh = 0;
    for (const route::GraphEdge& edge : after.edges) {
        if (pairs.insert({edge.source, edge.target}).second &&
            !joined.count({edge.source, edge.target}))
            ++fresh;
    }
    return fresh >= 3 && fresh * 2 > pairs.size();
}

void NodePlaces::remember(const GraphLayout& layout, const PictureGeometry& shown)
{
    std::map<std::int32_t, QPointF> places;
    std::set<std::int32_t> byUser;
    for (const NodePlace& node : layout.nodes) {
        places[node.number] = node.centre;
        if (byUser_.count(node.number))
            byUser.insert(node.number);
    }
    // A node gone from the list is forgotten: when it comes back, the plane it was placed
    // in may have been replaced by a fresh arrangement.
    places_ = std::move(places);
    byUser_ = std::move(byUser);
    proposed_.clear();
    view_ = shown.view();
    bounds_ = QRectF(view_.unmap(shown.frame.topLeft()), view_.unmap(shown.frame.bottomRight()));
}

void NodePlaces::placeByUser(std::int32_t number, QPointF centre)
{
    places_[number] = centre;
    byUser_.insert(number);
    proposed_.erase(number);
}

void NodePlaces::propose(std::int32_t number, QPointF centre)
{
    places_[number] = centre;
    byUser_.erase(number);
    proposed_.insert(number);
}

void NodePlaces::forget()
{
    places_.clear();
    byUser_.clear();
    proposed_.clear();
    bounds_ = QRectF();
    view_ = {};
}

LayoutRequest NodePlaces::pinned(LayoutRequest request) const
{
    request.kept.clear();
    for (const std::int32_t number : request.graph.nodes) {
        const auto found = places_.find(number);
        if (found != places_.end())
            request.kept.push_back(
                {number, found->second, byUser_.count(number) > 0, proposed_.count(number) > 0});
    }
    request.keptBounds = request.kept.empty() ? QRectF() : bounds_;
    return request;
}
