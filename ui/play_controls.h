#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

// ▶/⏸ and a speed from a quarter of a step to four steps a second: while playing it asks
// for the next step on every tick, and its owner stops it at the end.
class PlayControls : public QWidget
{
    Q_OBJECT

public:
    PlayControls(const QString& playTip, QWidget* parent);

    bool playing() const;
    double stepsPerSecond() const;

    QToolButton* playButton() const { return play_; }
    QSlider* speed() const { return speed_; }

public slots:
    void setPlaying(bool playing);
    void toggle() { setPlaying(!playing()); }
    void faster();
    void slower();

signals:
    void started(); // before the first tick: the owner may go back to the start
    void tick();

private:
    void showSpeed();

    QToolButton* play_;
    QSlider* speed_;
    QLabel* speedText_;
    QTimer* timer_;
    QString playTip_;
};
