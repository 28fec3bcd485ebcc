/*
 * Loads the keyword list once by deciphering the bundled resource and splitting it at CR LF, then
 * pins one entry per installation by saving its index in the settings. Both keyword() overloads
 * check that stored index before they answer.
 */
#include "keywords.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

#include "crypt.h"
#include "settingskeys.h"

Keywords::Keywords()
{
    QFile file(QStringLiteral(":/keywords.enc"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    list = decrypt(QString::fromLatin1(file.readAll()).trimmed())
               .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (list.isEmpty())
        return;

    QSettings settings;
    m_index = settings.value(SettingsKey::Keyword, -1).toInt();
    // A saved index that no longer fits, such as 5 with a list of 3 entries, is replaced by a
    // fresh random pick and saved.
    if (m_index < 0 || m_index >= list.size()) {
        m_index = int(QRandomGenerator::global()->bounded(quint32(list.size())));
        settings.setValue(SettingsKey::Keyword, m_index);
    }
}

Keywords* Keywords::getKeywords()
{
    static Keywords instance;
    return &instance;
}

QString Keywords::keyword() const
{
    if (m_index < 0 || m_index >= list.size())
        return QStringLiteral("Created");
    return list.at(m_index);
}

QString Keywords::keyword(int i) const
{
    if (m_index < 0 || m_index >= list.size() || i < 0 || i >= list.size())
        return QString();
    return list.at(i);
}
