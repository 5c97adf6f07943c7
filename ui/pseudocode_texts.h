#pragma once

// The words of the pseudocode panel and the play controls, in one place for translating;
// the pseudocode itself and its notes are in route/explain/pseudocode_text.cpp.
namespace pseudocode_texts {

inline constexpr char PanelToggle[] = "&Псевдокод";
inline constexpr char PanelToggleTip[] = "Показать или скрыть псевдокод (Alt+П)";
inline constexpr char ListName[] = "Псевдокод: %1";
inline constexpr char LineText[] = "%1  %2";
inline constexpr char LineNote[] = "      ▸ %1";
inline constexpr char LineLit[] = "выполнена";
inline constexpr char LineCurrent[] = "текущая строка";
inline constexpr char LineAccessible[] = "Строка %1: %2";
inline constexpr char LineAccessibleNote[] = "Строка %1: %2. %3";
inline constexpr char ByLines[] = "По &строкам";
inline constexpr char ByLinesTip[] =
    "Каждая строка псевдокода — свой шаг: каждая ветвь проверяется отдельно (Ctrl+L)";
inline constexpr char Play[] = "▶";
inline constexpr char Pause[] = "⏸";
inline constexpr char PlayName[] = "Воспроизвести";
inline constexpr char PauseName[] = "Пауза";
inline constexpr char PlayTip[] = "Воспроизвести шаги (пробел)";
inline constexpr char PauseTip[] = "Остановить (пробел)";
inline constexpr char PlayPassesTip[] = "Воспроизвести проходы (пробел)";
inline constexpr char SpeedName[] = "Скорость, шагов в секунду";
inline constexpr char SpeedTip[] = "Шагов в секунду: %1 (− и +)";
inline constexpr char SpeedValue[] = "%1/с";

} // namespace pseudocode_texts
