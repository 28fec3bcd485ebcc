/*
 * Runs one import through a UrlHandler and keeps what it returned, its error flag and text, and
 * the items it produced. Helpers list the items' titles and urls in the handler's order.
 */
#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include "imageitem.h"
#include "urlhandler.h"

// The outcome of one import, as the window sees it.
struct Imported
{
    bool ok = false;
    bool hasError = false;
    QString error;
    QList<QSharedPointer<ImageItem>> items;
    QStringList titles() const
    {
        QStringList list;
        for (const auto& item : items)
            list << item->title();
        return list;
    }
    QStringList urls() const
    {
        QStringList list;
        for (const auto& item : items)
            list << item->url();
        return list;
    }
};

// The default maxCount is the largest int, so without a limit everything is asked for. The error
// state is read only after getImages returns.
inline Imported importFrom(UrlHandler& handler, const QString& url, int maxCount = 2147483647)
{
    Imported result;
    result.ok = handler.getImages(QUrl(url), maxCount, result.items);
    result.hasError = handler.hasError();
    result.error = handler.errorString();
    return result;
}
