#pragma once

#include <QString>

class QTextStream;

// The strings the insert-into-page dialog works with: names and patterns fixed by the system, and
// the code snippets that getHtmlStrings() reads from ":/htmlresources.html".
struct PageStrings
{
    QString strTempFileName = QStringLiteral("qvg_tmp.html");
    QString strClassIDPrefix = QStringLiteral("tesra");
    QString strTreeIDName = QStringLiteral("TESRA");
    QString strStartTag = QStringLiteral("DIV");
    QString strCodeHeadSection;
    QString strCodeBodySection;
    QString strSampleBodySection;
    QString strGalleryDisableStyle;
    QString strHeadReplacedStrings;
    QString strDeleteGalDirs = QStringLiteral("data/images%1");
    QString strDeleteGalFiles = QStringLiteral("engine/tesraCSS%1.css;engine/tesraXML%1.xml");
    QString strSampleImageTag;
    QString strHTMLCommment = markerTemplate();

    // The site token inside the markers. Pages in the wild carry it; a gallery whose markers hold
    // another token can no longer be found and removed, so it must never change.
    static QString markerTemplate() { return QStringLiteral("<!-- %1 tesra.org %2 section%3 -->\n"); }
};

// The process-wide strings, with the snippets as getHtmlStrings() last read them.
PageStrings& pageStrings();

// Reads the four snippet sections of ":/htmlresources.html" into pageStrings() and builds the
// sample picture's tag from the resources folder. A missing resource leaves the snippets as they were.
void getHtmlStrings();

// Reads one section from the stream's position: lines up to the first empty one or the end, each
// followed by one line feed, whatever line ends the source has.
QString getStringsFromFile(QTextStream* stream);

// Reads every section header of the stream into strings; the later of two equal sections wins.
void readHtmlSections(QTextStream* stream, PageStrings* strings);
