/*
 * Gallery owns a project's picture list, its two property sets and an undo stack, and reads and
 * writes the project XML. Model signals, the stack's clean state and the properties' own flags
 * together decide whether the project has changes; reportModification emits modificationChanged
 * only when that combined answer flips. Edits of picture fields become undo commands through the
 * model's edit interceptor. load resets the gallery and reads format 2.0 or 2.5, resolving
 * relative picture paths against the project folder; save always writes 2.5 through an atomic file
 * write.
 */
#include "gallery.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "appinfo.h"
#include "platform.h"
#include "projectfile.h"
#include "undocommands.h"
#include "urlhandler.h"

Gallery::Gallery(QObject* parent)
    : QObject(parent), m_settings(new Properties), m_scriptSettings(new Properties)
{
    // Reordering, insertion, removal and item changes in the model all count as edits of the
    // project.
    connect(&m_images, &ImageListModel::layoutChanged, this, &Gallery::changed);
    connect(&m_images, &ImageListModel::rowsInserted, this, &Gallery::rowsChanged);
    connect(&m_images, &ImageListModel::rowsRemoved, this, &Gallery::rowsChanged);
    connect(&m_images, qOverload<const QModelIndex&>(&ImageListModel::itemChanged), this,
            &Gallery::itemChanged);
    // The stack's clean-state and index changes both lead to reportModification, which drops
    // repeats.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, &Gallery::reportModification);
    // Edits of the pictures' fields become commands, so that each can be taken back.
    m_images.setEditInterceptor([this](const QModelIndex& index, const QVariant& value) {
        // While a command applies its change the interceptor stands aside, so a command's own
        // write is not wrapped in yet another command.
        if (applyingCommand > 0)
            return false;
        const QVariant old = m_images.data(index, Qt::EditRole);
        // The same value again is no step to take back, but still an edit of the project.
        if (old == value) {
            markModified();
            return true;
        }
        // push runs the command's redo, which makes the edit itself.
        m_undoStack.push(
            new EditImageFieldCommand(this, m_images.item(index.row()), index.column(), old, value));
        return true;
    });
    connect(&m_undoStack, &QUndoStack::indexChanged, this, &Gallery::reportModification);
}

void Gallery::markModified()
{
    // Changes made by undo or redo are tracked by the stack's clean state; marking them here would
    // leave the project changed after undoing back to the saved state.
    if (applyingCommand > 0)
        return;
    modified = true;
    reportModification();
}

void Gallery::reportModification()
{
    const bool now = hasChanges();
    // Emits only on a real change of the answer, however many signals arrive.
    if (now == reportedModified)
        return;
    reportedModified = now;
    emit modificationChanged(now);
}

void Gallery::changed()
{
    markModified();
}

void Gallery::rowsChanged(const QModelIndex&, int, int)
{
    markModified();
}

void Gallery::itemChanged(const QModelIndex&)
{
    markModified();
}

bool Gallery::hasChanges() const
{
    // True if any of the four sources holds a change: after undoing every command since the last
    // setChanged(false), the stack is clean, but a row insertion outside the stack still keeps
    // this true.
    return modified || !m_undoStack.isClean() || m_settings->isModified() || m_scriptSettings->isModified();
}

void Gallery::setChanged(bool value)
{
    // true only sets the flag; false also clears both property sets' flags and marks the stack
    // clean.
    modified = value;
    if (!value) {
        m_settings->setModified(false);
        m_scriptSettings->setModified(false);
        m_undoStack.setClean();
    }
    reportModification();
}

void Gallery::reset()
{
    // Commands hold items and rows of the gallery that goes away.
    m_undoStack.clear();
    // Removing the rows emits rowsRemoved and marks the project modified; setChanged(false) at the
    // end clears that again.
    m_images.removeRows(0, m_images.rowCount());
    setupDefaultSettings();
    setChanged(false);
}

