#include "student_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

StudentDialog::StudentDialog(const platform::StudentRequest& request) : QDialog(request.owner)
{
    setWindowTitle(QStringLiteral("Кто сдаёт попытку"));
    name_ = new QLineEdit(request.name, this);
    name_->setPlaceholderText(QStringLiteral("Иванов Иван"));
    id_ = new QLineEdit(request.id, this);
    id_->setPlaceholderText(QStringLiteral("как в списке класса"));
    auto* form = new QFormLayout(this);
    auto* note = new QLabel(QStringLiteral("Фамилия и имя, ID или e-mail — как у учителя в списке "
                                           "класса. Программа запомнит их."),
                            this);
    note->setWordWrap(true);
    form->addRow(note);
    form->addRow(QStringLiteral("Фамилия и имя:"), name_);
    form->addRow(QStringLiteral("ID или e-mail:"), id_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* save = buttons->button(QDialogButtonBox::Ok);
    save->setText(QStringLiteral("Сохранить"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    form->addRow(buttons);
    const auto named = [this, save] { save->setEnabled(!name_->text().trimmed().isEmpty()); };
    connect(name_, &QLineEdit::textChanged, this, named);
    named();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    name_->setFocus();
}

platform::StudentAnswer StudentDialog::answer() const
{
    return {name_->text().simplified(), id_->text().trimmed()};
}
