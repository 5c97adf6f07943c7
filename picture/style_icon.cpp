#include "style_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

class StyleIconEngine : public QIconEngine
{
public:
    StyleIconEngine(const QWidget* widget, QStyle::StandardPixmap icon)
        : widget_(widget), icon_(icon)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    QString iconName() override { return loaded().name(); }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new StyleIconEngine(*this); }
    QString key() const override { return QStringLiteral("StyleIconEngine"); }

private:
    const QIcon& loaded()
    {
        if (icon_ != QStyle::SP_CustomBase) {
            const QStyle* style = widget_ ? widget_->style() : nullptr;
            if (style)
                loaded_ = style->standardIcon(icon_, nullptr, widget_);
            icon_ = QStyle::SP_CustomBase;
        }
        return loaded_;
    }

    QPointer<const QWidget> widget_;
    QStyle::StandardPixmap icon_;
    QIcon loaded_;
};

} // namespace

QIcon StyleIconWhenDrawn(const QWidget* widget, QStyle::StandardPixmap icon)
{
    return QIcon(new StyleIconEngine(widget, icon));
}
