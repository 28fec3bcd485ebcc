#include "galleryexport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <QTextCodec>
#include <QThreadPool>

#include <deque>

#include "appinfo.h"
#include "exportchecks.h"
#include "filter.h"
#include "gallery.h"
#include "imagerenderer.h"
#include "keywords.h"
#include "localfilemanager.h"
#include "pageeditor.h"
#include "pagetext.h"
#include "platform.h"
#include "projectfile.h"
#include "publishtarget.h"
#include "records.h"
#include "sftpfilemanager.h"
#include "template.h"

namespace {

const QString engineFolder = QStringLiteral("engine/");

QString fileNamePart(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString directoryPart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString normalizedRelative(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

QColor colorFromVariant(const QVariant& value)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QColor();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return HexStringToRGB(text);
    return QColor::fromString(text);
}

} // namespace

GalleryExport::GalleryExport(QObject* parent) : QThread(parent) {}

GalleryExport::~GalleryExport()
{
    cancel();
    wait();
}

void GalleryExport::publish(const Gallery* g)
{
    if (!g)
        return;
    gallery = g;
    settings = g->settings();
    scriptSettings = g->scriptSettings();
    m_failed = false;
    m_completed = false;
    cancelled = false;
    m_errorText.clear();
    m_warnings.clear();
    m_untrustedPeer.reset();
    m_filesWritten = 0;
    m_filesUnchanged = 0;
    m_picturesWritten = 0;
    m_filesRemoved = 0;
    start(QThread::InheritPriority);
}

void GalleryExport::cancel()
{
    cancelled = true;
}

void GalleryExport::advance(double step)
{
    progress += step;
    const int value = qRound(progress);
    if (value != lastProgress) {
        lastProgress = value;
        emit exportProgress(value);
    }
}

bool GalleryExport::validateProperties()
{
    if (!checkPropertyValues(vars, &m_errorText))
        return false;
    for (const auto& item : gallery->images()->allItems()) {
        if (!isAllowedLink(item->targetLink())) {
            m_errorText =
                tr("The link of the picture %1 must be an http, https, mailto or relative link, not "
                   "\"%2\".")
                    .arg(item->url(), item->targetLink().left(60));
            return false;
        }
    }
    // The suffix becomes part of folder and file names on the target.
    static const QRegularExpression safeSuffix(QStringLiteral("^[A-Za-z0-9_-]*$"));
    if (!safeSuffix.match(suffix).hasMatch()) {
        m_errorText =
            tr("The gallery number \"%1\" may hold only letters, digits, \"-\" and \"_\".").arg(suffix);
        return false;
    }
    return true;
}

bool GalleryExport::checkPictures()
{
    // A picture whose file is gone would leave a hole in the published gallery; the run stops
    // before anything is written and names every such picture.
    QStringList missing;
    for (const auto& item : gallery->images()->allItems()) {
        if (item->isMissing())
            missing << QDir::toNativeSeparators(item->getName());
    }
    if (missing.isEmpty())
        return true;
    m_errorText = tr("These pictures are missing on disk, so nothing was published:\n%1")
                      .arg(missing.join(QLatin1Char('\n')));
    return false;
}

void GalleryExport::addHtmlVariants()
{
    // Every text value also as <name>Html, escaped for HTML text and attribute values: a gallery
    // name with "&" or "<", or a watermark text holding "</script", would otherwise break the page
    // that embeds it.
    QVariantMap escaped;
    for (auto it = vars.cbegin(); it != vars.cend(); ++it) {
        if (it.value().typeId() == QMetaType::QVariantMap || it.key() == QLatin1String("ImageList") ||
            it.key().endsWith(QLatin1String("Html")))
            continue;
        escaped.insert(it.key() + QStringLiteral("Html"), variantText(it.value()).toHtmlEscaped());
    }
    for (auto it = escaped.cbegin(); it != escaped.cend(); ++it) {
        if (!vars.contains(it.key()))
            vars.insert(it.key(), it.value());
    }
}

bool GalleryExport::createTarget()
{
    const QString type = settings->value(QStringLiteral("PublishType")).toString();
    if (type == QLatin1String("page") || type == QLatin1String("file")) {
        fileManager = new LocalFileManager;
        return true;
    }
    if (type == QLatin1String("ftp")) {
        FtpLocation location;
        location.url = QUrl(settings->value(QStringLiteral("FtpServer")).toString());
        PublishTargetOptions options;
        options.cancelFlag = &cancelled;
        options.trustedFingerprint = runFingerprint;
        options.password = ftpPassword;
        fileManager = createPublishTarget(location, options, &m_errorText).release();
        return fileManager != nullptr;
    }
    return false;
}

void GalleryExport::run()
{
    progress = 0;
    lastProgress = -1;

    pathVars.clear();
    pathVars.insert(QStringLiteral("JsPath"), QStringLiteral("engine/js"));
    pathVars.insert(QStringLiteral("CssPath"), QStringLiteral("engine/css"));
    pathVars.insert(QStringLiteral("ImagePath"), QStringLiteral("engine/images"));

    vars = settings->values();
    const QVariantMap script = scriptSettings->values();
    for (auto it = script.cbegin(); it != script.cend(); ++it)
        vars.insert(it.key(), it.value());

    // The page declares the character set it is written in; a project without one is UTF-8.
    if (vars.value(QStringLiteral("HtmlCharset")).toString().isEmpty())
        vars.insert(QStringLiteral("HtmlCharset"), QStringLiteral("UTF-8"));

    suffix = settings->value(QStringLiteral("GallerySuffix")).toString();
    if (suffix.isEmpty())
        suffix = QStringLiteral("1");

    QString name = settings->value(QStringLiteral("GalleryName")).toString();
    Keywords* keywords = Keywords::getKeywords();
    QStringList words;
    if (!name.isEmpty())
        words << name;
    words << AppInfo::applicationName;
    const int count = keywords->count();
    const int k = keywords->index();
    words << (count ? keywords->keyword((k + 1) % count) : QString())
          << (count ? keywords->keyword((k + 2) % count) : QString());
    vars.insert(QStringLiteral("GalleryKeywords"), words.join(QStringLiteral(", ")));
    if (name.isEmpty()) {
        name = QStringLiteral("tesra Gallery");
        vars.insert(QStringLiteral("GalleryName"), name);
    }
    vars.insert(QStringLiteral("GalleryTitle"),
                QStringLiteral("%1 generated by %2").arg(name, AppInfo::organizationName));
    vars.insert(QStringLiteral("GalleryDesc"),
                QStringLiteral("%1 created with %2").arg(name, AppInfo::applicationName));

    pendingPagePath.clear();
    pendingPage.clear();
    pendingPageSource.clear();
    if (!validateProperties() || !checkPictures()) {
        m_failed = true;
    } else {
        const bool targetMade = createTarget();
        QScopedPointer<FileManager> target(fileManager);
        if (targetMade)
            runWithTarget();
        else
            m_failed = true;
        if (m_failed && targetMade)
            m_untrustedPeer = fileManager->untrustedPeer();
        fileManager = nullptr;
    }
    // A page the page dialog prepared for this run is never left with its placeholders unfilled.
    if (!m_completed)
        restoreEditedPage();
    pageBackup.clear();
    pageDeletions.clear();
}

void GalleryExport::runWithTarget()
{
    emit exportProgress(0);
    lastProgress = 0;
    emit exportStep(tr("Exporting engine"));

    fileVars = pathVars;
    publishPath = settings->value(QStringLiteral("PublishPath")).toString();
    publishPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // On a server a folder without a leading "/" stays relative: the target puts the directory the login
    // lands in before it, and an empty folder is that directory itself.
    const bool server = settings->value(QStringLiteral("PublishType")).toString() == QLatin1String("ftp");
    if (!publishPath.endsWith(QLatin1Char('/')) && !(server && publishPath.isEmpty()))
        publishPath += QLatin1Char('/');

    createImageList();
    fileVars = pathVars;
    templatePath = customTemplatePath.isEmpty() ? QStringLiteral("%1/templates/").arg(getResourcesPath())
                                                : customTemplatePath;

    QFile descriptor(templatePath + QStringLiteral("config.xml"));
    if (!descriptor.open(QIODevice::ReadOnly)) {
        m_errorText = fileError(tr("Can't open file"), descriptor.fileName());
        m_failed = true;
        return;
    }
    // A descriptor that does not parse would publish pictures without page or engine and call that
    // a success; it is an error of the template instead.
    QDomDocument doc;
    QString parseError;
    int errorLine = 0;
    if (!doc.setContent(&descriptor, &parseError, &errorLine)) {
        m_errorText =
            fileError(tr("Invalid template"),
                      QStringLiteral("%1:%2: %3").arg(descriptor.fileName()).arg(errorLine).arg(parseError));
        m_failed = true;
        return;
    }
    if (doc.documentElement().tagName() != QLatin1String("template")) {
        m_errorText = fileError(tr("Invalid template"), descriptor.fileName());
        m_failed = true;
        return;
    }
    {
        QDomElement root = doc.documentElement();
        const QDomElement params = root.firstChildElement(QStringLiteral("params"));
        if (!params.isNull())
            mergeVarList(vars, getParamList(params, true, vars), false, true);
        addHtmlVariants();

        QDomElement files = root.firstChildElement(QStringLiteral("files"));
        if (!files.isNull())
            settleDestinations(files);
        // The template's defaults are checked like the project's own values, and every file the
        // run will write is known now: nothing has been written yet.
        if (!checkPropertyValues(vars, &m_errorText) || !checkOutputs(files)) {
            m_failed = true;
            return;
        }
        loadManifest();
        planPictures(files);
        if (!files.isNull() && !processFiles(files, 20)) {
            m_failed = true;
            return;
        }
        QString src = root.firstChildElement(QStringLiteral("html")).attribute(QStringLiteral("src"));
        if (src.startsWith(QLatin1Char('/')))
            src.remove(0, 1);
        if (src.isEmpty()) {
            m_errorText = fileError(tr("Index file not specified"), tr("Invalid template"));
            m_failed = true;
            return;
        }
        if (!processHtml(src)) {
            m_failed = true;
            return;
        }
    }
    descriptor.close();

    // Logo and sound go through the target too, so that they also reach an FTP server.
    copyOptionalFile(QStringLiteral("LogoFile"), QStringLiteral("LogoFilePath"));
    copyOptionalFile(QStringLiteral("SoundFile"), QStringLiteral("SoundFilePath"));

    emit exportStep(tr("Exporting images"));
    if (!processImages(70)) {
        m_failed = true;
        return;
    }
    if (cancelled)
        return;
    if (!pendingPagePath.isEmpty() && !writeUserPage()) {
        m_failed = true;
        return;
    }
    // Only now does the page no longer refer to pictures taken out of the gallery.
    pruneLeftovers();
    if (cancelled)
        return;
    writeManifest();
    m_completed = true;
}

bool GalleryExport::writeUserPage()
{
    QString backup = pageBackup;
    QString error;
    QByteArray current;
    if (QFileInfo::exists(pendingPagePath)) {
        QFile file(pendingPagePath);
        if (!file.open(QIODevice::ReadOnly)) {
            m_errorText = fileError(tr("Can't open file"), pendingPagePath);
            return false;
        }
        current = file.readAll();
    }
    // Someone saved the page while the pictures were published: writing ours would lose that.
    if (pendingPagePath == vars.value(QStringLiteral("PublishFileName")).toString() &&
        current != pendingPageSource) {
        m_errorText = tr("The page %1 was changed while the gallery was published; it was left as it is. "
                         "Publish again.")
                          .arg(pendingPagePath);
        return false;
    }
    // The page as it is now is kept in a numbered backup, read back before the page is touched; one
    // made for this run already (by the page dialog) serves.
    if (backup.isEmpty() && QFileInfo::exists(pendingPagePath)) {
        if (!keepBackup(pendingPagePath, current, &backup, &error)) {
            m_errorText = tr("The page %1 was not changed: its backup %2 could not be written.\n%3")
                              .arg(pendingPagePath, backup, error);
            return false;
        }
    }
    if (!fileManager->putfile(pendingPagePath, pendingPage)) {
        m_errorText = fileManager->errorString();
        if (!backup.isEmpty())
            m_errorText += QLatin1Char('\n') + tr("The page as it was is kept in %1.").arg(backup);
        return false;
    }
    // Only now does no version of the page refer to them any more. The folder and file names are the
    // system's fixed ones, the same the page dialog uses.
    removeGalleryFiles(settings->value(QStringLiteral("PublishFileName")).toString(), pageDeletions,
                       PageStrings());
    return true;
}

void GalleryExport::restoreEditedPage()
{
    const QString page = settings->value(QStringLiteral("PublishFileName")).toString();
    if (pageBackup.isEmpty() || page.isEmpty())
        return;
    QString error;
    if (restorePage(page, pageBackup, &error)) {
        if (m_failed)
            m_errorText +=
                QLatin1Char('\n') +
                tr("The page %1 was put back as it was, from its backup %2.").arg(page, pageBackup);
    } else {
        m_failed = true;
        if (!m_errorText.isEmpty())
            m_errorText += QLatin1Char('\n');
        m_errorText +=
            tr("The page %1 could not be put back from its backup %2:\n%3").arg(page, pageBackup, error);
    }
}

void GalleryExport::copyOptionalFile(const QString& fileKey, const QString& pathKey)
{
    const QString file = pathInsideRoot(scriptSettings->value(fileKey).toString());
    const QString source = settings->value(pathKey).toString();
    // A missing file was reported as a warning before anything was written.
    if (file.isEmpty() || source.isEmpty() || !isRegularFile(source))
        return;
    const QString destination = publishPath + file;
    // Published again into the same folder, a logo chosen from there is its own destination.
    if (settings->value(QStringLiteral("PublishType")).toString() != QLatin1String("ftp") &&
        QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
        return;
    // A logo or sound that cannot be written does not stop the run, as one that is missing does not.
    const QString error = m_errorText;
    ManifestEntry entry;
    entry.path = file;
    if (fileManager->mkpath(directoryPart(destination)))
        putOutput(entry, nullptr, source);
    m_errorText = error;
}

bool GalleryExport::checkOptionalFile(const QString& file, const QString& pathKey, bool logo)
{
    if (file.isEmpty())
        return true;
    const QString source = settings->value(pathKey).toString();
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        const QString shown = source.isEmpty() ? file : source;
        m_warnings << (logo ? tr("The logo %1 was not found; the gallery is published without it.")
                            : tr("The sound %1 was not found; the gallery is published without it."))
                          .arg(shown);
        return true;
    }
    return logo ? checkLogoFile(source, &m_errorText) : checkSoundFile(source, &m_errorText);
}

bool GalleryExport::checkOutputs(const QDomElement& filesElement)
{
    // Every file the run writes, relative to the publishing root (local folder or FTP path).
    QStringList written;
    // And every file it reads: a FIFO or a device among them would block the run for ever.
    QStringList read;
    if (!filesElement.isNull()) {
        const QDomNodeList list = filesElement.elementsByTagName(QStringLiteral("file"));
        for (int i = 0; i < list.size(); ++i) {
            written << list.at(i).toElement().attribute(QStringLiteral("dest"));
            read << templatePath +
                        normalizedRelative(list.at(i).toElement().attribute(QStringLiteral("src")));
        }
    }
    if (settings->value(QStringLiteral("PublishType")).toString() == QLatin1String("page")) {
        read << settings->value(QStringLiteral("PublishFileName")).toString();
    } else if (!filesElement.isNull()) {
        const QDomElement html = filesElement.parentNode().firstChildElement(QStringLiteral("html"));
        const QString page = normalizedRelative(html.attribute(QStringLiteral("src")));
        if (!page.isEmpty()) // a template without its page fails with its own message later
            read << templatePath + page;
    }
    for (const QString& path : read) {
        if (!path.isEmpty() && QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
            m_errorText = tr("%1 is not a regular file; nothing was published.").arg(path);
            return false;
        }
    }
    QString page = settings->value(QStringLiteral("PublishIndex")).toString();
    if (page.isEmpty())
        page = QStringLiteral("index.html");
    written << page;
    const QString logo = scriptSettings->value(QStringLiteral("LogoFile")).toString();
    const QString sound = scriptSettings->value(QStringLiteral("SoundFile")).toString();
    if (!logo.isEmpty())
        written << logo;
    if (!sound.isEmpty())
        written << sound;
    for (const QString& path : written) {
        if (pathInsideRoot(path).isEmpty()) {
            m_errorText = tr("The file \"%1\" would be written outside the publishing folder %2; nothing was "
                             "published.")
                              .arg(path, publishPath);
            return false;
        }
    }
    if (!checkOptionalFile(logo, QStringLiteral("LogoFilePath"), true) ||
        !checkOptionalFile(sound, QStringLiteral("SoundFilePath"), false))
        return false;

    const QString type = settings->value(QStringLiteral("PublishType")).toString();
    if (type == QLatin1String("ftp"))
        return true;
    // On the local disk the output may be where the gallery's own pictures are.
    QStringList outputs;
    for (const QString& path : written)
        outputs << publishPath + pathInsideRoot(path);
    const QString folder = publishPath + QStringLiteral("data/images") + suffix + QLatin1Char('/');
    QStringList sources;
    const auto& items = gallery->images()->allItems();
    for (int i = 0; i < items.size(); ++i) {
        if (!items.at(i)->getName().isEmpty())
            sources << items.at(i)->getName();
        if (!imageNames.value(i).isEmpty())
            outputs << folder + imageNames.at(i) + QStringLiteral(".jpg");
    }
    const QString overwritten = overwrittenSource(outputs, sources);
    if (!overwritten.isEmpty()) {
        m_errorText = tr("Publishing would overwrite %1, a picture of this gallery; nothing was published. "
                         "Choose another output folder or move the picture.")
                          .arg(overwritten);
        return false;
    }
    // A page of the user's own that happens to carry the page's name is kept before it is replaced.
    // Publishing into a page rewrites that page on purpose, with a backup of its own.
    const QString pagePath = publishPath + pathInsideRoot(page);
    if (type == QLatin1String("file") && !isOwnPage(pagePath)) {
        if (!isRegularFile(pagePath)) {
            m_errorText = tr("%1 is not a regular file; nothing was published.").arg(pagePath);
            return false;
        }
        const QString backup = nextBackupPath(pagePath);
        if (!QFile::copy(pagePath, backup)) {
            m_errorText =
                tr("Can't keep a copy of the page %1 as %2; nothing was published.").arg(pagePath, backup);
            return false;
        }
        m_warnings << tr("The page %1 was not made by tesra; it was kept as %2 before it was replaced.")
                          .arg(pagePath, backup);
    }
    return true;
}

void GalleryExport::settleDestinations(QDomElement& filesElement)
{
    // Destinations are settled first, so that every file's text can refer to every other file.
    QDomNodeList list = filesElement.elementsByTagName(QStringLiteral("file"));
    for (int i = list.size() - 1; i >= 0; --i) {
        QDomElement element = list.at(i).toElement();
        const QString src = element.attribute(QStringLiteral("src"));
        if (src.isEmpty()) {
            filesElement.removeChild(element);
            continue;
        }
        const QString type = element.attribute(QStringLiteral("type")).toLower();
        QString dest = element.attribute(QStringLiteral("dest"));
        if (dest.isEmpty()) {
            if (type == QLatin1String("js"))
                dest = QStringLiteral("$JsPath$");
            else if (type == QLatin1String("css"))
                dest = QStringLiteral("$CssPath$");
            else if (type == QLatin1String("image"))
                dest = QStringLiteral("$ImagePath$");
            dest += QLatin1Char('/') + fileNamePart(src);
        }
        substituteVars(pathVars, dest);
        dest.replace(QStringLiteral("tesraXML"), QStringLiteral("tesraXML") + suffix);
        dest.replace(QStringLiteral("tesraCSS"), QStringLiteral("tesraCSS") + suffix);
        dest = normalizedRelative(dest);
        // The path variables already lead into engine/; a destination never gets it twice, and
        // the file variables record the path exactly as written, so rel# references resolve.
        if (!dest.startsWith(engineFolder))
            dest.prepend(engineFolder);
        element.setAttribute(QStringLiteral("dest"), dest);
        QString name = element.attribute(QStringLiteral("name"));
        if (name.isEmpty())
            name = fileNamePart(src);
        fileVars.insert(name, dest);
    }
}

bool GalleryExport::processFiles(QDomElement& filesElement, double share)
{
    const QDomNodeList list = filesElement.elementsByTagName(QStringLiteral("file"));
    const int count = list.size();
    for (int i = 0; i < count && !cancelled; ++i) {
        const QDomElement element = list.at(i).toElement();
        const QString src = normalizedRelative(element.attribute(QStringLiteral("src")));
        QString dest = normalizedRelative(element.attribute(QStringLiteral("dest")));
        substituteVars(pathVars, dest);

        if (!fileManager->mkpath(directoryPart(publishPath + dest))) {
            m_errorText = fileManager->errorString();
            return false;
        }
        const QList<QSharedPointer<Filter>> filters = getFilterList(element, vars);
        if (filters.isEmpty()) {
            ManifestEntry entry;
            entry.path = dest;
            entry.inputs.insert(QStringLiteral("template"), src);
            if (!putOutput(entry, nullptr, templatePath + src))
                return false;
        } else {
            const bool image = element.attribute(QStringLiteral("type")).toLower() == QLatin1String("image");
            if (!processFile(filters, image ? ImageFile : TextFile, src, dest))
                return false;
        }
        advance(share / count);
    }
    return true;
}

bool GalleryExport::processFile(const QList<QSharedPointer<Filter>>& filters, FileType type,
                                const QString& src, const QString& dest)
{
    emit processItem(publishPath + dest);
    QString charset = vars.value(QStringLiteral("HtmlCharset")).toString();
    if (charset.isEmpty())
        charset = QStringLiteral("UTF-8");

    const QString sourcePath = templatePath + src;
    if (!QFile::exists(sourcePath)) {
        m_errorText = fileError(tr("File not found"), src);
        return false;
    }
    QVariant data;
    if (type == ImageFile)
        data = QImage(sourcePath);
    else
        data = readFile(sourcePath);

    const Filter::FileContext context{src, dest, &vars, &fileVars};
    for (const auto& filter : filters) {
        if (!filter->process(context, data)) {
            m_errorText = fileError(tr("Error processing file"), src);
            return false;
        }
    }

    QByteArray bytes;
    if (data.typeId() == QMetaType::QImage) {
        const QByteArray format = QFileInfo(dest).suffix().toLower().toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(format)) {
            m_errorText = fileError(tr("No image writer for this file type"), dest);
            return false;
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!data.value<QImage>().save(&buffer, format.constData())) {
            m_errorText = fileError(tr("Error processing file"), src);
            return false;
        }
    } else {
        QTextCodec* codec = QTextCodec::codecForName(charset.toLatin1());
        bytes = codec->fromUnicode(data.toString());
    }
    // The variables a text file uses all end up in its bytes, so comparing those is exact.
    ManifestEntry entry;
    entry.path = dest;
    entry.inputs.insert(QStringLiteral("template"), src);
    entry.inputs.insert(QStringLiteral("templateSha256"), QString::fromLatin1(fileSha256(sourcePath)));
    return putOutput(entry, &bytes);
}

