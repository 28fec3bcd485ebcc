/*
 * Keeps the process-wide PageStrings and fills its snippet fields from a resource. getHtmlStrings
 * first sets the sample tag, then opens the resource and hands the stream to readHtmlSections.
 * readHtmlSections looks for header lines and lets getStringsFromFile take each section's body.
 */
#include "htmlsnippets.h"

#include <QFile>
#include <QTextStream>

#include "platform.h"

PageStrings& pageStrings()
{
    // A function-local static: built on first call and shared by every later caller.
    static PageStrings strings;
    return strings;
}

QString getStringsFromFile(QTextStream* stream)
{
    QString section;
    while (!stream->atEnd()) {
        const QString line = stream->readLine();
        // The empty line ends the section and is consumed, so a snippet cannot contain a blank
        // line.
        if (line.isEmpty())
            break;
        section += line + QLatin1Char('\n');
    }
    return section;
}

void readHtmlSections(QTextStream* stream, PageStrings* strings)
{
    const struct
    {
        QLatin1String header;
        QString PageStrings::*target;
    } sections[] = {
        {QLatin1String("[CodeHeadSection]"), &PageStrings::strCodeHeadSection},
        {QLatin1String("[CodeBodySection]"), &PageStrings::strCodeBodySection},
        {QLatin1String("[SampleBodySection]"), &PageStrings::strSampleBodySection},
        {QLatin1String("[GalleryDisableStyle]"), &PageStrings::strGalleryDisableStyle},
    };
    while (!stream->atEnd()) {
        const QString line = stream->readLine().trimmed();
        for (const auto& section : sections) {
            // Matched against the trimmed line as a prefix, ignoring case, so "[codeheadsection]
            // extra" also matches. Lines that match no header are skipped.
            if (line.startsWith(section.header, Qt::CaseInsensitive)) {
                strings->*section.target = getStringsFromFile(stream);
                break;
            }
        }
    }
}

void getHtmlStrings()
{
    PageStrings& strings = pageStrings();
    // Set before the resource is opened, so the tag is built even when opening fails.
    strings.strSampleImageTag =
        QStringLiteral("<img src=\"%1/templates/sampletesra.png\"/>\n").arg(getResourcesPath());
    QFile file(QStringLiteral(":/htmlresources.html"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QTextStream stream(&file);
    readHtmlSections(&stream, &strings);
}
