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
    // Buttons of our own, not the box's standard ones: those the box names afresh on a
    // change of language, after the dialog has named them.
    auto* buttons = new QDialogButtonBox(this);
    save_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    form_->addRow(buttons);
    const auto named = [this] { save_->setEnabled(!name_->text().trimmed().isEmpty()); };
    connect(name_, &QLineEdit::textChanged, this, named);
    named();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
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
    save_->setText(tr("Сохранить"));
    cancel_->setText(tr("Отмена"));
}
