// Template descriptors (config.xml) as the export reads them: the parameter table over the gallery's
// variables, each file's filters, and the "params" filter substituting into a text that names every
// variable it knows.
#include <QDomDocument>
#include <QSharedPointer>

#include <cstddef>
#include <cstdint>

#include "filter.h"
#include "fuzzsupport.h"
#include "template.h"

namespace {

// A fixed table of gallery variables that mixes numbers and strings; GalleryName's value itself
// contains the placeholder $ImageWidth$, so the table holds a value that names another variable.
QVariantMap galleryVars()
{
    return {{QStringLiteral("ImageWidth"), 640},
            {QStringLiteral("ImageHeight"), 360},
            {QStringLiteral("Segments"), QStringLiteral("5")},
            {QStringLiteral("HtmlCharset"), QStringLiteral("UTF-8")},
            {QStringLiteral("GalleryName"), QStringLiteral("Trip $ImageWidth$")}};
}

// Each key adds one line in both plain and rel# forms; for example, the key "Segments" appends
// "$Segments$ $rel#Segments$" and a line break. Run over vars and over files, this makes the text
// name every variable and every file the target knows.
void addPlaceholders(const QVariantMap& table, QString* text)
{
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        *text += QLatin1Char('$') + it.key() + QStringLiteral("$ $rel#") + it.key() + QStringLiteral("$\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument doc;
    // Bytes that are not well-formed XML are dropped, so only a parsed document reaches the
    // template readers.
    if (!doc.setContent(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    const QDomElement root = doc.documentElement();
    QVariantMap vars = galleryVars();
    const QDomElement params = root.firstChildElement(QStringLiteral("params"));
    // The params element is optional. When present, its table is read against the gallery
    // variables and merged into vars, so the filters below see both.
    if (!params.isNull())
        mergeVarList(vars, getParamList(params, true, vars), false, true);

    // The first pass builds the whole file table before any filter runs, so each file's filters
    // can see every file, including files listed after it. A file without a name is keyed by its
    // src, and a repeated key keeps the last dest.
    QVariantMap files;
    const QDomNodeList list = root.elementsByTagName(QStringLiteral("file"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement element = list.at(i).toElement();
        QString name = element.attribute(QStringLiteral("name"));
        if (name.isEmpty())
            name = element.attribute(QStringLiteral("src"));
        files.insert(name, element.attribute(QStringLiteral("dest")));
    }
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement element = list.at(i).toElement();
        const QString dest = element.attribute(QStringLiteral("dest"));
        const Filter::FileContext context{element.attribute(QStringLiteral("src")), dest, &vars, &files};
        for (const QSharedPointer<Filter>& filter : getFilterList(element, vars)) {
            // The text is rebuilt for each filter, so one filter's changes never reach the next.
            QString text = element.text();
            addPlaceholders(vars, &text);
            addPlaceholders(files, &text);
            QVariant value = text;
            // Pictures are not made here: the resize filter's sizes are only read.
            if (dynamic_cast<ReplaceFilter*>(filter.data()))
                fuzz::check(filter->process(context, value), "the params filter takes any text");
        }
    }
    return 0;
}
