#pragma once

// The route computation: an edge list in, a path text and its cost out.
#include "dijkstra_sentences.h"
#include "dijkstra_trace.h"
#include "edge_list.h"
#include "edge_list_edit.h"
#include "errors.h"
#include "field.h"
#include "graph.h"
#include "line_account.h"
#include "route_text.h"
#include "shortest_path.h"
#include "types.h"
#include "variant_generator.h"
#include "walk.h"
#include "walk_trace.h"
#include "walk_use.h"
