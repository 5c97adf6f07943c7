#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace platform {

class LineNumberGutter;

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

    // Hands a dropped file to `open` instead of pasting its name; text is still dropped
    // into the box as text. A drag of several files is refused.
    void setFileDropHandler(std::function<void(const QString&)> open)
    {
        openDropped_ = std::move(open);
    }

    // A gutter left of the lines numbering them, inside the box's own place and size.
    // Lines past `readLines` are numbered in grey.
    void showLineNumbers(int readLines);
    LineNumberGutter* lineNumbers() const { return gutter_; }
    // For the gutter: the numbers of the lines shown within `area` of it.
    void paintLineNumbers(LineNumberGutter& gutter, const QRect& area);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void placeLineNumbers();

    std::function<void(const QString&)> openDropped_;
    LineNumberGutter* gutter_ = nullptr;
};

} // namespace platform