void GalleryExport::createImageList()
{
    imageNames.clear();
    QHash<QString, int> counters;
    QSet<QString> taken;
    QStringList records;
    QString firstImage;
    const auto& items = gallery->images()->allItems();
    for (const auto& item : items) {
        const QString base = QFileInfo(item->getName()).completeBaseName();
        if (base.isEmpty()) {
            // Kept in step with the gallery, so every image finds its own name later.
            imageNames << QString();
            continue;
        }
        QString name = normalizeString(base);
        if (taken.contains(name) || name.isEmpty()) {
            int n = counters.value(name, 0);
            QString candidate;
            do {
                candidate = QStringLiteral("%1_%2").arg(name).arg(n++);
            } while (taken.contains(candidate));
            counters.insert(name, n);
            name = candidate;
        }
        taken.insert(name);
        imageNames << name;
        const QString fileName = QStringLiteral("%1.jpg").arg(name);
        // The first picture that has a name: the page shows it before the player starts.
        if (firstImage.isEmpty())
            firstImage = fileName;
        records << imageRecord(*item, fileName, *settings, *scriptSettings);
    }
    vars.insert(QStringLiteral("ImageList"), records.join(QStringLiteral("\r\n")));
    vars.insert(QStringLiteral("FirstImage"), firstImage);
}