void Gallery::setupDefaultSettings()
{
    Properties& p = *m_scriptSettings;
    // Script settings are rebuilt from scratch, while the general settings only have these keys
    // overwritten and keep any others.
    p.clear();
    p.setProperty(QStringLiteral("ImageWidth"), 640);
    p.setProperty(QStringLiteral("ImageHeight"), 360);
    p.setProperty(QStringLiteral("Segments"), 5);
    p.setProperty(QStringLiteral("TweenTime"), 1.2);
    p.setProperty(QStringLiteral("TweenDelay"), 0.1);
    p.setProperty(QStringLiteral("TweenType"), QStringLiteral("easeInOutBack"));
    p.setProperty(QStringLiteral("ZDistance"), 0);
    p.setProperty(QStringLiteral("Expand"), 20);
    p.setProperty(QStringLiteral("InnerColor"), RGBToHexString(QColor(17, 17, 17)));
    p.setProperty(QStringLiteral("TextBackground"), RGBToHexString(QColor(51, 51, 51)));
    p.setProperty(QStringLiteral("AutoPlayDelay"), 3);
    p.setProperty(QStringLiteral("RDirection"), QStringLiteral("down"));
    p.setProperty(QStringLiteral("DescEnabled"), true);
    p.setProperty(QStringLiteral("DescType"), QStringLiteral("upDown"));
    p.setProperty(QStringLiteral("DescHeight"), 60);
    p.setProperty(QStringLiteral("LogoText"), AppInfo::organizationName);
    p.setProperty(QStringLiteral("LogoLink"), QStringLiteral("http://") + AppInfo::organizationDomain);
    p.setProperty(QStringLiteral("NoLogo"), 0);
    p.setProperty(QStringLiteral("StartBackground"), RGBToHexString(QColor(204, 204, 204)));
    p.setProperty(QStringLiteral("BackgroundColor"), QColor(Qt::white));
    p.setProperty(QStringLiteral("HeadFontSize"), 16);
    p.setProperty(QStringLiteral("HeadFontFamily"), QStringLiteral("Tahoma"));
    p.setProperty(QStringLiteral("HeadColor"), QColor(Qt::white));
    p.setProperty(QStringLiteral("ParaFontSize"), 12);
    p.setProperty(QStringLiteral("ParaFontFamily"), QStringLiteral("Tahoma"));
    p.setProperty(QStringLiteral("ParaColor"), QColor(QStringLiteral("#FFFF77")));
    p.setProperty(QStringLiteral("LinkColor"), QColor(QStringLiteral("#AAD2FF")));
    p.setProperty(QStringLiteral("LinkHoverColor"), QColor(Qt::white));

    Properties& s = *m_settings;
    s.setProperty(QStringLiteral("ImageQuality"), 90);
    s.setProperty(QStringLiteral("ImageAspectRatio"), true);
    s.setProperty(QStringLiteral("AutoOrient"), true);
    s.setProperty(QStringLiteral("PublishIndex"), QStringLiteral("index.html"));
    s.setProperty(QStringLiteral("PublishPreview"), true);
    s.setProperty(QStringLiteral("DefaultTargetLink"), QStringLiteral(""));
    s.setProperty(QStringLiteral("HtmlCharset"), QStringLiteral("UTF-8"));
    s.setProperty(QStringLiteral("GallerySuffix"), QStringLiteral("1"));
    s.setProperty(QStringLiteral("AutoLoop"), 1);
    s.setProperty(QStringLiteral("ShowControls"), true);
    s.setProperty(QStringLiteral("ShowDots"), true);
    s.setProperty(QStringLiteral("ShowFullscreen"), true);
    s.setProperty(QStringLiteral("DragFollow"), true);
    s.setProperty(QStringLiteral("PlaySound"), false);
    s.setProperty(QStringLiteral("LogoFile"), QStringLiteral(""));
    s.setProperty(QStringLiteral("SoundFile"), QStringLiteral(""));
    s.setProperty(QStringLiteral("SoundFilePath"), QStringLiteral(""));
    s.setProperty(QStringLiteral("LogoFilePath"), QStringLiteral(""));
    // Each reset makes a new id; loading replaces the whole general settings set, holding an id
    // only if the file stores one.
    s.setProperty(QStringLiteral("GalleryUuid"), QUuid::createUuid().toString(QUuid::WithBraces));
}

