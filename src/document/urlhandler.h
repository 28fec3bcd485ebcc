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
    // Deletes every handler; the window calls it before the application object goes away.
    void clear();

private:
    QList<UrlHandler*> handlers;
};

extern UrlHandlerFactory urlHandlerFactory;
