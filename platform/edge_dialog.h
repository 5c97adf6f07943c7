#pragma once

#include "prompter.h"

#include <QCoreApplication>
#include <QDialog>

class QFormLayout;
class QPushButton;
class QSpinBox;

// «Добавить ветвь»: from, to and weight, each within what an edge line can hold, so that
// the keyboard alone draws a graph. Modal, but its texts follow the language should it
// change while the dialog is open.
class EdgeDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(EdgeDialog)

public:
    explicit EdgeDialog(const platform::EdgeRequest& request);

    platform::EdgeAnswer answer() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QFormLayout* form_;
    QSpinBox* source_;
    QSpinBox* target_;
    QSpinBox* weight_;
    QPushButton* add_;
    QPushButton* cancel_;
};
