#include "qt_text_gaps.h"

#include <cstring>

namespace platform {
namespace {

struct Gap
{
    const char* context;
    const char* source;
    const char* russian;
};

// The type column of the file dialog: Qt 6 moved these texts into a context of their
// own, which Qt's Russian catalogue does not have yet.
constexpr Gap Gaps[] = {
    {"QAbstractFileIconProvider", "Folder", "Папка"},
    {"QAbstractFileIconProvider", "Drive", "Диск"},
};

} // namespace

QString QtTextGaps::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return {};
    for (const Gap& gap : Gaps) {
        if (std::strcmp(context, gap.context) == 0 && std::strcmp(sourceText, gap.source) == 0)
            return QString::fromUtf8(gap.russian);
    }
    return {};
}

} // namespace platform
