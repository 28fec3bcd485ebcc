#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// A processing step applied to one template file on its way to the publishing target.
class Filter
{
public:
    struct FileContext
    {
        QString src;                        // source path, relative to the template folder
        QString dest;                       // destination path, relative to the publishing root
        const QVariantMap* vars = nullptr;  // the export's template variables
        const QVariantMap* files = nullptr; // the export's file variables
    };

    virtual ~Filter() = default;
    // Transforms data in place; false when the filter does not apply to this kind of data.
    virtual bool process(const FileContext& context, QVariant& data) = 0;
};

// Substitutes its own parameters, then the template and file variables, then the rel# paths
// relative to the file's own folder.
class ReplaceFilter : public Filter
{
public:
    void setVars(const QVariantMap& table);
    bool process(const FileContext& context, QVariant& data) override;

private:
    QVariantMap vars;
};

// Nine-slice scales an image to its "width" x "height" keeping the "margins" bands.
class ResizeFilter : public Filter
{
public:
    explicit ResizeFilter(const QVariantMap& params) : params(params) {}
    bool process(const FileContext& context, QVariant& data) override;

private:
    QVariantMap params;
};
