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

    // The whole text from a text file, line breaks of any system accepted; the box is
    // left alone when the text is the same. Throws FileError, the box unchanged.
    void loadFromFile(const QString& path);
    // The whole text to a text file, CR LF between lines. Throws FileError.
    void saveToFile(const QString& path) const;
};

} // namespace platform
