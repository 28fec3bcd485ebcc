#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The web page of the insert-into-page dialog: the user's page is shown to be pointed at, so a
// click on a link never leaves it and nothing opens new windows or dialogs.
class PreviewPage : public QWebEnginePage
{
    Q_OBJECT

public:
    using QWebEnginePage::QWebEnginePage;

    // The only address the view may show; a refresh or a script of the page cannot take it elsewhere.
    void setShownUrl(const QUrl& url) { shownUrl = url; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;

private:
    QUrl shownUrl;
};
