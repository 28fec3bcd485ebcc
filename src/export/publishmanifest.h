#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

// What one publishing run wrote into its root, kept there so that the next run can leave alone
// every file whose inputs and output are still as recorded. The manifest may have been edited or
// damaged by anyone with access to the target: it is read with a size bound, and an entry whose
// name leads outside the root, or that is malformed, is dropped (its file is then written again).
struct ManifestEntry
{
    QString path;      // relative to the publishing root
    qint64 size = -1;  // of the written file
    QByteArray sha256; // hex, of the written file
    // What decides the file's bytes besides its source (render settings, the template file).
    QJsonObject inputs;
    // The picture the file was rendered from: the hex SHA-256 of its path (the manifest is as public
    // as the gallery), its size, modification time (ms since the epoch) and, once size or time
    // disagreed with an earlier run, the hex SHA-256 of its content.
    QString source;
    qint64 sourceSize = -1;
    qint64 sourceModified = -1;
    QByteArray sourceSha256;
    // Written by an earlier run and not by the last one: kept until the user asks for its removal.
    bool stale = false;
};

class PublishManifest
{
public:
    // A manifest larger than this is not read; a gallery of thousands of pictures stays far below.
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;
    static constexpr int maxEntries = 200000;

    // Where gallery `suffix` keeps its manifest, relative to the publishing root.
    static QString pathFor(const QString& suffix);

    // False (and an empty manifest) when json is not a manifest of this format. Entries with an
    // unsafe or duplicate path are dropped silently.
    bool parse(const QByteArray& json, QString* error = nullptr);
    QByteArray toJson() const;

    bool isEmpty() const { return m_entries.isEmpty(); }
    const ManifestEntry* find(const QString& path) const;
    void insert(const ManifestEntry& entry) { m_entries.insert(entry.path, entry); }
    void remove(const QString& path) { m_entries.remove(path); }
    QList<ManifestEntry> entries() const { return m_entries.values(); }

private:
    QMap<QString, ManifestEntry> m_entries;
};

// Hex SHA-256 of the file, read in chunks; empty when it cannot be read or is no regular file.
QByteArray fileSha256(const QString& path);
