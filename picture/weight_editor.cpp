#include "weight_editor.h"

#include <QKeyEvent>

WeightEditor::WeightEditor(QWidget* parent) : QLineEdit(parent)
{
    setAccessibleName(tr("Вес ветви"));
    // Room for "-10" or "150", which are refused with a reason rather than not typed.
    setMaxLength(6);
    hide();
}

void WeightEditor::open(const QPoint& where, const QString& weight)
{
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(QStringLiteral("-999")) + 16, metrics.height() + 8);
    const QRect area = parentWidget()->rect();
    move(std::clamp(where.x() - width() / 2, 0, std::max(0, area.width() - width())),
         std::clamp(where.y() - height() / 2, 0, std::max(0, area.height() - height())));
    setText(weight);
    selectAll();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void WeightEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit accepted(text());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit cancelled();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void WeightEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Only Enter writes: a weight half typed when the user looks elsewhere is dropped.
    if (isVisible() && event->reason() != Qt::PopupFocusReason)
        emit cancelled();
}

void WeightEditor::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Вес ветви"));
}