bool Gallery::save(const QString& path)
{
    m_errorString.clear();
    if (path.isEmpty()) {
        m_errorString = tr("No file name given");
        return false;
    }
    // The whole document is made in memory first, then written in one go to a new file that
    // replaces the project only when every byte reached the disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("LumenFrame"));
    writer.writeStartElement(QStringLiteral("Gallery"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.5"));

    QVariantMap settingsCopy = m_settings->values();
    // Written only when on: a project without it is read as one of the older versions, which did
    // not turn pictures by their camera orientation.
    if (!autoOrient())
        settingsCopy.remove(QStringLiteral("AutoOrient"));
    // The script settings travel nested inside the Settings map under the key Script, which
    // readVersion25 splits off again.
    settingsCopy.insert(QStringLiteral("Script"), m_scriptSettings->values());
    writer.writeStartElement(QStringLiteral("Settings"));
    writePropertyMap(writer, settingsCopy);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("Images"));
    for (const auto& item : m_images.allItems()) {
        writer.writeStartElement(QStringLiteral("Image"));
        item->save(writer);
        writer.writeEndElement();
    }
    // These three close Images, Gallery and LumenFrame, in that order.
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    buffer.close();

    // On failure the reason is left in m_errorString through the pointer.
    return writeFileAtomically(path, bytes, &m_errorString);
}

bool Gallery::load(const QString& path)
{
    m_errorString.clear();
    // An empty path fails without an error text.
    if (path.isEmpty())
        return false;
    // Opening a FIFO or a device for reading would wait for ever.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        m_errorString = tr("This file is not a tesra project.");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorString = file.errorString();
        return false;
    }
    // reset comes only after the file opened, so a file that cannot be opened leaves the current
    // gallery as it was.
    reset();
    // Set before reading, since resolvedPath takes relative picture paths from it.
    projectFolder = QFileInfo(path).absolutePath();

    QXmlStreamReader reader(&file);
    bool haveGallery = false;
    if (reader.readNextStartElement() && reader.name() == QLatin1String("LumenFrame")) {
        // Every Gallery child is read into the same gallery, so a file with two of them yields
        // both picture lists; other children are skipped.
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("Gallery")) {
                reader.skipCurrentElement();
                continue;
            }
            haveGallery = true;
            const QString version = reader.attributes().value(QLatin1String("version")).toString();
            if (version == QLatin1String("2.0")) {
                readVersion20(reader);
            } else if (version == QLatin1String("2.5")) {
                readVersion25(reader);
            } else {
                // raiseError puts the reader into its error state, which stops the drain below and
                // ends up in m_errorString.
                reader.raiseError(QStringLiteral("%1: %2").arg(tr("Unsupported project version"), version));
                break;
            }
        }
    }
    // Reading on to the end also finds malformed XML after the gallery.
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    if (reader.hasError())
        m_errorString = reader.errorString();
    else if (!haveGallery) // another program's XML would otherwise open as an empty gallery
        m_errorString = tr("This file is not a tesra project.");
    // true here means the file was opened and the gallery reset; a parse error or a foreign file
    // shows only in errorString, which callers check as well.
    return true;
}

namespace {

// A local path or a file URL, as opposed to an address of a photo service.
bool namesLocalPath(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    return text.startsWith(QLatin1String("file://")) || !text.contains(QLatin1String("://"));
}

} // namespace

QString Gallery::resolvedPath(const QString& text) const
{
    // A relative picture path is taken from the project's own folder, so that a project and its
    // pictures can move together (the example project relies on it).
    if (text.isEmpty() || text.contains(QLatin1String("://")) || !QFileInfo(text).isRelative())
        return text;
    // Addresses and absolute paths have been returned as they are. With the project in /home/p,
    // img/a.jpg becomes /home/p/img/a.jpg if that file exists; otherwise the text stays relative.
    const QString candidate = QDir(projectFolder).absoluteFilePath(text);
    return QFile::exists(candidate) ? QDir::cleanPath(candidate) : text;
}

