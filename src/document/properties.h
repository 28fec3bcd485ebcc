#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// A property set of a gallery: an ordered name-to-value map that notes whether it changed.
// Values are variants; after a project round trip they are strings, so readers always convert.
class Properties
{
public:
    Properties() = default;
    explicit Properties(const QVariantMap& values) : map(values) {}

    // Stores value only when it differs from the current one (an absent name reads as invalid).
    // Variant comparison converts, so a loaded "5" equals the integer 5 and changes nothing.
    void setProperty(const QString& name, const QVariant& value);
    QVariant value(const QString& name) const { return map.value(name); }
    bool contains(const QString& name) const { return map.contains(name); }
    void remove(const QString& name) { map.remove(name); }
    void clear() { map.clear(); }

    const QVariantMap& values() const { return map; }
    // Replaces every value at once (undo and redo of a whole dialog's changes); leaves the flag alone.
    void setValues(const QVariantMap& values) { map = values; }

    bool isModified() const { return modified; }
    void setModified(bool value) { modified = value; }

private:
    QVariantMap map;
    bool modified = false;
};
