#pragma once

#include <QLineEdit>

// The small box at the pointer that asks an edge's weight: Enter hands the text over,
// Escape or a click elsewhere drops it. What was there is selected, so that one key
// replaces it.
class WeightEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit WeightEditor(QWidget* parent);

    // Opens at `where` in the parent, inside it, showing `weight` selected.
    void open(const QPoint& where, const QString& weight);

signals:
    void accepted(const QString& text);
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
};
