#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

// The step window's buttons (or other controls) side by side, or two and two where the
// window is too narrow for a row: a window squeezed beside the main window on a small
// screen keeps every one whole, its words in any language.
class StepButtons : public QWidget
{
public:
    StepButtons(const QList<QWidget*>& buttons, QWidget* parent);

    QSize sizeHint() const override;        // in a row
    QSize minimumSizeHint() const override; // two and two

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int spacing() const;
    int rowWidth(int from, int to) const; // buttons [from, to) side by side
    int rowHeight() const;
    bool fitsInARow(int width) const;
    // In a row where they fit, else two and two, each as wide as it asks.
    void fit();
    void arrange();

    QList<QWidget*> buttons_;
    bool inARow_ = true;
};
