#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

#include "filemanager.h"
#include "ftplocation.h"

// How a run reaches a server location, besides the location itself.
struct PublishTargetOptions
{
    // The run's cancel flag, written by another thread; may be null.
    const std::atomic<bool>* cancelFlag = nullptr;
    // A certificate or host-key fingerprint (SHA-256) trusted for this run besides the stored ones.
    QByteArray trustedFingerprint;
    // The clear password when it was found outside the location (the keyring, the environment); it stands
    // in for the location's own. Empty: the location's.
    QString password;
};

// The one place where a server location's protocol picks its publishing target: FTP, FTP with explicit
// TLS, SFTP. The location is as stored (its password enciphered); the target gets what the trust store
// holds for its host and port. Called on the thread that will use the target (the export thread).
// nullptr, with the reason in *error, for a protocol this build cannot publish to.
std::unique_ptr<FileManager> createPublishTarget(const FtpLocation& location,
                                                 const PublishTargetOptions& options, QString* error);
