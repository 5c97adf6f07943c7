#pragma once

#include "prompter.h"

#include <QDialog>

class QSpinBox;

// «Добавить ветвь»: from, to and weight, each within what an edge line can hold, so that
// the keyboard alone draws a graph.
class EdgeDialog : public QDialog
{
public:
    explicit EdgeDialog(const platform::EdgeRequest& request);

    platform::EdgeAnswer answer() const;

private:
    QSpinBox* source_;
    QSpinBox* target_;
    QSpinBox* weight_;
};
