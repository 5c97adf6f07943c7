#pragma once

#include <QObject>
#include <QSyntaxHighlighter>

class QPlainTextEdit;

// Shows in the edge list how the reader reads each line, without changing the text: the
// characters it never reads in grey, a line that gives no edge in grey, part of an edge
// underlined, a field that is no number underlined in red, every line after the 25th in
// grey.
class EdgeListHighlighter : public QSyntaxHighlighter
{
public:
    explicit EdgeListHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;
};

// The same reading in words: a tool tip over each line, and over the cursor's line when
// the keyboard moves it to another.
class EdgeListExplainer : public QObject
{
    Q_OBJECT

public:
    explicit EdgeListExplainer(QPlainTextEdit* edgeList);

    // What the reader makes of line `index` (from 0).
    QString explanation(int index) const;
    // The text broken into lines of at most `width` characters at spaces where it can be
    // (a longer word keeps a line of its own), as the tool tips show it.
    static QString wrapped(const QString& text, int width = 60);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void explainCursorLine();

    QPlainTextEdit* edgeList_;
    QObject* viewport_; // the box's, where tool tips are asked for
    EdgeListHighlighter* highlighter_;
    int cursorLine_ = 0;
    bool movedByKeyboard_ = false;
};
