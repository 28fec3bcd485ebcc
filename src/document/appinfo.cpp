/*
 * Copies the identity constants onto the application object, where the settings store and the
 * version option read them.
 */
#include "appinfo.h"

#include <QCoreApplication>

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(AppInfo::applicationName);
    QCoreApplication::setOrganizationName(AppInfo::organizationName);
    QCoreApplication::setOrganizationDomain(AppInfo::organizationDomain);
    QCoreApplication::setApplicationVersion(AppInfo::applicationVersion);
}
