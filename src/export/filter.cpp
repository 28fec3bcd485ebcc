#include "filter.h"

#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QRectF>

#include "osimage.h"
#include "template.h"

void ReplaceFilter::setVars(const QVariantMap& table)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        vars.insert(it.key(), it.value());
}

bool ReplaceFilter::process(const FileContext& context, QVariant& data)
{
    if (!data.canConvert<QString>())
        return false;

    QString text = data.toString();
    // The filter's own parameters come first so that they may use the template and file variables.
    substituteVars(vars, text);
    if (context.vars)
        substituteVars(*context.vars, text);
    if (context.files) {
        substituteVars(*context.files, text);
        // rel# paths are relative to the folder the file itself is published in.
        substitutePath(*context.files, QFileInfo(QLatin1Char('/') + context.dest).path(), text);
    }
    data = text;
    return true;
}

namespace {

// The band sizes sit in the rectangle's edge coordinates (left, top, right, bottom); a whole-number
// "rect" parameter arrives with the inclusive +1 on its size, so rounding gives them back directly.
QRect marginsBands(const QVariant& margins)
{
    switch (margins.typeId()) {
    case QMetaType::QRectF: {
        const QRectF rect = margins.toRectF();
        return QRect(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height()));
    }
    case QMetaType::QRect:
        return margins.toRect();
    default:
        // No bands: a null QRect would put -1 into the right and bottom bands and stretch the picture
        // one pixel past its edge.
        return QRect(QPoint(0, 0), QPoint(0, 0));
    }
}

} // namespace

bool ResizeFilter::process(const FileContext& context, QVariant& data)
{
    Q_UNUSED(context);
    if (data.typeId() != QMetaType::QImage)
        return false;
    const QImage image = data.value<QImage>();
    // A picture that could not be decoded cannot be resized; publishing a blank frame in its place
    // would hide the fault.
    if (image.isNull())
        return false;

    const int height = params.value(QStringLiteral("height")).toInt();
    const int width = params.value(QStringLiteral("width")).toInt();
    if (width > 0 && height > 0)
        data = scaled(image, QSize(width, height), marginsBands(params.value(QStringLiteral("margins"))));
    return true;
}
