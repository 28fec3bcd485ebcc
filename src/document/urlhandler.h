#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QUrl>

#include "imageitem.h"

// One importer per photo service: recognises its addresses, lists their photos as remote items,
// and makes empty remote items for the project loader.
class UrlHandler : public QObject
{
    Q_OBJECT

public:
    explicit UrlHandler(QObject* parent = nullptr) : QObject(parent) {}

    virtual bool validUrl(const QUrl& url) = 0;
    // A new, empty remote item for url, owned by the caller; null when none can be made.
    virtual ImageItem* createItem(const QUrl& url) = 0;
    // True when url can be the address of one of this service's items in a project file. An item
    // may live elsewhere than the pages that are imported (a photo file's own host).
    virtual bool ownsItemUrl(const QUrl& url) { return validUrl(url); }
    // Clears the error state; overrides call it first and append the photos they found.
    virtual bool getImages(const QUrl& url, int maxCount, QList<QSharedPointer<ImageItem>>& items);

    QString errorString() const { return m_errorString; }
    bool hasError() const { return m_hasError; }
    bool isAborted() const { return m_aborted; }

public slots:
    virtual void abort();

signals:
    void progress(int value, int total);

protected:
    void setError(const QString& text);

    QString m_errorString;
    bool m_hasError = false;
    bool m_aborted = false;
};

// The ordered registry of importers: the first one whose validUrl accepts an address handles it.
// Owns its handlers.
class UrlHandlerFactory
{
public:
    UrlHandlerFactory() = default;
    ~UrlHandlerFactory();
    UrlHandlerFactory(const UrlHandlerFactory&) = delete;
    UrlHandlerFactory& operator=(const UrlHandlerFactory&) = delete;

    void registerHandler(UrlHandler* handler);
    UrlHandler* getHandler(const QUrl& url) const;
    // The handler that makes the item stored under url in a project file.
    UrlHandler* getItemHandler(const QUrl& url) const;
    // Deletes every handler; the window calls it before the application object goes away.
    void clear();

private:
    QList<UrlHandler*> handlers;
};

extern UrlHandlerFactory urlHandlerFactory;
