#pragma once

#include "picture.h"

#include <QByteArray>
#include <QFont>
#include <QSize>

#include <atomic>
#include <string>
#include <vector>

// The window's font, which the picture's texts keep whatever its scale.
QFont WindowFont();

// The picture's size in the window, and so of every exported picture.
constexpr QSize PictureSize(345, 285);

// The walk as the picture draws it after Execute: every move and every self-loop that
// added to the cost, the route in words; a walk that never reaches node 12 as far as it
// goes, with what it does instead.
PictureOverlay WalkOverlayOf(const route::EdgeListGraph& graph);

// The picture of an edge list as the window shows it after Execute: the graph laid out
// (waiting for Graphviz, or drawn without it where it fails), the shortest path, and the
// walk where it reaches node 12. For pictures made without the window.
Picture PictureOfEdgeList(const std::vector<std::string>& lines);

// The graph alone, as an exercise prints it: neither the walk nor the shortest path. Drawn
// on the layout PictureOfEdgeList() gives, wherever it reads well so: a variant's sheet and
// key show one arrangement.
Picture PictureWithoutAnswers(const std::vector<std::string>& lines);

// The same two laid out for a window, which may want another list by the time Graphviz
// answers: once `generation` moves past `mine` Graphviz's processes are ended, as in
// LayoutProcess::layOut(), and the picture comes back drawn without it.
Picture PictureOfEdgeList(const std::vector<std::string>& lines,
                          const std::atomic<quint64>* generation, quint64 mine);
Picture PictureWithoutAnswers(const std::vector<std::string>& lines,
                              const std::atomic<quint64>* generation, quint64 mine);

// The picture as an SVG document of `size`, with its description for screen readers.
QByteArray PictureSvg(const Picture& picture, const QSize& size);
