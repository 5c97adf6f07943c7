#include "report_pdf_pseudocode.h"

#include "report_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal Padding = 4;

QFont codeFont(int size)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString numbered(std::size_t index, const std::string& line)
{
    return QString::number(index + 1).rightJustified(2) + QStringLiteral("  ") +
           QString::fromStdString(line);
}

QString title(route::Pseudocode code)
{
    return QCoreApplication::translate("ReportPdf", "Псевдокод: %1")
        .arg(QString::fromStdString(route::text::Title(code)));
}

} // namespace

qreal ReportPseudocodeWidth(route::Pseudocode code, int fontSize)
{
    const QFontMetricsF metrics(codeFont(fontSize));
    qreal widest = QFontMetricsF(ReportFont(fontSize, true)).horizontalAdvance(title(code));
    const std::vector<std::string>& lines = route::text::Lines(code);
    for (std::size_t i = 0; i < lines.size(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(numbered(i, lines[i])));
    // A little over the measure: the PDF sets the face a shade wider than it measures.
    return widest * 1.03 + 2 * Padding;
}

qreal DrawReportPseudocode(QPainter* painter, route::Pseudocode code, const QPointF& at,
                           int fontSize)
{
    const QFont font = codeFont(fontSize);
    const QFont heading = ReportFont(fontSize, true);
    const qreal line = QFontMetricsF(font).height();
    const qreal headingHeight = QFontMetricsF(heading).height() + 2;
    const std::vector<std::string>& lines = route::text::Lines(code);
    const qreal height = 2 * Padding + headingHeight + line * static_cast<qreal>(lines.size());
    if (!painter)
        return height;
    const qreal width = ReportPseudocodeWidth(code, fontSize);
    painter->save();
    painter->setPen(QPen(ReportRuleColour, 0.6));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(at, QSizeF(width, height)));
    painter->setPen(Qt::black);
    painter->setFont(heading);
    qreal y = at.y() + Padding;
    painter->drawText(QRectF(at.x() + Padding, y, width, headingHeight),
                      Qt::AlignLeft | Qt::AlignTop, title(code));
    y += headingHeight;
    painter->setFont(font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        painter->drawText(QRectF(at.x() + Padding, y, width, line), Qt::AlignLeft | Qt::AlignTop,
                          numbered(i, lines[i]));
        y += line;
    }
    painter->restore();
    return height;
}