bool GalleryExport::processImages(double share)
{
    const QString folder = publishPath + QStringLiteral("data/images") + suffix;
    const QSize target(scriptSettings->value(QStringLiteral("ImageWidth")).toInt(),
                       scriptSettings->value(QStringLiteral("ImageHeight")).toInt());
    const bool keepAspect = settings->value(QStringLiteral("ImageAspectRatio")).toBool();
    const bool autoOrient = gallery->autoOrient();
    QColor background = colorFromVariant(vars.value(QStringLiteral("ImageBgColor")));
    // Without a colour of the template's own, transparent parts take the player's background.
    if (!background.isValid())
        background = colorFromVariant(vars.value(QStringLiteral("BackgroundColor")));
    int quality = -1;
    if (settings->contains(QStringLiteral("ImageQuality")))
        quality = qBound(0, settings->value(QStringLiteral("ImageQuality")).toInt(), 100);

    if (!fileManager->mkpath(folder)) {
        m_errorText = fileManager->errorString();
        return false;
    }

    // Pictures are decoded and encoded on all cores a few ahead of the one being written; the
    // target still receives them one at a time, in gallery order, on this thread.
    const auto& items = gallery->images()->allItems();
    const int count = items.size();
    releaseLargeBuffersEagerly();
    // Two full-HD renders of 24-megapixel photos fit side by side; larger decodes run alone.
    // Declared before the pool: the pool's destructor waits for renders that still use it.
    MemoryBudget budget(112);
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    const int lookAhead = pool.maxThreadCount() + 1;
    std::deque<QFuture<RenderResult>> pending;
    int submitted = 0;

    int named = 0;
    int unchanged = 0;
    for (int i = 0; i < count; ++i) {
        if (!items.at(i)->getName().isEmpty() && !imageNames.value(i).isEmpty())
            ++named;
        if (pictureUnchanged.value(i))
            ++unchanged;
    }
    if (unchanged > 0)
        emit processItem(tr("unchanged, %1 of %2").arg(unchanged).arg(named));

    auto submitUpTo = [&](int limit) {
        for (; submitted < count && submitted < limit; ++submitted) {
            const auto& item = items.at(submitted);
            if (item->getName().isEmpty() || imageNames.value(submitted).isEmpty() ||
                pictureUnchanged.value(submitted)) {
                pending.emplace_back();
                continue;
            }
            RenderJob job{item->getName(), item->rotate(), target,     keepAspect,
                          background,      quality,        autoOrient, &cancelled};
            pending.push_back(QtConcurrent::run(&pool, [job, &budget] { return renderImage(job, &budget); }));
        }
    };

    for (int i = 0; i < count && !cancelled; ++i) {
        submitUpTo(i + lookAhead);
        QFuture<RenderResult> future = pending.front();
        pending.pop_front();
        const auto& item = items.at(i);
        if (item->getName().isEmpty() || imageNames.value(i).isEmpty())
            continue;
        if (pictureUnchanged.value(i)) {
            newManifest.insert(pictureEntries.at(i));
            ++m_filesUnchanged;
            advance(share / count);
            continue;
        }
        emit processItem(item->url());
        emit processPicture(i + 1, count, item->url());
        // Renders watch the cancel flag themselves and give up within their decode, so a cancel
        // ends this wait soon; the picture in hand is then not written.
        future.waitForFinished();
        if (cancelled)
            break;
        const RenderResult result = future.result();
        if (!result.ok) {
            m_errorText = QStringLiteral("%1: %2").arg(tr("Can't load image"), item->url());
            if (!result.error.isEmpty())
                m_errorText += QLatin1Char('\n') + result.error;
            return false;
        }
        const int written = m_filesWritten;
        if (!putOutput(pictureEntries.value(i), &result.jpeg))
            return false;
        m_picturesWritten += m_filesWritten - written;
        advance(share / count);
    }
    return true;
}

