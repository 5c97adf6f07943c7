#pragma once

#include <QPlainTextEdit>

namespace platform {

// A multi-line text box: word wrap on, no scroll bars, Tab moves the focus on.
// Lines are the lines as typed, one per line break, whatever the box shows wrapped.
class Memo : public QPlainTextEdit
{
public:
    explicit Memo(QWidget* parent = nullptr);

    int lineCount() const;
    // An index past the last line gives an empty text.
    QString line(int index) const;
    void addLine(const QString& text);
};

} // namespace platform
