#include "play_controls.h"

#include "pseudocode_texts.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <array>

namespace {

namespace texts = pseudocode_texts;

// Each a doubling of the last: a student slows down to read, or hurries past what is known.
constexpr std::array<double, 5> Speeds = {0.25, 0.5, 1, 2, 4};
constexpr int NormalSpeed = 2;

// The ▶ tips the windows give: known by their sources, so that they follow the language.
constexpr const char* KnownTips[] = {texts::PlayTip, texts::PlayPassesTip};

QString speedText(double speed)
{
    return texts::PlayText(texts::SpeedValue).arg(QLocale().toString(speed));
}

} // namespace

PlayControls::PlayControls(const char* playTip, QWidget* parent) : PlayControls(QString(), parent)
{
    playTipSource_ = playTip;
    showPlaying();
}

PlayControls::PlayControls(const QString& playTip, QWidget* parent)
    : QWidget(parent), play_(new QToolButton(this)), speed_(new QSlider(Qt::Horizontal, this)),
      speedText_(new QLabel(this)), timer_(new QTimer(this)), playTip_(playTip)
{
    for (const char* known : KnownTips) {
        if (playTip == QString::fromUtf8(known) || playTip == texts::PlayText(known))
            playTipSource_ = known;
    }
    play_->setFocusPolicy(Qt::TabFocus);
    speed_->setRange(0, static_cast<int>(Speeds.size()) - 1);
    speed_->setValue(NormalSpeed);
    speed_->setPageStep(1);
    speed_->setTickPosition(QSlider::TicksBelow);
    speed_->setFocusPolicy(Qt::TabFocus);
    speed_->setMaximumWidth(fontMetrics().averageCharWidth() * 14);
    connect(play_, &QToolButton::clicked, this, &PlayControls::toggle);
    connect(speed_, &QSlider::valueChanged, this, &PlayControls::showSpeed);
    connect(timer_, &QTimer::timeout, this, &PlayControls::tick);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(play_);
    layout->addWidget(speed_);
    layout->addWidget(speedText_);
    retranslate();
}

void PlayControls::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PlayControls::retranslate()
{
    speed_->setAccessibleName(texts::PlayText(texts::SpeedName));
    speedText_->setMinimumWidth(fontMetrics().horizontalAdvance(speedText(0.25)));
    showPlaying();
    showSpeed();
}

QString PlayControls::playTip() const
{
    return playTipSource_ ? texts::PlayText(playTipSource_) : playTip_;
}

void PlayControls::setPlayTip(const QString& playTip)
{
    playTipSource_ = nullptr;
    playTip_ = playTip;
    showPlaying();
}

bool PlayControls::playing() const
{
    return timer_->isActive();
}

double PlayControls::stepsPerSecond() const
{
    return Speeds[static_cast<std::size_t>(speed_->value())];
}

void PlayControls::setPlaying(bool playing)
{
    if (playing && !timer_->isActive()) {
        emit started();
        timer_->start();
    } else if (!playing) {
        timer_->stop();
    }
    showPlaying();
}

void PlayControls::showPlaying()
{
    const bool playing = this->playing();
    // The style's own media icons: the pause sign is missing from many fonts (DejaVu among
    // them), and a box where it should be says nothing.
    play_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    play_->setText(QString::fromUtf8(playing ? texts::Pause : texts::Play));
    play_->setAccessibleName(texts::PlayText(playing ? texts::PauseName : texts::PlayName));
    play_->setToolTip(playing ? texts::PlayText(texts::PauseTip) : playTip());
    QAccessibleEvent event(play_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PlayControls::faster()
{
    speed_->setValue(speed_->value() + 1);
}

void PlayControls::slower()
{
    speed_->setValue(speed_->value() - 1);
}

void PlayControls::showSpeed()
{
    const QString text = speedText(stepsPerSecond());
    speedText_->setText(text);
    const QString tip =
        texts::PlayText(texts::SpeedTip).arg(QLocale().toString(stepsPerSecond()));
    speed_->setToolTip(tip);
    speed_->setAccessibleDescription(tip);
    timer_->setInterval(static_cast<int>(1000 / stepsPerSecond()));
}