namespace {

// Before the first <noscript>; else just after the first </script>; else before </body>; else at
// the start of the page.
qsizetype hiddenLinkPosition(const QString& page)
{
    const qsizetype noscript = page.indexOf(QLatin1String("<noscript>"), 0, Qt::CaseInsensitive);
    if (noscript >= 0)
        return noscript;
    const QLatin1String scriptEnd("</script>");
    const qsizetype script = page.indexOf(scriptEnd, 0, Qt::CaseInsensitive);
    if (script > 0)
        return script + scriptEnd.size();
    if (script == 0)
        return 0;
    const qsizetype body = page.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
    return body > 0 ? body : 0;
}

} // namespace

bool GalleryExport::processHtml(const QString& src)
{
    QString charset = vars.value(QStringLiteral("HtmlCharset")).toString();
    if (charset.isEmpty())
        charset = QStringLiteral("UTF-8");
    const bool userPage = vars.value(QStringLiteral("PublishType")).toString() == QLatin1String("page");
    const QString path =
        userPage ? vars.value(QStringLiteral("PublishFileName")).toString() : templatePath + src;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = fileError(tr("File not found"), path);
        return false;
    }
    const QByteArray original = file.readAll();
    file.close();
    QTextCodec* codec = QTextCodec::codecForName(charset.toLatin1());
    // The user's page is read in the set a browser reads it in. The work is done on its bytes: what
    // lies outside the placeholders and the link stays byte for byte, even bytes the set would not
    // read back the same.
    if (userPage)
        codec = PageText::detectCodec(original, codec);
    PageText page(original, codec);
    QString& text = page.text();

    const int width = int(scriptSettings->value(QStringLiteral("ImageWidth")).toInt() * 1.5);
    const int height = int(scriptSettings->value(QStringLiteral("ImageHeight")).toInt() * 1.1 + 100);
    text.replace(QStringLiteral("$KRT_SUFFIX$"), page.view(suffix));
    text.replace(QStringLiteral("$TESRA_WIDTH$"), QString::number(width));
    text.replace(QStringLiteral("$TESRA_HEIGHT$"), QString::number(height));

    const QString hiddenLink = QStringLiteral("<a style=\"display:none\" href=\"http://%1\">%2 by %3 v%4</a>")
                                   .arg(AppInfo::organizationDomain, Keywords::getKeywords()->keyword(),
                                        AppInfo::organizationName, AppInfo::applicationVersion);
    // A page of the user's that was published into before keeps the link it already has.
    const QString linkStart =
        QStringLiteral("<a style=\"display:none\" href=\"http://%1\">").arg(AppInfo::organizationDomain);
    if (!text.contains(page.view(linkStart)))
        text.insert(hiddenLinkPosition(text), page.view(hiddenLink));

    QString dest = settings->value(QStringLiteral("PublishIndex")).toString();
    // A project that lacks the page name would otherwise write the page onto its folder's path.
    if (dest.isEmpty())
        dest = QStringLiteral("index.html");
    // The variables as they stand in the page's own encoding.
    const QVariantMap pageVars = page.view(vars);
    const QVariantMap pageFiles = page.view(fileVars);
    ReplaceFilter filter;
    QVariant data = text;
    filter.process(Filter::FileContext{src, page.view(dest), &pageVars, &pageFiles}, data);
    text = data.toString();
    if (userPage) {
        // The user's page refers to the pictures: it changes only once they are all published.
        pendingPagePath = publishPath + dest;
        pendingPage = page.toBytes();
        pendingPageSource = original;
        return true;
    }
    const QByteArray bytes = page.toBytes();
    ManifestEntry entry;
    entry.path = pathInsideRoot(dest);
    entry.inputs.insert(QStringLiteral("template"), src);
    return putOutput(entry, &bytes);
}

