#include "edge_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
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
    setWindowTitle(QStringLiteral("Добавить ветвь"));
    source_ = spinBox(FirstNode, LastNode, request.source, this);
    target_ = spinBox(FirstNode, LastNode, request.target, this);
    weight_ = spinBox(LeastWeight, GreatestWeight, request.weight, this);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Из узла:"), source_);
    form->addRow(QStringLiteral("В узел:"), target_);
    form->addRow(QStringLiteral("Вес:"), weight_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Добавить"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    source_->setFocus();
    source_->selectAll();
}

platform::EdgeAnswer EdgeDialog::answer() const
{
    return {source_->value(), target_->value(), weight_->value()};
}
