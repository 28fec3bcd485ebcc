#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a server showed of itself when publishing stopped because its TLS certificate or SSH host key is
// not trusted yet: enough for the user to decide, and the fingerprint to remember when they do.
struct PeerIdentity
{
    enum class Kind
    {
        Certificate,
        HostKey
    };

    Kind kind = Kind::Certificate;
    QString host;
    quint16 port = 0;
    // Certificates only.
    QString subject;
    QString issuer;
    QDateTime validFrom;
    QDateTime validTo;
    // Host keys only, e.g. "ssh-ed25519".
    QString keyType;
    // SHA-256 of the DER certificate or of the host key blob.
    QByteArray sha256;
    // Another identity was trusted before for this host and port: a warning, not a question.
    bool changed = false;
};
