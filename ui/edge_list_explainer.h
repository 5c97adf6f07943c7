#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSyntaxHighlighter>

#include <optional>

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
    bool event(QEvent* event) override;

private:
    void explainCursorLine();
    // The tool tip at `at` (global) with line `line`'s explanation, kept up over `place`.
    void showExplanation(const QPoint& at, int line, const QRect& place);

    QPlainTextEdit* edgeList_;
    QObject* viewport_; // the box's, where tool tips are asked for
    EdgeListHighlighter* highlighter_;
    int cursorLine_ = 0;
    // The explanation shown last, and where.
    struct Shown
    {
        QPoint at;
        int line;
        QRect place;
        QString text;
    };
    std::optional<Shown> shown_;
    bool movedByKeyboard_ = false;
};
