#include "properties.h"

void Properties::setProperty(const QString& name, const QVariant& value)
{
    const QVariant current = map.value(name);
    if (current == value)
        return;
    // Equal values return early, leaving the modified flag untouched.
    map.insert(name, value);
    modified = true;
}
