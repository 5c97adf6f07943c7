#pragma once

#include <QWidget>

struct PictureGeometry;
class QAction;
class QGraphicsOpacityEffect;
class QToolButton;

// A row of small buttons in the top right corner of the widget it is made on, over the
// picture: the commands of its context menu where they can be seen. Each button stands
// for a QAction, so the menu, the key and the button are one command with one text, and
// a checkable action gives a button that stays down. Faint until the mouse is over it,
// so that the graph under it still reads.
class PictureTools : public QWidget
{
    Q_OBJECT

public:
    explicit PictureTools(QWidget* picture);

    QToolButton* addTool(QAction* action);
    QList<QToolButton*> buttons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();

    QGraphicsOpacityEffect* fade_;
};

// Whether anything of the drawing (a circle, a line, a label or note) falls in `rect`.
bool DrawnWithin(const PictureGeometry& geometry, const QRectF& rect);

// What a button's tool tip says: the command, and its key where it has one.
QString ToolTipOf(const QAction& action);
