#include "pseudocode_panel.h"

#include "pseudocode_texts.h"

#include <QAccessible>
#include <QEvent>
#include <QFontDatabase>
#include <QListView>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

namespace texts = pseudocode_texts;

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The same tint as the labels a step lowers in the table: light enough for black text,
// and still a shade apart from white when printed in grey.
const QColor LitBackground(255, 232, 140);

} // namespace

PseudocodePanel::PseudocodePanel(route::Pseudocode code, QWidget* parent)
    : QWidget(parent), toggle_(new QToolButton(this)), list_(new QListView(this)),
      model_(new QStandardItemModel(this)), code_(code)
{
    toggle_->setCheckable(true);
    toggle_->setChecked(true);
    toggle_->setArrowType(Qt::DownArrow);
    toggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle_->setAutoRaise(true);
    toggle_->setFocusPolicy(Qt::TabFocus);
    connect(toggle_, &QToolButton::toggled, this, [this](bool open) { setFolded(!open); });

    list_->setModel(model_);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFocusPolicy(Qt::TabFocus);
    // The current line stays as bright when the focus is elsewhere in the window.
    QPalette palette = list_->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list_->setPalette(palette);

    const std::vector<std::string>& lines = route::text::Lines(code);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* item = new QStandardItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        model_->appendRow(item);
    }
    view_ = route::UnlitPseudocode(code);
    retranslate();

    // Tall enough for every line and a note or two; a longer note scrolls.
    const int lineHeight = list_->fontMetrics().lineSpacing();
    list_->setMinimumHeight(static_cast<int>(lines.size() + 2) * lineHeight +
                            2 * list_->frameWidth());
    // Narrow windows wrap the lines rather than cutting them.
    list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 16);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toggle_, 0, Qt::AlignLeft);
    layout->addWidget(list_, 1);
}

void PseudocodePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PseudocodePanel::retranslate()
{
    toggle_->setText(texts::PanelText(texts::PanelToggle));
    toggle_->setToolTip(texts::PanelText(texts::PanelToggleTip));
    const QString title = fromUtf8(route::text::Title(code_));
    list_->setAccessibleName(texts::PanelText(texts::ListName).arg(title));
    showView(route::PseudocodeView(view_));
}

void PseudocodePanel::showView(const route::PseudocodeView& view)
{
    view_ = view;
    const std::vector<std::string>& lines = route::text::Lines(code_);
    const QColor unlit = palette().color(QPalette::Disabled, QPalette::Text);
    const bool anyLit = view.current >= 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QStandardItem* item = model_->item(static_cast<int>(i));
        const QString number = QString::number(i + 1).rightJustified(2);
        const QString note = fromUtf8(view.notes[i]);
        QString text = QString::fromUtf8(texts::LineText).arg(number, fromUtf8(lines[i]));
        if (!note.isEmpty())
            text += QLatin1Char('\n') + QString::fromUtf8(texts::LineNote).arg(note);
        item->setText(text);
        const QString plain = fromUtf8(lines[i]).trimmed();
        item->setData(
            note.isEmpty()
                ? texts::PanelText(texts::LineAccessible).arg(i + 1).arg(plain)
                : texts::PanelText(texts::LineAccessibleNote).arg(i + 1).arg(plain, note),
            Qt::AccessibleTextRole);
        const bool lit = view.lit[i];
        const bool current = static_cast<int>(i) == view.current;
        item->setData(current ? texts::PanelText(texts::LineCurrent)
                      : lit   ? texts::PanelText(texts::LineLit)
                              : QString(),
                      Qt::AccessibleDescriptionRole);
        item->setData(lit ? QVariant(LitBackground) : QVariant(), Qt::BackgroundRole);
        // Where nothing is lit (the practice) every line reads alike.
        item->setData(anyLit && !lit ? QVariant(unlit) : QVariant(), Qt::ForegroundRole);
        QFont font = list_->font();
        font.setBold(current);
        item->setData(font, Qt::FontRole);
    }
    const int before = current_;
    current_ = view.current;
    if (current_ < 0) {
        list_->clearSelection();
        list_->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = model_->index(current_, 0);
    list_->setCurrentIndex(index);
    list_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index);
    const QString said = index.data(Qt::AccessibleTextRole).toString();
    if (current_ != before || said != said_)
        announce(current_, current_ != before);
    said_ = said;
}

// The list sends no event of its own for a selection made while it lacks the focus: the
// line newly selected says so itself, as a screen reader expects of a list item, and the
// same line with new numbers (the next slot of a step) says its new name.
void PseudocodePanel::announce(int row, bool moved)
{
    if (!QAccessible::isActive() || !list_->isVisible())
        return;
    QAccessibleInterface* listing = QAccessible::queryAccessibleInterface(list_);
    QAccessibleInterface* line = listing ? listing->child(row) : nullptr;
    if (!line)
        return;
    if (moved) {
        QAccessible::State selected;
        selected.selected = true;
        QAccessibleStateChangeEvent event(line, selected);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleEvent event(line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PseudocodePanel::setFolded(bool folded)
{
    list_->setVisible(!folded);
    toggle_->setChecked(!folded);
    toggle_->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
}

bool PseudocodePanel::folded() const
{
    return list_->isHidden();
}
