/*
 * Pins the preview to one address: the main frame loads only the shown URL, subframes may load but
 * not follow clicks or form posts, and popups and script dialogs are refused.
 */
#include "previewpage.h"

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        return url == shownUrl;
    return type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted;
}

QWebEnginePage* PreviewPage::createWindow(WebWindowType)
{
    return nullptr;
}

void PreviewPage::javaScriptAlert(const QUrl&, const QString&) {}

bool PreviewPage::javaScriptConfirm(const QUrl&, const QString&)
{
    return false;
}
