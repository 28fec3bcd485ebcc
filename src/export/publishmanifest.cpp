/*
 * Reads and writes the JSON manifest of a publishing run, and hashes files so that they can be
 * compared with its entries. parse rebuilds the path-keyed map from scratch. It rejects the whole
 * document on size, syntax, format or version, and skips single malformed entries. toJson writes
 * the map back and leaves out optional fields that are empty. fileSha256 produces the lowercase
 * hex digests the entries store.
 */
#include "publishmanifest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "exportchecks.h"

namespace {

const QLatin1String formatName("tesra-publish-manifest");
constexpr int formatVersion = 1;

// Accepts exactly 64 lowercase hex characters, the form toHex gives a SHA-256, so an uppercase
// digest is rejected.
bool isHexDigest(const QByteArray& text)
{
    if (text.size() != 64)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

QString PublishManifest::pathFor(const QString& suffix)
{
    return QStringLiteral("engine/publish%1.json").arg(suffix);
}

const ManifestEntry* PublishManifest::find(const QString& path) const
{
    const auto it = m_entries.constFind(path);
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

bool PublishManifest::parse(const QByteArray& json, QString* error)
{
    // Cleared before any check, so a failing parse also discards the entries of an earlier parse.
    m_entries.clear();
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Checked before parsing, so oversized input is never handed to the JSON parser.
    if (json.size() > maxBytes)
        return fail(QStringLiteral("manifest larger than %1 bytes").arg(maxBytes));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(parseError.errorString());
    // A top-level array gives an empty object here, which then fails the format check.
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != formatName ||
        root.value(QStringLiteral("version")).toInt() != formatVersion)
        return fail(QStringLiteral("not a manifest of this version"));
    const QJsonArray files = root.value(QStringLiteral("files")).toArray();
    // The limit counts the raw array, including entries that are dropped below.
    if (files.size() > maxEntries)
        return fail(QStringLiteral("too many entries"));
    for (const QJsonValue& value : files) {
        const QJsonObject object = value.toObject();
        ManifestEntry entry;
        const QString path = object.value(QStringLiteral("path")).toString();
        // Only names that are already in their clean form: anything else was not written by us.
        if (path.isEmpty() || pathInsideRoot(path) != path || m_entries.contains(path))
            continue;
        entry.path = path;
        // A missing or non-numeric size reads as -1 and drops the entry, while 0 is a valid size.
        entry.size = qint64(object.value(QStringLiteral("size")).toDouble(-1));
        entry.sha256 = object.value(QStringLiteral("sha256")).toString().toLatin1();
        if (entry.size < 0 || !isHexDigest(entry.sha256))
            continue;
        entry.inputs = object.value(QStringLiteral("inputs")).toObject();
        entry.source = object.value(QStringLiteral("source")).toString();
        entry.sourceSize = qint64(object.value(QStringLiteral("sourceSize")).toDouble(-1));
        entry.sourceModified = qint64(object.value(QStringLiteral("sourceModified")).toDouble(-1));
        entry.sourceSha256 = object.value(QStringLiteral("sourceSha256")).toString().toLatin1();
        // A malformed source digest does not drop the entry: the entry stays as if no digest had
        // been recorded.
        if (!entry.sourceSha256.isEmpty() && !isHexDigest(entry.sourceSha256))
            entry.sourceSha256.clear();
        entry.stale = object.value(QStringLiteral("stale")).toBool();
        m_entries.insert(path, entry);
    }
    return true;
}

QByteArray PublishManifest::toJson() const
{
    QJsonArray files;
    for (const ManifestEntry& entry : m_entries) {
        QJsonObject object;
        object.insert(QStringLiteral("path"), entry.path);
        object.insert(QStringLiteral("size"), double(entry.size));
        object.insert(QStringLiteral("sha256"), QString::fromLatin1(entry.sha256));
        if (!entry.inputs.isEmpty())
            object.insert(QStringLiteral("inputs"), entry.inputs);
        // Source size and time are written only together with a source, so they read back as -1
        // when the source is empty.
        if (!entry.source.isEmpty()) {
            object.insert(QStringLiteral("source"), entry.source);
            object.insert(QStringLiteral("sourceSize"), double(entry.sourceSize));
            object.insert(QStringLiteral("sourceModified"), double(entry.sourceModified));
        }
        if (!entry.sourceSha256.isEmpty())
            object.insert(QStringLiteral("sourceSha256"), QString::fromLatin1(entry.sourceSha256));
        if (entry.stale)
            object.insert(QStringLiteral("stale"), true);
        files.append(object);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), formatName);
    root.insert(QStringLiteral("version"), formatVersion);
    root.insert(QStringLiteral("files"), files);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray fileSha256(const QString& path)
{
    QFile file(path);
    // Hashing reads the open file through the device, so a read error yields an empty digest, not
    // a partial one.
    if (!isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}
