// The player's per-image records: title, description, effect, link and target of a picture (fields
// separated by NUL bytes) go through makeXml and fixSpaces; the record must always parse as XML.
#include <QByteArrayList>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "imageitem.h"
#include "properties.h"
#include "records.h"

namespace {

void checkWellFormed(const QString& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    fuzz::check(!reader.hasError(), "the record parses as XML",
                reader.errorString().toUtf8() + "\n" + xml.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayList fields =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    auto field = [&fields](int i) { return i < fields.size() ? QString::fromUtf8(fields.at(i)) : QString(); };

    LocalImage item(QStringLiteral("/pictures/one.jpg"));
    item.setTitle(field(0));
    item.setDescription(field(1));
    item.setEffect(field(2));
    item.setTargetLink(field(3));
    item.setTarget(field(4));
    Properties settings;
    Properties script;
    script.setProperty(QStringLiteral("DescEnabled"), true);
    script.setProperty(QStringLiteral("DescType"), QStringLiteral("upDown"));
    script.setProperty(QStringLiteral("Segments"), 5);
    checkWellFormed(QStringLiteral("<Images>") +
                    imageRecord(item, QStringLiteral("img1.jpg"), settings, script) +
                    QStringLiteral("</Images>"));
    return 0;
}
