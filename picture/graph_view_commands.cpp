// The picture's commands: its context menu, the keys that reach them from anywhere in the
// window, and the buttons in its corner.
#include "graph_view.h"

#include "picture_tools.h"
#include "platform/application.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

void GraphView::createCommands()
{
    const auto command = [](auto handler) {
        return [handler] { platform::Application::instance().runCommand(handler); };
    };
    // A command with a key works wherever the focus is in the window, not only in the
    // open menu; one with an icon is also a button in the picture's corner.
    const auto add = [this](const QString& text,
                            QStyle::StandardPixmap icon = QStyle::SP_CustomBase,
                            const QKeySequence& key = {}) {
        QAction* action = menu_->addAction(text);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        if (icon != QStyle::SP_CustomBase)
            action->setIcon(style()->standardIcon(icon));
        return action;
    };
    QAction* passes = add(QStringLiteral("Ход обхода…"), QStyle::SP_FileDialogDetailedView);
    connect(passes, &QAction::triggered, this, &GraphView::passTableRequested);
    QAction* steps =
        add(QStringLiteral("Кратчайший путь по шагам…"), QStyle::SP_MediaSkipForward, Qt::Key_F7);
    connect(steps, &QAction::triggered, this, &GraphView::stepTableRequested);
    QAction* practice =
        add(QStringLiteral("Проверь себя…"), QStyle::SP_DialogApplyButton, Qt::Key_F8);
    connect(practice, &QAction::triggered, this, &GraphView::practiceRequested);
    menu_->addSeparator();
    connect(add(QStringLiteral("Сохранить рисунок…")), &QAction::triggered, this,
            command([this] { savePicture(); }));
    connect(add(QStringLiteral("Копировать рисунок")), &QAction::triggered, this,
            command([this] { copyPicture(); }));
    largePicture_ =
        add(QStringLiteral("Рисунок в отдельном окне"), QStyle::SP_TitleBarMaxButton, Qt::Key_F9);
    connect(largePicture_, &QAction::triggered, this, &GraphView::largePictureRequested);
    menu_->addSeparator();
    QAction* report = add(QStringLiteral("Сохранить отчёт…"), QStyle::SP_DialogSaveButton);
    connect(report, &QAction::triggered, this, &GraphView::reportRequested);
    // Last, so that the items above keep their places for those who reach them by keys.
    menu_->addSeparator();
    QAction* variant = add(QStringLiteral("Новый вариант"), QStyle::SP_BrowserReload);
    connect(variant, &QAction::triggered, this, &GraphView::newVariantRequested);

    // The large window in the corner, where a window's own button to enlarge it is.
    for (QAction* action : {passes, steps, practice, report, variant, largePicture_})
        tools_->addTool(action);
}

QList<QAction*> GraphView::menuActions() const
{
    return menu_->actions();
}
