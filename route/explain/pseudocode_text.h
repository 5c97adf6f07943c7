#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace route {

// The algorithms as the windows print them beside their steps.
enum class Pseudocode { Dijkstra, BellmanFord, GreedyWalk };

// Every sentence the pseudocode panels say lives in pseudocode_text.cpp, one whole
// template each with numbered arguments, so that one file holds all there is to
// translate (context "Pseudocode"). The lines and the title come in the chosen language,
// asked for afresh each time, so that a window redrawn after the language changes speaks
// the new one.
namespace text {

std::vector<std::string> Lines(Pseudocode code);
std::string Title(Pseudocode code);

// "%1 … %2" with each %n replaced by the n-th argument.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> arguments);
// One of the patterns below in the chosen language, filled.
std::string Say(const char* pattern, std::initializer_list<std::string> arguments = {});

// The patterns in Russian; Say() gives them in the chosen language.
extern const char* const Relaxed;      // стр. %1: d[%2] = min(%3, %4 + %5) = %6
extern const char* const Checked;      // стр. %1: %2 + %3 = %4 < %5 — цикл
extern const char* const CheckedNot;   // стр. %1: %2 + %3 = %4 ≥ %5
extern const char* const Chosen;       // u = %1, d[%1] = %2
extern const char* const RoundOf;      // раунд %1 из %2
extern const char* const RoundChanged; // метки изменились
extern const char* const RoundQuiet;   // ни одна не изменилась
extern const char* const Summed;       // стр. %1: d[%2] = %3
extern const char* const Taken;        // стр. %1: %2 < %3 → узел %4
extern const char* const PassNumber;   // проход %1
extern const char* const PassEnd;      // узел %1
extern const char* const PassStopped;  // стр. %1: узел %2 вне графа — стоп
extern const char* const Cost;         // стоимость %1
extern const char* const SubStepTitle; // %1, строка %2 из %3. %4
extern const char* const StartSentence;
extern const char* const GoalSentence;
extern const char* const RoundSentence; // Раунд %1 из %2: каждая строка по порядку.
extern const char* const ChangedSentence; // Метки изменились — следующий раунд.
extern const char* const QuietSentence; // Ни одна метка не изменилась — расчёт окончен.
extern const char* const CheckSentence; // Проверочный раунд: …
extern const char* const CheckNotSentence; // Стр. %1: %2 → %3, … — метку не уменьшает.
extern const char* const ChooseSentence; // Узел %1 постоянный, d = %2.

} // namespace text
} // namespace route