bool GalleryExport::isFtp() const
{
    const QString type = settings->value(QStringLiteral("PublishType")).toString();
    return type != QLatin1String("file") && type != QLatin1String("page");
}

QString GalleryExport::pictureOutput(int index) const
{
    return QStringLiteral("data/images%1/%2.jpg").arg(suffix, imageNames.value(index));
}

void GalleryExport::loadManifest()
{
    oldManifest = PublishManifest();
    oldManifestBytes.clear();
    newManifest = PublishManifest();
    interimWritten = false;
    listings.clear();
    QByteArray bytes;
    QString error;
    // A manifest that is missing, cannot be read or does not parse makes this a full run: the worst
    // it costs is time, never a wrong site.
    if (!fileManager->getFile(publishPath + PublishManifest::pathFor(suffix), &bytes,
                              PublishManifest::maxBytes, &error))
        return;
    if (oldManifest.parse(bytes))
        oldManifestBytes = bytes;
}

bool GalleryExport::outputIntact(const ManifestEntry& entry) const
{
    // On a server, reading every file back would cost as much as uploading it: a listing of its folder
    // shows that it is there with its size. A server that cannot list is taken at the manifest's word.
    if (isFtp()) {
        const qsizetype slash = entry.path.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : entry.path.left(slash);
        auto it = listings.find(folder);
        if (it == listings.end()) {
            QMap<QString, qint64> sizes;
            QString error;
            std::optional<QMap<QString, qint64>> listing;
            if (fileManager->listFiles(publishPath + folder, &sizes, &error))
                listing = sizes;
            it = listings.insert(folder, listing);
        }
        if (!it.value())
            return true;
        const auto found = it.value()->constFind(entry.path.mid(slash + 1));
        return found != it.value()->constEnd() && found.value() == entry.size;
    }
    const QString path = publishPath + entry.path;
    const QFileInfo info(path);
    return info.isFile() && info.size() == entry.size && fileSha256(path) == entry.sha256;
}

