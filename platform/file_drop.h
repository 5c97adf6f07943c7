#pragma once

#include <QString>

#include <optional>

class QMimeData;

namespace platform {

// The file a drag carries when it carries exactly one local file, and nothing else
// then: several files, or a web address, are no file to open.
std::optional<QString> singleDroppedFile(const QMimeData* data);

// True when a drag carries local files at all; a text box leaves such drags to its window.
bool carriesFiles(const QMimeData* data);

} // namespace platform
