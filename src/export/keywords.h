#pragma once

#include <QString>
#include <QStringList>

// The installation's keywords, read once from the enciphered resource. Each installation picks one
// keyword at random on first use and keeps it in the settings, so its pages stay the same.
class Keywords
{
public:
    static Keywords* getKeywords();

    // The installation's keyword, or "Created" when there is none.
    QString keyword() const;
    // Keyword number i, or an empty string when the installation has no valid keyword.
    QString keyword(int i) const;
    int index() const { return m_index; }
    int count() const { return list.size(); }

private:
    Keywords();

    QStringList list;
    int m_index = -1;
};