void GalleryExport::planPictures(const QDomElement& filesElement)
{
    outputs.clear();
    if (!filesElement.isNull()) {
        const QDomNodeList list = filesElement.elementsByTagName(QStringLiteral("file"));
        for (int i = 0; i < list.size(); ++i)
            outputs.insert(pathInsideRoot(list.at(i).toElement().attribute(QStringLiteral("dest"))));
    }
    QString page = settings->value(QStringLiteral("PublishIndex")).toString();
    if (page.isEmpty())
        page = QStringLiteral("index.html");
    if (settings->value(QStringLiteral("PublishType")).toString() != QLatin1String("page"))
        outputs.insert(pathInsideRoot(page));
    for (const QString& key : {QStringLiteral("LogoFile"), QStringLiteral("SoundFile")}) {
        const QString file = pathInsideRoot(scriptSettings->value(key).toString());
        if (!file.isEmpty())
            outputs.insert(file);
    }

    // Everything besides the source that decides a picture's bytes, the encoder's library included.
    QColor background = colorFromVariant(vars.value(QStringLiteral("ImageBgColor")));
    if (!background.isValid())
        background = colorFromVariant(vars.value(QStringLiteral("BackgroundColor")));
    renderInputs = QJsonObject();
    renderInputs.insert(QStringLiteral("renderer"), rendererVersion);
    renderInputs.insert(QStringLiteral("qt"), QString::fromLatin1(qVersion()));
    renderInputs.insert(QStringLiteral("width"), scriptSettings->value(QStringLiteral("ImageWidth")).toInt());
    renderInputs.insert(QStringLiteral("height"),
                        scriptSettings->value(QStringLiteral("ImageHeight")).toInt());
    renderInputs.insert(QStringLiteral("keepAspect"),
                        settings->value(QStringLiteral("ImageAspectRatio")).toBool());
    renderInputs.insert(QStringLiteral("autoOrient"), gallery->autoOrient());
    renderInputs.insert(QStringLiteral("background"),
                        background.isValid() ? background.name(QColor::HexArgb) : QString());
    renderInputs.insert(QStringLiteral("quality"),
                        settings->contains(QStringLiteral("ImageQuality"))
                            ? qBound(0, settings->value(QStringLiteral("ImageQuality")).toInt(), 100)
                            : -1);

    pictureUnchanged.clear();
    pictureEntries.clear();
    const auto& items = gallery->images()->allItems();
    for (int i = 0; i < items.size(); ++i) {
        pictureUnchanged << false;
        pictureEntries << ManifestEntry();
        const auto& item = items.at(i);
        if (item->getName().isEmpty() || imageNames.value(i).isEmpty())
            continue;
        ManifestEntry entry;
        entry.path = pictureOutput(i);
        outputs.insert(entry.path);
        entry.inputs = renderInputs;
        entry.inputs.insert(QStringLiteral("rotate"), item->rotate().degrees());
        // The manifest is published with the gallery: it names the source by a hash of its path, so
        // that it does not show the folders of the user's machine.
        entry.source = QString::fromLatin1(
            QCryptographicHash::hash(item->getName().toUtf8(), QCryptographicHash::Sha256).toHex());
        const QFileInfo info(item->getName());
        entry.sourceSize = info.size();
        entry.sourceModified = info.lastModified().toMSecsSinceEpoch();

        const ManifestEntry* old = fullRun ? nullptr : oldManifest.find(entry.path);
        const bool sameSource = old && old->source == entry.source;
        const bool sameIdentity =
            sameSource && old->sourceSize == entry.sourceSize && old->sourceModified == entry.sourceModified;
        if (sameIdentity) {
            entry.sourceSha256 = old->sourceSha256;
        } else if (sameSource) {
            // Copied back, touched or restored from a backup: only the content tells. The hash is
            // recorded, so that the next such change is recognised too.
            entry.sourceSha256 = fileSha256(item->getName());
        }
        const bool unchanged = old && !old->stale && old->inputs == entry.inputs &&
                               (sameIdentity || (sameSource && !old->sourceSha256.isEmpty() &&
                                                 entry.sourceSha256 == old->sourceSha256)) &&
                               outputIntact(*old);
        if (unchanged) {
            entry.size = old->size;
            entry.sha256 = old->sha256;
        }
        pictureUnchanged[i] = unchanged;
        pictureEntries[i] = entry;
    }
}

