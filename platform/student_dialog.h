#pragma once

#include "prompter.h"

#include <QCoreApplication>
#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// «Кто сдаёт попытку»: the student's name and ID, as the teacher's class list has them,
// asked once before an attempt is first saved. «Сохранить» waits for a name. Modal, but
// its texts follow the language should it change while the dialog is open.
class StudentDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(StudentDialog)

public:
    explicit StudentDialog(const platform::StudentRequest& request);

    platform::StudentAnswer answer() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QFormLayout* form_;
    QLabel* note_;
    QLineEdit* name_;
    QLineEdit* id_;
    QPushButton* save_;
    QPushButton* cancel_;
};
