#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

// ▶/⏸ and a speed from a quarter of a step to four steps a second: while playing it asks
// for the next step on every tick, and its owner stops it at the end. It says everything
// again in a new language as soon as one is chosen.
class PlayControls : public QWidget
{
    Q_OBJECT

public:
    // `playTip`: the ▶ button's tool tip, one of pseudocode_texts' (PlayTip,
    // PlayPassesTip), said in the language of the moment.
    PlayControls(const char* playTip, QWidget* parent);
    // A tip given as it is to be shown; one of pseudocode_texts' own (in Russian or as
    // translated now) is known by its source and follows the language too.
    PlayControls(const QString& playTip, QWidget* parent);

    bool playing() const;
    double stepsPerSecond() const;

    QToolButton* playButton() const { return play_; }
    QSlider* speed() const { return speed_; }

    // The ▶ button's tool tip from now on, as it is to be shown: its owner gives it again
    // in a new language.
    void setPlayTip(const QString& playTip);

public slots:
    void setPlaying(bool playing);
    void toggle() { setPlaying(!playing()); }
    void faster();
    void slower();

signals:
    void started(); // before the first tick: the owner may go back to the start
    void tick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showPlaying();
    void showSpeed();
    QString playTip() const;

    QToolButton* play_;
    QSlider* speed_;
    QLabel* speedText_;
    QTimer* timer_;
    const char* playTipSource_ = nullptr; // the catalogue's, where the tip is one of its own
    QString playTip_;                     // else the tip as given
};
