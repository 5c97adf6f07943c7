#include "picture_window.h"

#include "picture/graph_view.h"
#include "picture/picture_tools.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString SizeKey = QStringLiteral("pictureWindow/size");

} // namespace

PictureWindow::PictureWindow(GraphView* small)
    : QWidget(small, Qt::Window), view_(new GraphView(this)), fullScreen_(new QAction(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->follow(small);
    view_->magnifyBeyond(small->size());
    view_->setFocus();

    // This is the large picture already.
    view_->largePictureAction()->setVisible(false);
    fullScreen_->setShortcut(Qt::Key_F11);
    fullScreen_->setCheckable(true);
    fullScreen_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    addAction(fullScreen_);
    connect(fullScreen_, &QAction::triggered, this, &PictureWindow::toggleFullScreen);
    view_->tools()->addTool(fullScreen_);
    retranslate();
    // Escape leaves the full screen as in a video player; in a window it does nothing.
    auto* leave = new QShortcut(Qt::Key_Escape, this);
    connect(leave, &QShortcut::activated, this, [this] {
        if (isFullScreen())
            toggleFullScreen();
    });

    const QScreen* screen = small->screen() ? small->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(1024, 768);
    const QSize kept = QSettings().value(SizeKey).toSize();
    resize(kept.isValid() ? kept.boundedTo(available) : defaultSize(available));
}

QSize PictureWindow::defaultSize(const QSize& screen)
{
    // As the picture in the main window, 345 by 285, scaled to three quarters of the
    // screen's height or width, whichever is reached first.
    return QSize(345, 285).scaled(screen * 3 / 4, Qt::KeepAspectRatio);
}

void PictureWindow::bringForward()
{
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void PictureWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void PictureWindow::retranslate()
{
    setWindowTitle(tr("Алгоритм Дейкстры — рисунок"));
    fullScreen_->setText(tr("Во весь экран"));
}

void PictureWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::WindowStateChange) {
        fullScreen_->setChecked(isFullScreen());
        fullScreen_->setIcon(style()->standardIcon(isFullScreen() ? QStyle::SP_TitleBarNormalButton
                                                                  : QStyle::SP_TitleBarMaxButton));
    }
}

PictureWindow::~PictureWindow()
{
    // Open when the program ends: it goes with the main window, without being closed.
    if (isVisible())
        rememberSize();
}

void PictureWindow::rememberSize() const
{
    // The size chosen, not the screen's: full screen is a moment, not a size to come back to.
    const QRect normal = normalGeometry();
    QSettings().setValue(SizeKey, normal.isValid() ? normal.size() : size());
}

void PictureWindow::closeEvent(QCloseEvent* event)
{
    rememberSize();
    QWidget::closeEvent(event);
}
