#include "picture_tools.h"

#include "picture_geometry.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace {

// Faint enough for a node under a button to be seen, strong enough to be found.
constexpr qreal RestingOpacity = 0.45;
constexpr int IconSize = 16;
// Clear of the picture's frame and the focus frame drawn inside it.
constexpr int Margin = 4;

} // namespace

bool DrawnWithin(const PictureGeometry& geometry, const QRectF& rect)
{
    if (rect.isEmpty())
        return false;
    for (const NodeShape& node : geometry.nodes) {
        const QRectF circle(node.centre - QPointF(node.radius, node.radius),
                            QSizeF(2 * node.radius, 2 * node.radius));
        if (circle.intersects(rect) || node.noteRect.intersects(rect))
            return true;
    }
    for (const EdgeShape& edge : geometry.edges) {
        if (edge.labelRect.intersects(rect))
            return true;
        // A line passes through the corner without a point of its polygon in it.
        const qreal reach = std::max(edge.lineWidth, edge.headHalfWidth);
        const QRectF widened = rect.adjusted(-reach, -reach, reach, reach);
        QPolygonF line = edge.line;
        line << edge.tip;
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QLineF segment(line[i - 1], line[i]);
            const int steps = std::max(1, static_cast<int>(segment.length() / 2));
            for (int s = 0; s <= steps; ++s) {
                if (widened.contains(segment.pointAt(static_cast<qreal>(s) / steps)))
                    return true;
            }
        }
    }
    return false;
}

QString ToolTipOf(const QAction& action)
{
    // The menu's «…» promises a window; a tool tip names the command.
    QString text = action.text();
    text.remove(u'&');
    if (text.endsWith(u'…'))
        text.chop(1);
    const QString key = action.shortcut().toString(QKeySequence::NativeText);
    return key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key);
}

PictureTools::PictureTools(QWidget* picture)
    : QWidget(picture), fade_(new QGraphicsOpacityEffect(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    setAccessibleName(tr("Команды рисунка"));
    fade_->setOpacity(RestingOpacity);
    setGraphicsEffect(fade_);
    picture->installEventFilter(this);
    place();
}

QToolButton* PictureTools::addTool(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(IconSize, IconSize));
    // The keys and the menu reach every command; the tab order stays the window's.
    button->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(button);
    // After the button's own update from the action, which would put back a bare text.
    const auto update = [this, button, action] {
        button->setToolTip(ToolTipOf(*action));
        button->setVisible(action->isVisible());
        place();
    };
    update();
    connect(action, &QAction::changed, button, update);
    return button;
}

QList<QToolButton*> PictureTools::buttons() const
{
    return findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void PictureTools::place()
{
    adjustSize();
    const QWidget* picture = parentWidget();
    move(picture->width() - width() - Margin, Margin);
    raise();
}

bool PictureTools::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void PictureTools::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Команды рисунка"));
}

void PictureTools::enterEvent(QEnterEvent* event)
{
    fade_->setOpacity(1);
    QWidget::enterEvent(event);
}

void PictureTools::leaveEvent(QEvent* event)
{
    setAccessibleName(tr("Команды рисунка"));
    fade_->setOpacity(RestingOpacity);
    QWidget::leaveEvent(event);
}
