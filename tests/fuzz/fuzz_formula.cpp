// Formulas of template parameters: lines "name=value" up to an empty line form the variable table,
// the rest is the formula. Substitution and evaluation as the parameter reader does them.
#include <QStringList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

#include "formula.h"
#include "fuzzsupport.h"
#include "template.h"

namespace {

template <typename T> void evaluate(const QString& text)
{
    int errorPos = -2;
    Formula<T>::eval(text, &errorPos);
    fuzz::check(errorPos == -1 || (errorPos >= 0 && errorPos < text.size()), "error position inside the text",
                QByteArray::number(errorPos));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf(QStringLiteral("\n\n"));
    QVariantMap vars;
    QString text = input;
    if (split >= 0) {
        for (const QString& line : input.left(split).split(QLatin1Char('\n'))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                vars.insert(line.left(eq), line.mid(eq + 1));
        }
        text = input.mid(split + 2);
    }
    substituteVars(vars, text);
    evaluate<int>(text);
    evaluate<qint64>(text);
    return 0;
}
