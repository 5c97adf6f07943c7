#include "edge_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The node numbers and the weights the fixed-position line reads back.
constexpr int FirstNode = 1;
constexpr int LastNode = 12;
constexpr int LeastWeight = -9;
constexpr int GreatestWeight = 99;

QSpinBox* spinBox(int least, int greatest, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(least, greatest);
    box->setValue(value);
    return box;
}

} // namespace

EdgeDialog::EdgeDialog(const platform::EdgeRequest& request) : QDialog(request.owner)
{
    source_ = spinBox(FirstNode, LastNode, request.source, this);
    target_ = spinBox(FirstNode, LastNode, request.target, this);
    weight_ = spinBox(LeastWeight, GreatestWeight, request.weight, this);
    form_ = new QFormLayout(this);
    for (QSpinBox* field : {source_, target_, weight_}) {
        auto* label = new QLabel(this);
        label->setBuddy(field);
        form_->addRow(label, field);
    }
    // Buttons of our own, not the box's standard ones: those the box names afresh on a
    // change of language, after the dialog has named them.
    auto* buttons = new QDialogButtonBox(this);
    add_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    form_->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
    source_->setFocus();
    source_->selectAll();
}

platform::EdgeAnswer EdgeDialog::answer() const
{
    return {source_->value(), target_->value(), weight_->value()};
}

void EdgeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void EdgeDialog::retranslate()
{
    setWindowTitle(tr("Добавить ветвь"));
    const auto label = [this](QWidget* field, const QString& text) {
        static_cast<QLabel*>(form_->labelForField(field))->setText(text);
    };
    label(source_, tr("Из узла:"));
    label(target_, tr("В узел:"));
    label(weight_, tr("Вес:"));
    add_->setText(tr("Добавить"));
    cancel_->setText(tr("Отмена"));
}
