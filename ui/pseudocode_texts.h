#pragma once

#include <QCoreApplication>
#include <QString>

// The words of the pseudocode panel and the play controls, in one place; each is marked
// for the catalogue under the class that shows it and said in the chosen language by
// PanelText() or PlayText(). The pseudocode itself and its notes are in
// route/explain/pseudocode_text.cpp.
namespace pseudocode_texts {

inline constexpr char PanelToggle[] = QT_TRANSLATE_NOOP("PseudocodePanel", "&Псевдокод");
inline constexpr char PanelToggleTip[] =
    QT_TRANSLATE_NOOP("PseudocodePanel", "Показать или скрыть псевдокод (Alt+П)");
inline constexpr char ListName[] = QT_TRANSLATE_NOOP("PseudocodePanel", "Псевдокод: %1");
// Number and line, and a note under it: no words to translate.
inline constexpr char LineText[] = "%1  %2";
inline constexpr char LineNote[] = "      ▸ %1";
inline constexpr char LineLit[] = QT_TRANSLATE_NOOP("PseudocodePanel", "выполнена");
inline constexpr char LineCurrent[] = QT_TRANSLATE_NOOP("PseudocodePanel", "текущая строка");
inline constexpr char LineAccessible[] = QT_TRANSLATE_NOOP("PseudocodePanel", "Строка %1: %2");
inline constexpr char LineAccessibleNote[] =
    QT_TRANSLATE_NOOP("PseudocodePanel", "Строка %1: %2. %3");
inline constexpr char ByLines[] = QT_TRANSLATE_NOOP("StepWindow", "По &строкам");
inline constexpr char ByLinesTip[] = QT_TRANSLATE_NOOP(
    "StepWindow",
    "Каждая строка псевдокода — свой шаг: каждая ветвь проверяется отдельно (Ctrl+L)");
inline constexpr char Play[] = "▶";
inline constexpr char Pause[] = "⏸";
inline constexpr char PlayName[] = QT_TRANSLATE_NOOP("PlayControls", "Воспроизвести");
inline constexpr char PauseName[] = QT_TRANSLATE_NOOP("PlayControls", "Пауза");
inline constexpr char PlayTip[] = QT_TRANSLATE_NOOP("PlayControls", "Воспроизвести шаги (пробел)");
inline constexpr char PauseTip[] = QT_TRANSLATE_NOOP("PlayControls", "Остановить (пробел)");
inline constexpr char PlayPassesTip[] =
    QT_TRANSLATE_NOOP("PlayControls", "Воспроизвести проходы (пробел)");
inline constexpr char SpeedName[] = QT_TRANSLATE_NOOP("PlayControls", "Скорость, шагов в секунду");
inline constexpr char SpeedTip[] = QT_TRANSLATE_NOOP("PlayControls", "Шагов в секунду: %1 (− и +)");
inline constexpr char SpeedValue[] = QT_TRANSLATE_NOOP("PlayControls", "%1/с");

// A text of the panel's, of the play controls' or of the step window's own in the
// language the windows speak now.
inline QString PanelText(const char* source)
{
    return QCoreApplication::translate("PseudocodePanel", source);
}

inline QString PlayText(const char* source)
{
    return QCoreApplication::translate("PlayControls", source);
}

inline QString StepWindowText(const char* source)
{
    return QCoreApplication::translate("StepWindow", source);
}

} // namespace pseudocode_texts
