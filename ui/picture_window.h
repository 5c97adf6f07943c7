#pragma once

#include <QWidget>

class GraphView;
class QAction;

// The picture large: a window of its own, any size and full screen (F11, and F11 or Escape
// back), showing what the main window's picture shows with its menu and buttons. It comes
// back at the size it was last closed at.
class PictureWindow : public QWidget
{
    Q_OBJECT

public:
    // `small` is the picture followed; the window belongs to it and closes with it.
    explicit PictureWindow(GraphView* small);
    ~PictureWindow() override;

    // Shown, brought back from the task bar if it was put there, and to the front.
    void bringForward();

    GraphView* view() const { return view_; }
    QAction* fullScreenAction() const { return fullScreen_; }

    // The size it opens at when no size was kept: most of the screen, with the picture's
    // proportions.
    static QSize defaultSize(const QSize& screen);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A new language, besides the full screen's coming and going.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void toggleFullScreen();
    void rememberSize() const;

    GraphView* view_;
    QAction* fullScreen_;
};
