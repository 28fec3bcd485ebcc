// Project files (versions 2.0 and 2.5): reading arbitrary bytes must not crash, and what was read
// must survive a save and a load. Four losses are allowed on the way: a setting with an empty text
// (read back as absent, which every reader takes for empty), maps nested deeper than the format
// holds, a project setting named "Script" (the name of the player settings), and a picture whose file does
// not exist (a version 2.0 file keeps it, a version 2.5 file drops it). After that the saved file is settled:
// saving what it reads gives the same bytes.
#include <QMap>

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "gallery.h"
#include "imageitem.h"
#include "platform.h"
#include "projectfile.h"

namespace {

// The file format holds maps one level deep (the player settings are one); a reader may find
// deeper ones in a file, which no save can hold.
void addTexts(const QVariantMap& map, const QString& prefix, bool inner, QMap<QString, QString>* texts)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().typeId() == QMetaType::QVariantMap) {
            if (!inner)
                addTexts(it.value().toMap(), prefix + it.key() + QLatin1Char('/'), true, texts);
            continue;
        }
        const QString text = variantText(it.value());
        if (!text.isEmpty())
            texts->insert(prefix + it.key(), text);
    }
}

// What a gallery holds, as text: settings without empty ones, and the pictures that exist.
QStringList contents(const Gallery& gallery)
{
    QMap<QString, QString> texts;
    // "Script" is the format's own name for the player settings; a project setting of that name
    // cannot be stored.
    QVariantMap settings = gallery.settings()->values();
    settings.remove(QStringLiteral("Script"));
    addTexts(settings, QString(), false, &texts);
    addTexts(gallery.scriptSettings()->values(), QStringLiteral("Script/"), true, &texts);
    QStringList lines;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    for (const auto& item : gallery.images()->allItems()) {
        if (!isLocalFile(item->url()))
            continue;
        const int segments = item->segments() >= 1 && item->segments() <= 99 ? item->segments() : 0;
        lines << QStringList{item->url(),
                             item->title(),
                             item->description(),
                             item->effect(),
                             item->target(),
                             item->targetLink(),
                             QString::number(segments),
                             QString::number(item->rotate().degrees())}
                     .join(QLatin1Char('|'));
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString dir = fuzz::scratchDir();
    const QString input = dir + QStringLiteral("/input.qvg");
    const QString first = dir + QStringLiteral("/first.qvg");
    const QString second = dir + QStringLiteral("/second.qvg");
    if (!fuzz::writeFile(input, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;

    Gallery gallery;
    if (!gallery.load(input))
        return 0;
    fuzz::check(gallery.save(first), "saving what was read", gallery.errorString().toUtf8());

    Gallery again;
    fuzz::check(again.load(first) && again.errorString().isEmpty(), "a saved project reads without error",
                again.errorString().toUtf8());
    const QStringList before = contents(gallery);
    const QStringList after = contents(again);
    fuzz::check(before == after, "what was read survives a save and a load",
                before.join(QLatin1Char('\n')).toUtf8() + "\n----\n" +
                    after.join(QLatin1Char('\n')).toUtf8());

    fuzz::check(again.save(first), "saving the project read back", again.errorString().toUtf8());
    Gallery third;
    fuzz::check(third.load(first) && third.save(second), "reading and saving a settled file");
    const QByteArray settled = fuzz::readFile(first);
    const QByteArray resaved = fuzz::readFile(second);
    fuzz::check(settled == resaved, "a saved file is settled", settled + "\n----\n" + resaved);
    return 0;
}
