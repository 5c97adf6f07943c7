#pragma once

#include "prompter.h"

#include <QDialog>

class QLineEdit;

// «Кто сдаёт попытку»: the student's name and ID, as the teacher's class list has them,
// asked once before an attempt is first saved. «Сохранить» waits for a name.
class StudentDialog : public QDialog
{
public:
    explicit StudentDialog(const platform::StudentRequest& request);

    platform::StudentAnswer answer() const;

private:
    QLineEdit* name_;
    QLineEdit* id_;
};
