#pragma once

#include "dijkstra_trace.h"
#include "pseudocode_text.h"
#include "walk_trace.h"

#include <cstddef>
#include <string>
#include <vector>

namespace route {

// The pseudocode as one step shows it: the lines the step ran lit, the line of its
// current action the brightest, and beside a line the numbers it worked with
// («стр. 5: d[4] = min(∞, 7 + 15) = 22», the numbers of the step's sentence).
struct PseudocodeView
{
    Pseudocode code = Pseudocode::Dijkstra;
    std::vector<bool> lit;          // a flag per line of text::Lines(code)
    std::vector<std::string> notes; // per line, empty where there is nothing beside it
    int current = -1;               // the brightest line, from 0; -1 when none is lit
};

// The lines with nothing lit: what the practice shows, giving no answer away.
PseudocodeView UnlitPseudocode(Pseudocode code);

Pseudocode PseudocodeOf(const ShortestPathTrace& trace);

// A step taken line by line: each relaxation its own part, and around them what the
// step does before and after (the node made permanent, a round begun, the check, the end).
struct SubStep
{
    enum class Kind { Start, Choose, Goal, Round, Relax, RoundEnd, Check, CheckRelax, End };
    Kind kind;
    std::size_t relaxation = 0; // Relax and CheckRelax: which of the step's relaxations
    int line = 0;               // the pseudocode line it runs, from 0
};
std::vector<SubStep> SubSteps(const ShortestPathTrace& trace, std::size_t step);

// The whole step: its last part's view, with the numbers of every relaxation its
// sentence names beside the relaxation line.
PseudocodeView StepPseudocode(const ShortestPathTrace& trace, std::size_t step);
// The step up to its part `sub`: the lines run so far lit, `sub`'s brightest, and only
// its own relaxation's numbers.
PseudocodeView SubStepPseudocode(const ShortestPathTrace& trace, std::size_t step, std::size_t sub);

// The part in words, under its step's title: «Шаг 1, строка 3 из 5. Стр. 5: 2 → 4, 7 +
// 15 = 22 < ∞ — метка узла 4 обновлена: 22 / 2.»
std::string DescribeSubStep(const ShortestPathTrace& trace, std::size_t step, std::size_t sub);

// The labels once part `sub` of the step is done: the step before's, lowered by the
// relaxations up to it.
NodeLabels LabelsAfterSubStep(const ShortestPathTrace& trace, std::size_t step, std::size_t sub);

// One pass of the greedy walk; `arrives` when it ends the walk at node 12.
PseudocodeView PassPseudocode(const PassRecord& pass, bool arrives);

// "стр. 5: d[4] = min(∞, 7 + 15) = 22".
std::string RelaxationNote(const Relaxation& r);

} // namespace route
