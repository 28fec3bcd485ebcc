#pragma once

#include <QObject>
#include <QString>

// Turns an integer into a label text: `format` with its lowest place marker replaced by the value.
class QIntegerFormatter : public QObject
{
    Q_OBJECT

public:
    explicit QIntegerFormatter(const QString& format = QString(), QObject* parent = nullptr)
        : QObject(parent), format(format)
    {}

    QString format;

public slots:
    virtual void put(int value);

signals:
    void provide(const QString& text);
};
