#pragma once

#include <QByteArray>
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
    // After a failure because the server's certificate or host key is not trusted: what it showed.
    virtual std::optional<PeerIdentity> untrustedPeer() const { return std::nullopt; }
};

// The two-line error text of publishing: the message, then the path concerned.
QString fileError(const QString& message, const QString& path);
