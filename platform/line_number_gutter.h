#pragma once

#include <QWidget>

namespace platform {

class Memo;

// The narrow strip left of a text box's lines that numbers them, one number per line as
// typed (a line the box wraps keeps one number), so that "стр. 13" in a sentence can be
// found. Lines past `readLines` are numbered in grey, as their text is.
class LineNumberGutter : public QWidget
{
public:
    LineNumberGutter(Memo* memo, int readLines);

    // As wide as the largest number needs, and no wider: the box keeps its own size.
    int neededWidth() const;
    int readLines() const { return readLines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Memo* memo_;
    int readLines_;
};

} // namespace platform
