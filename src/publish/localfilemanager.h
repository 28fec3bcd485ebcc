#pragma once

#include "filemanager.h"

// Publishing into a folder of the local file system. Every file is written under a temporary name in
// its folder and renamed over the destination once complete; a failure leaves the old file (or none).
class LocalFileManager : public FileManager
{
    Q_OBJECT

public:
    explicit LocalFileManager(QObject* parent = nullptr) : FileManager(parent) {}

    bool mkpath(const QString& path) override;
    bool putfile(const QString& destination, const QByteArray& data) override;
    bool putfile(const QString& destination, const QString& localSource) override;
    QString errorString() const override { return m_errorString; }
    // Only regular files are read: a FIFO would block the run.
    bool getFile(const QString& source, QByteArray* data, qint64 maxBytes, QString* error) override;
    bool removeFile(const QString& path, QString* error) override;

private:
    // Sets the error text: message, path and, on a line of its own, the system's reason.
    bool fail(const QString& message, const QString& path, const QString& reason);

    QString m_errorString;
};

// Writes data under a temporary name beside path and renames it over path once complete. On failure
// path is as it was, and message receives what failed, the path and the system's reason, one a line.
bool writeFileWhole(const QString& path, const QByteArray& data, QString* message);
