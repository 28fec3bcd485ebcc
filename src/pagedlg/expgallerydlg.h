#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "htmlsnippets.h"
#include "pageeditor.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVariant;
class QWebEngineView;
class ClickReporter;
class PreviewPage;

// Shows one of the user's HTML pages, lets the user pick the element before which a gallery goes
// (by clicking in the page or in its structure tree) and galleries to take out, and rewrites the page.
// The page's own scripts never run here: the view shows a copy with comments and scripts blanked.
class ExpGalleryDlg : public QDialog
{
    Q_OBJECT

public:
    enum WebOperation
    {
        RemoveHighlight = 0,
        Highlight = 1,
        ShowSample = 2,
        RemoveSample = 3,
        HideGallery = 4,
        ShowGallery = 5
    };

    // How the dialog ended (the dialog's result code).
    enum Outcome
    {
        Closed = 0,
        Inserted = 2,
        OnlyDeleted = 3
    };

    struct SUndoInfo
    {
        int kind; // 0: a gallery was deleted, 1: a gallery was inserted
        QTreeWidgetItem* item;
    };

    explicit ExpGalleryDlg(const PageStrings& strings, QWidget* parent = nullptr);
    ~ExpGalleryDlg() override;

    void setUrl(const QUrl& url);

    QString galleryNumber() const { return m_galleryNumber; }
    QString pageCharset() const { return m_charset; }
    QString cleanedCopyPath() const { return m_cleanedPath; }
    // After a publish that inserted a gallery: the backup of the page as it was before.
    QString backupPath() const { return m_backupPath; }
    // After a publish that inserted a gallery: the galleries taken out of the page whose files are
    // left for the export to remove once it completes.
    QStringList pendingDeletions() const { return m_pendingDeletions; }
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor& color);
    // True once the page is shown and its tree built; the dialog is enabled from then on.
    bool isReady() const { return m_treeReady; }

    QTreeWidget* tree() const { return treeWidget; }
    QWebEngineView* view() const { return webView; }

    // Every message box of the dialog goes through here; tests put a recorder in its place.
    using MessageHook = std::function<void(int icon, const QString& title, const QString& text)>;
    static void setMessageHook(MessageHook hook);

public slots:
    void getWebIndexes(const QString& path);
    void slotInsertBefore();
    void slotDeleteGallery();
    void slotUndo();
    void slotPublish();
    void slotHighlightItem();
    void slotSelectionColor();
    void slotWebLoadFinished(bool ok);
    void slotTimeOut();

private:
    void findWebElementByTree(QTreeWidgetItem* item, WebOperation operation);
    void buildTree(const QVariant& items);
    void addItems(const QVariant& items, QTreeWidgetItem* parent);
    bool exactlyOneSelected();
    void removeCleanedCopy();
    PageNode pageTree(const QTreeWidgetItem* item) const;
    bool isGalleryItem(const QTreeWidgetItem* item) const;
    QString galleryNumberOf(const QTreeWidgetItem* item) const;
    void message(int icon, const QString& title, const QString& text);

    PageStrings strings;
    QTreeWidget* treeWidget = nullptr;
    QProgressBar* pbrProgress = nullptr;
    QWebEngineView* webView = nullptr;
    PreviewPage* previewPage = nullptr;
    QToolButton* lblSelection = nullptr;
    QPushButton* btnInsert = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnUndo = nullptr;
    QPushButton* btnPublish = nullptr;
    QTimer* timer = nullptr;
    ClickReporter* reporter = nullptr;

    QList<SUndoInfo> undoList;
    QTreeWidgetItem* currentItem = nullptr;
    QTreeWidgetItem* insertionItem = nullptr;
    QUrl pageUrl;
    QStringList deletedGalleries;
    int loadCounter = 0;
    bool m_treeReady = false;
    QString m_charset;
    QString m_galleryNumber = QStringLiteral("0");
    QString m_cleanedPath;
    QString m_backupPath;
    QStringList m_pendingDeletions;
    QColor m_selectionColor = Qt::green;
};

// Opens the dialog on the page at path and runs it. 1: a gallery was inserted (galleryNumber and
// charset receive its number and the page's character set; backupPath and pendingDeletions, when
// given, the backup of the page as it was and the galleries whose files the export is to remove),
// 2: only galleries were taken out, 0: closed without change. The cleaned copy of the page is removed
// in every case.
int editHtml(QWidget* parent, const QString& path, const QString& strTempFileName,
             const QString& strClassIDPrefix, const QString& strTreeIDName, const QString& strStartTag,
             const QString& strCodeHeadSection, const QString& strCodeBodySection,
             const QString& strSampleBodySection, const QString& strGalleryDisableStyle,
             const QString& strHeadReplacedStrings, const QString& strDeleteGalDirs,
             const QString& strDeleteGalFiles, const QString& strSampleImageTag,
             const QString& strHTMLCommment, QString& galleryNumber, QString& charset,
             QString* backupPath = nullptr, QStringList* pendingDeletions = nullptr);

// The same with the process-wide strings, after getHtmlStrings().
struct PageInsertion
{
    int result = 0;
    QString galleryNumber;
    QString charset;
    // The page's backup from this insertion: the export puts the page back from it when it fails.
    QString backupPath;
    QStringList pendingDeletions;
};
PageInsertion insertIntoPage(QWidget* parent, const QString& path);
