// Language files read at run time (the TS format): any bytes, no crash; what loads translates.
#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "translator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratchDir() + QStringLiteral("/input.ts");
    if (!fuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    Translator translator;
    translator.load(path);
    // Texts of the seed files; a mutated file may or may not still hold them.
    translator.translate("MainWindow", "&File");
    translator.translate("", "");
    translator.isEmpty();
    return 0;
}
