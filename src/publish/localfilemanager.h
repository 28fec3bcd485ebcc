#pragma once

#include "filemanager.h"

// Publishing into a folder of the local file system.
class LocalFileManager : public FileManager
{
    Q_OBJECT

public:
    explicit LocalFileManager(QObject* parent = nullptr) : FileManager(parent) {}

    bool mkpath(const QString& path) override;
    bool putfile(const QString& destination, const QByteArray& data) override;
    bool putfile(const QString& destination, const QString& localSource) override;
    QString errorString() const override { return m_errorString; }

private:
    QString m_errorString;
};
