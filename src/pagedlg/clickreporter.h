#pragma once

#include <QObject>
#include <QString>

// The page's "App" object: the only thing of the dialog the page's script can reach. It passes a
// click's position path on and nothing else.
class ClickReporter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void getWebIndexes(const QString& path) { emit clicked(path); }

signals:
    void clicked(const QString& path);
};