bool GalleryExport::putOutput(ManifestEntry entry, const QByteArray* bytes, const QString& localSource)
{
    if (bytes) {
        entry.size = bytes->size();
        entry.sha256 = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex();
    } else {
        entry.size = QFileInfo(localSource).size();
        entry.sha256 = fileSha256(localSource);
    }
    const ManifestEntry* old = fullRun ? nullptr : oldManifest.find(entry.path);
    if (old && !old->stale && !entry.sha256.isEmpty() && old->sha256 == entry.sha256 &&
        old->size == entry.size && outputIntact(*old)) {
        newManifest.insert(entry);
        ++m_filesUnchanged;
        return true;
    }
    if (!beforeWrite())
        return false;
    const QString destination = publishPath + entry.path;
    const bool ok =
        bytes ? fileManager->putfile(destination, *bytes) : fileManager->putfile(destination, localSource);
    if (!ok) {
        m_errorText = fileManager->errorString();
        return false;
    }
    // A copy whose source could not be read for its hash is written again by the next run.
    if (!entry.sha256.isEmpty())
        newManifest.insert(entry);
    ++m_filesWritten;
    return true;
}

bool GalleryExport::beforeWrite()
{
    if (interimWritten)
        return true;
    interimWritten = true;
    if (oldManifest.isEmpty())
        return true;
    // From the first write on, the target holds old and new files side by side. Until this run's own
    // manifest is in place, the one there names only files this run leaves alone: an interrupted run
    // must not leave a manifest that vouches for a file it has since replaced.
    PublishManifest interim;
    for (const ManifestEntry& entry : oldManifest.entries()) {
        if (!outputs.contains(entry.path))
            interim.insert(entry);
    }
    for (int i = 0; i < pictureUnchanged.size(); ++i) {
        if (pictureUnchanged.at(i))
            interim.insert(pictureEntries.at(i));
    }
    const QString path = publishPath + PublishManifest::pathFor(suffix);
    if (!fileManager->mkpath(directoryPart(path)) || !fileManager->putfile(path, interim.toJson())) {
        m_errorText = fileManager->errorString();
        return false;
    }
    return true;
}

