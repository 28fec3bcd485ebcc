#pragma once

#include <QObject>
#include <QString>

// Turns a number into a label text: `format` with its place marker replaced by the value written
// with a printf-style format letter and precision (-1 for the default).
class QDoubleFormatter : public QObject
{
    Q_OBJECT

public:
    explicit QDoubleFormatter(const QString& format = QString(), char numberFormat = 'g', int precision = -1,
                              QObject* parent = nullptr)
        : QObject(parent), format(format), numberFormat(numberFormat), precision(precision)
    {}

    QString format;
    char numberFormat;
    int precision;

public slots:
    virtual void put(double value);

signals:
    void provide(const QString& text);
};
