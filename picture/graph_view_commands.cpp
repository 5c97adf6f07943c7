// The picture's commands: its context menu, the keys that reach them from anywhere in the
// window, and the buttons in its corner.
#include "graph_view.h"

#include "edge_drawing.h"
#include "picture_tools.h"
#include "platform/application.h"
#include "platform/file_dialog.h"
#include "style_icon.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

// «Ветвь» has no icon among the style's own: two nodes and the arrow between them.
QIcon EdgeIcon(const QColor& ink)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2.5));
    painter.drawEllipse(QPointF(7, 25), 5, 5);
    painter.drawEllipse(QPointF(25, 7), 5, 5);
    painter.drawLine(QPointF(11, 21), QPointF(20, 12));
    painter.drawLine(QPointF(20, 12), QPointF(14, 13));
    painter.drawLine(QPointF(20, 12), QPointF(19, 18));
    return QIcon(pixmap);
}

} // namespace

void GraphView::createCommands()
{
    const auto command = [](auto handler) {
        return [handler] { platform::Application::instance().runCommand(handler); };
    };
    // A command with a key works wherever the focus is in the window, not only in the
    // open menu; one with an icon is also a button in the picture's corner.
    const auto add = [this](const char* text, QStyle::StandardPixmap icon = QStyle::SP_CustomBase,
                            const QKeySequence& key = {}) {
        QAction* action = menu_->addAction(QString());
        commandTexts_.emplace_back(action, text);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        if (icon != QStyle::SP_CustomBase)
            action->setIcon(StyleIconWhenDrawn(this, icon));
        return action;
    };
    QAction* passes = add(QT_TR_NOOP("Ход обхода…"), QStyle::SP_FileDialogDetailedView);
    connect(passes, &QAction::triggered, this, &GraphView::passTableRequested);
    QAction* steps =
        add(QT_TR_NOOP("Кратчайший путь по шагам…"), QStyle::SP_MediaSkipForward, Qt::Key_F7);
    connect(steps, &QAction::triggered, this, &GraphView::stepTableRequested);
    QAction* practice = add(QT_TR_NOOP("Проверь себя…"), QStyle::SP_DialogApplyButton, Qt::Key_F8);
    connect(practice, &QAction::triggered, this, &GraphView::practiceRequested);
    menu_->addSeparator();
    connect(add(QT_TR_NOOP("Сохранить рисунок…")), &QAction::triggered, this,
            command([this] { savePicture(); }));
    connect(add(QT_TR_NOOP("Копировать рисунок")), &QAction::triggered, this,
            command([this] { copyPicture(); }));
    largePicture_ =
        add(QT_TR_NOOP("Рисунок в отдельном окне"), QStyle::SP_TitleBarMaxButton, Qt::Key_F9);
    connect(largePicture_, &QAction::triggered, this, &GraphView::largePictureRequested);
    QAction* afresh = add(QT_TR_NOOP("Расположить заново"), QStyle::SP_CustomBase,
                          QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(afresh, &QAction::triggered, this, &GraphView::arrangeAfresh);
    menu_->addSeparator();
    report_ = add(QT_TR_NOOP("Сохранить отчёт…"), QStyle::SP_DialogSaveButton);
    connect(report_, &QAction::triggered, this, &GraphView::reportRequested);
    drawing_ = new EdgeDrawing(this);
    // A new drawing is painted under the gestures' layer, the layer with it.
    connect(this, &GraphView::pictureShown, drawing_, &EdgeDrawing::pictureShown);
    menu_->addSeparator();
    drawing_->drawEdgeAction()->setIcon(EdgeIcon(palette().color(QPalette::WindowText)));
    menu_->addAction(drawing_->drawEdgeAction());
    menu_->addAction(drawing_->addEdgeAction());
    // Last, so that the items above keep their places for those who reach them by keys.
    menu_->addSeparator();
    QAction* variant = add(QT_TR_NOOP("Новый вариант"), QStyle::SP_BrowserReload);
    connect(variant, &QAction::triggered, this, &GraphView::newVariantRequested);

    // The large window in the corner, where a window's own button to enlarge it is.
    for (QAction* action :
         {passes, steps, practice, report_, variant, drawing_->drawEdgeAction(), largePicture_})
        tools_->addTool(action);
}

void GraphView::retranslateCommands()
{
    setAccessibleName(tr("Граф"));
    setWhatsThis(keyboardHelp());
    // "name|patterns": only the name is words.
    saveDialog_->setFilter(tr("Рисунок SVG или PNG *.svg *.png") +
                           QStringLiteral("|*.svg;*.png"));
    for (const auto& [action, text] : commandTexts_)
        action->setText(tr(text));
}

QList<QAction*> GraphView::menuActions() const
{
    return menu_->actions();
}
