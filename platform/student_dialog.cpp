#include "student_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

StudentDialog::StudentDialog(const platform::StudentRequest& request) : QDialog(request.owner)
{
    name_ = new QLineEdit(request.name, this);
    id_ = new QLineEdit(request.id, this);
    form_ = new QFormLayout(this);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    form_->addRow(note_);
    for (QLineEdit* field : {name_, id_}) {
        auto* label = new QLabel(this);
        label->setBuddy(field);
        form_->addRow(label, field);
    }
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* save = buttons_->button(QDialogButtonBox::Ok);
    form_->addRow(buttons_);
    const auto named = [this, save] { save->setEnabled(!name_->text().trimmed().isEmpty()); };
    connect(name_, &QLineEdit::textChanged, this, named);
    named();
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
    name_->setFocus();
}

platform::StudentAnswer StudentDialog::answer() const
{
    return {name_->text().simplified(), id_->text().trimmed()};
}

void StudentDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void StudentDialog::retranslate()
{
    setWindowTitle(tr("Кто сдаёт попытку"));
    name_->setPlaceholderText(tr("Иванов Иван"));
    id_->setPlaceholderText(tr("как в списке класса"));
    note_->setText(tr("Фамилия и имя, ID или e-mail — как у учителя в списке класса. Программа "
                      "запомнит их."));
    static_cast<QLabel*>(form_->labelForField(name_))->setText(tr("Фамилия и имя:"));
    static_cast<QLabel*>(form_->labelForField(id_))->setText(tr("ID или e-mail:"));
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("Сохранить"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
}
