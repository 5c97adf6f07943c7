#include "execute_texts.h"

#include "platform/numbers.h"

#include <QCoreApplication>

QString executeResultText(const route::TRouteResult& result)
{
    return QString::fromStdString(result.PathText);
}

QString executeCostText(const route::TRouteResult& result)
{
    return platform::FloatToStr(result.Cost);
}

QString executeCostLabel(const route::TRouteResult& result)
{
    return QCoreApplication::translate("ExecuteTexts", "Минимальная стоимость: %1")
        .arg(executeCostText(result));
}
