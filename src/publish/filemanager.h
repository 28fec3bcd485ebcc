#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

#include "peeridentity.h"

// A publishing target: where the export writes every folder and file it produces.
// Created, used and destroyed on the export thread.
class FileManager : public QObject
{
    Q_OBJECT

public:
    explicit FileManager(QObject* parent = nullptr) : QObject(parent) {}
    ~FileManager() override = default;

    // The directory exists when this returns true.
    virtual bool mkpath(const QString& path) = 0;
    // The destination now holds exactly these bytes.
    virtual bool putfile(const QString& destination, const QByteArray& data) = 0;
    // The destination now holds a copy of the local source file.
    virtual bool putfile(const QString& destination, const QString& localSource) = 0;
    virtual QString errorString() const = 0;
    // Reads the file at source into data, when it holds at most maxBytes. False with the reason in
    // error when it is missing, larger, or cannot be read; by default targets cannot read back.
    virtual bool getFile(const QString& source, QByteArray* data, qint64 maxBytes, QString* error);
    // The regular files directly in folder and their sizes. False with the reason in error when the
    // folder cannot be listed; by default targets cannot list folders.
    virtual bool listFiles(const QString& folder, QMap<QString, qint64>* sizes, QString* error);
    // The file at path is gone when this returns true; false with the reason in error. By default
    // targets cannot remove files.
    virtual bool removeFile(const QString& path, QString* error);
    // After a failure because the server's certificate or host key is not trusted: what it showed.
    virtual std::optional<PeerIdentity> untrustedPeer() const { return std::nullopt; }
};

// The two-line error text of publishing: the message, then the path concerned.
QString fileError(const QString& message, const QString& path);