bool Gallery::autoOrient() const
{
    // A missing key gives an invalid variant and so false, which is how a project saved with the
    // option off reads back.
    return m_settings->value(QStringLiteral("AutoOrient")).toBool();
}

QList<QSharedPointer<ImageItem>> Gallery::missingImages() const
{
    QList<QSharedPointer<ImageItem>> missing;
    for (const auto& item : m_images.allItems()) {
        if (item->isMissing())
            missing << item;
    }
    return missing;
}

void Gallery::readVersion25(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Settings")) {
            QVariantMap map = readPropertyMap(reader);
            // Script keys are set one by one over the defaults from reset, so a key the file lacks
            // keeps its default.
            const QVariantMap script = map.value(QStringLiteral("Script")).toMap();
            for (auto it = script.cbegin(); it != script.cend(); ++it)
                m_scriptSettings->setProperty(it.key(), it.value());
            map.remove(QStringLiteral("Script"));
            // The general settings are replaced as a whole: a default from reset that the file
            // does not hold, AutoOrient among them, is gone.
            m_settings = QSharedPointer<Properties>::create(map);
        } else if (reader.name() == QLatin1String("Images")) {
            readImages25(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
}

void Gallery::readImages25(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Image")) {
            reader.skipCurrentElement();
            continue;
        }
        // Children before "url" have nothing to attach to and are passed over.
        bool haveUrl = false;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("url")) {
                haveUrl = true;
                break;
            }
            reader.skipCurrentElement();
        }
        // No url child: the inner loop ended at the end of this Image, so the next Image follows.
        if (!haveUrl)
            continue;
        // The loop broke on the url element; its text is read here and the remaining children are
        // handed to the item's load.
        const QString url = resolvedPath(reader.readElementText());
        QSharedPointer<ImageItem> item;
        // Order of the tests: a local file as isLocalFile judges it, then an address a
        // photo-service handler claims, then any local-looking path, kept as a missing picture.
        if (isLocalFile(url)) {
            item.reset(new LocalImage(localPathOf(url)));
        } else if (UrlHandler* handler = urlHandlerFactory.getItemHandler(QUrl(url))) {
            item.reset(handler->createItem(QUrl(url)));
        } else if (namesLocalPath(url)) {
            // A picture that was moved or deleted keeps its place, texts and settings: dropping it
            // would lose them for good at the next save. It is named when the project opens and
            // before anything is published.
            const QString path = localPathOf(url);
            // When localPathOf gives nothing, the text itself becomes the path.
            item.reset(new LocalImage(path.isEmpty() ? url : path));
        }
        if (item) {
            item->load(reader);
            m_images.insert(item);
        } else {
            // An address no handler takes and that names no local path is dropped.
            reader.skipCurrentElement();
        }
    }
}

void Gallery::readVersion20(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        // Version 2.0 has no nested script settings: the script defaults from reset stay, and the
        // general settings are replaced as a whole.
        if (reader.name() == QLatin1String("Settings"))
            m_settings = QSharedPointer<Properties>::create(readPropertyMap(reader));
        else if (reader.name() == QLatin1String("Images"))
            readImages20(reader);
        else
            reader.skipCurrentElement();
    }
}

void Gallery::readImages20(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Image"))
            loadImageItem(reader);
        else
            reader.skipCurrentElement();
    }
}

void Gallery::loadImageItem(QXmlStreamReader& reader)
{
    QSharedPointer<ImageItem> item;
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        // Path makes the item and a later Path replaces it; Title or Rotate before any Path is
        // skipped.
        if (name == QLatin1String("Path")) {
            const QString path = resolvedPath(reader.readElementText());
            if (!path.isEmpty())
                item.reset(new LocalImage(path));
        } else if (name == QLatin1String("Title") && item) {
            item->setTitle(reader.readElementText());
        } else if (name == QLatin1String("Rotate") && item) {
            // Text that is not a number gives 0 before normalizing.
            item->setRotate(Rotate::normalized(reader.readElementText().trimmed().toInt()));
        } else {
            reader.skipCurrentElement();
        }
    }
    // An Image without a non-empty Path adds nothing.
    if (item)
        m_images.insert(item);
}
