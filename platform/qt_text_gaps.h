#pragma once

#include <QTranslator>

namespace platform {

// The Russian for the few texts of Qt's own dialogs that its Russian catalogue lacks:
// installed after it, it answers those and leaves every other text to it.
class QtTextGaps : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

} // namespace platform