void GalleryExport::pruneLeftovers()
{
    QSet<QString> removed;
    if (pruneRemoved) {
        // Only pictures of this gallery, whatever else a manifest from the target may name.
        const QString folder = QStringLiteral("data/images%1/").arg(suffix);
        QStringList sources;
        for (const auto& item : gallery->images()->allItems())
            sources << item->getName();
        for (const ManifestEntry& entry : oldManifest.entries()) {
            if (outputs.contains(entry.path) || !entry.path.startsWith(folder) ||
                entry.path.indexOf(QLatin1Char('/'), folder.size()) >= 0)
                continue;
            const QString path = publishPath + entry.path;
            // A picture of the gallery that the user keeps in the published folder is no leftover.
            if (!isFtp() && !overwrittenSource({path}, sources).isEmpty())
                continue;
            if (cancelled)
                break;
            QString error;
            if (fileManager->removeFile(path, &error)) {
                removed.insert(entry.path);
                ++m_filesRemoved;
            } else {
                m_warnings << error;
            }
        }
    }
    // What stays of the last run's files is remembered, so that a later run can still remove it.
    for (ManifestEntry entry : oldManifest.entries()) {
        if (outputs.contains(entry.path) || removed.contains(entry.path) || newManifest.find(entry.path))
            continue;
        entry.stale = true;
        newManifest.insert(entry);
    }
}

void GalleryExport::writeManifest()
{
    const QByteArray json = newManifest.toJson();
    // Nothing written and nothing removed: the manifest there is already this run's.
    if (!interimWritten && json == oldManifestBytes)
        return;
    const QString path = publishPath + PublishManifest::pathFor(suffix);
    if (!fileManager->mkpath(directoryPart(path)) || !fileManager->putfile(path, json))
        m_warnings << tr("The record of what was published could not be written, so the next run publishes "
                         "everything again.") +
                          QLatin1Char('\n') + fileManager->errorString();
}
