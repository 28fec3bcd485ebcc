#pragma once

#include <QFutureWatcher>
#include <QItemSelection>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "gallery.h"
#include "updatethreadcontext.h"

class GalleryExport;
class QAction;
class QComboBox;
class QDataWidgetMapper;
class QGroupBox;
class QLabel;
class QMenu;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QToolButton;
class ImageView;
class QImageListItemDelegate;
class QLineEditEx;
class QPlainTextEditEx;
class QActionGroup;
class QTranslator;
class AddPicturesFlow;
class ProjectFlow;
class DownloadFlow;
class FittingScrollArea;
class OnlineImport;
class PropDlg;
class Translator;

// The application's only top-level window: owns the gallery for the whole run and everything the
// user does with it, from collecting and describing pictures to saving and publishing.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // arguments: the command line; a project file after the program path is opened.
    explicit MainWindow(const QStringList& arguments, QWidget* parent = nullptr);
    ~MainWindow() override;

    Gallery* gallery() { return &m_gallery; }
    ImageView* imageView() const { return videoListView; }
    QString currentFile() const;
    QStringList recentFiles() const;
    QString lastImagesPath() const;
    QString lastProjectPath() const;
    QString language() const { return m_language; }

    bool closeQuery();
    void loadGallery(const QString& path);
    void addImages(const QStringList& paths);
    void addImagesFromPath(const QString& folder);
    static QString fileSize(qint64 bytes);
    static QString strippedName(const QString& path);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The gallery properties dialog, made on first use.
    PropDlg* propertiesDialog() const;
    // The import from photo services behind the three "Add from" actions.
    OnlineImport* onlineImportFlow() const { return onlineImport; }
    // Switches to a language file of the resources folder's "language" folder; a file that cannot be
    // read changes nothing.
    void setupLanguage(const QString& fileName);
    QActionGroup* languageActions() const { return languageGroup; }
    // The translators for languages read at run time and for compiled ones; null until first used.
    Translator* runtimeTranslator() const { return m_translator; }
    QTranslator* compiledTranslator() const { return m_qmTranslator; }
    // Qt's own translation for the current language; null when there is none.
    QTranslator* qtTranslator() const { return m_qtTranslator; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void deleteSelected();
    void moveUp();
    void moveDown();
    void publishGallery();
    void openRecentFile();
    void showAbout();
    void showHelp();
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void topItemChanged(const QModelIndex& top);
    void itemDoubleClicked(const QModelIndex& index);
    void sortImages(int key);
    void rotateCW();
    void rotateCCW();
    void showProp();
    void propDlgFinished(int result);
    void changeLanguage();

private:
    void setupUi();
    void createActions();
    void createMenus();
    void createToolBar();
    void retranslateUi();
    void loadAppSettings();
    void saveAppSettings();
    // A new or loaded gallery is in place: everything the window shows of it is made again.
    void galleryReplaced(bool loaded);
    void updateRecentFileActions();
    void updateMainWindowTitle();
    void createUndoActions();
    // The properties as the dialog opens, so that what it changed becomes one undo command.
    void notePropertiesBefore();
    void recordPropertyChanges();
    void updateToolbar();
    void setEffectList();
    void ensurePropDlgCreated();
    // Refreshes the properties dialog from the gallery when it is on screen.
    void updateProperties();
    // Takes the entries of the properties dialog into the gallery when it is on screen.
    void applyProperties();
    void openPublishedPage();
    void loadLanguages();
    // Replaces Qt's translation with the one for the language code; none for an empty code.
    void loadQtTranslation(const QString& code);
    void runUpdateImages();
    // Makes the thumbnails again when the gallery's "AutoOrient" differs from theirs.
    void followAutoOrient();
    void queueThumbnails(const QList<QSharedPointer<ImageItem>>& items);
    void rotateSelected(bool clockwise);
    // full: write every file again instead of only what changed since the last run.
    void publish(bool full = false);
    void moveSelected(int delta);
    // False, after naming them, when pictures of the gallery are missing on disk and the user
    // does not choose to publish without them; leaveOut then receives those pictures.
    bool picturesPresent(QList<QSharedPointer<ImageItem>>* leaveOut);
    // Where the gallery is published: the folder, or the ftp:// address of the server's folder.
    QString publishTarget() const;
    // Says that a cancelled run left an incomplete gallery, and where.
    void reportCancelledPublish();
    // The error, warnings or published page of a finished run.
    void showPublishResult(const GalleryExport& exporter);
    // False when the user cancelled the download of pictures that have no local file yet.
    bool downloadImages();
    QModelIndexList selectedRows() const;

    Gallery m_gallery;
    QString m_language;
    UpdateThreadContext updateContext;
    QPointer<PropDlg> propDlg;
    OnlineImport* onlineImport = nullptr;
    DownloadFlow* downloadFlow = nullptr;
    AddPicturesFlow* addPictures = nullptr;
    ProjectFlow* project = nullptr;
    Translator* m_translator = nullptr;
    QTranslator* m_qmTranslator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    QActionGroup* languageGroup = nullptr;

    QSplitter* splitter = nullptr;
    ImageView* videoListView = nullptr;
    QStackedWidget* descriptionStack = nullptr;
    FittingScrollArea* panelScroll = nullptr;
    QLabel* lblNoSelection = nullptr;
    QGroupBox* itemInfoPanel = nullptr;
    QLabel* lblThumb = nullptr;
    QGroupBox* grpHeadline = nullptr;
    QGroupBox* grpParagraph = nullptr;
    QGroupBox* grpEffect = nullptr;
    QPlainTextEditEx* pteTitle = nullptr;
    QPlainTextEditEx* pteDescription = nullptr;
    QLabel* lblTitleHint = nullptr;
    QLabel* lblDescriptionHint = nullptr;
    QLabel* lblLink = nullptr;
    QLineEditEx* edLink = nullptr;
    QLabel* lblTarget = nullptr;
    QComboBox* cbTarget = nullptr;
    QComboBox* cbEffects = nullptr;
    QLabel* lblSegments = nullptr;
    QSpinBox* seSegments = nullptr;
    QLabel* statusCount = nullptr;
    QLabel* statusDetails = nullptr;
    QDataWidgetMapper* mapper = nullptr;
    QImageListItemDelegate* viewDelegate = nullptr;
    QImageListItemDelegate* mapperDelegate = nullptr;

    struct PropertiesSnapshot
    {
        QVariantMap settings;
        QVariantMap script;
        bool settingsModified = false;
        bool scriptModified = false;
    };
    PropertiesSnapshot propertiesBefore;

    QPointer<QAction> actUndo;
    QPointer<QAction> actRedo;
    QAction* actNewGallery = nullptr;
    QAction* actLoadGallery = nullptr;
    QAction* actSaveGallery = nullptr;
    QAction* actSaveAsGallery = nullptr;
    QAction* actExit = nullptr;
    QAction* actProp = nullptr;
    QAction* actPublish = nullptr;
    QAction* actPublishAll = nullptr;
    QAction* actPruneRemoved = nullptr;
    // Set by "Publish everything again" for the run its dialog starts.
    bool nextPublishFull = false;
    QAction* actAddImages = nullptr;
    QAction* actAddImagesFolder = nullptr;
    QAction* actAddImagesFlickr = nullptr;
    QAction* actAddImagesPhotobucket = nullptr;
    QAction* actAddImagesPicasa = nullptr;
    QAction* actDeleteImages = nullptr;
    QAction* actMoveUp = nullptr;
    QAction* actMoveDown = nullptr;
    QAction* actRotateCW = nullptr;
    QAction* actRotateCCW = nullptr;
    QAction* actSortByCaption = nullptr;
    QAction* actSortByFilename = nullptr;
    QAction* actSortByFileSize = nullptr;
    QAction* actSortByDate = nullptr;
    QAction* actSortAsc = nullptr;
    QAction* actSortDesc = nullptr;
    QAction* actHelp = nullptr;
    QAction* actAbout = nullptr;
    QAction* actAboutQt = nullptr;
    QList<QAction*> recentFileActions;

    QMenu* menuGallery = nullptr;
    QMenu* menuRecent = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuImages = nullptr;
    QMenu* menuSortBy = nullptr;
    QMenu* menuOptions = nullptr;
    QMenu* menuLanguage = nullptr;
    QMenu* menuHelp = nullptr;
    QMenu* menuAddImages = nullptr;
    QToolButton* btnAddImages = nullptr;
    QToolButton* btnSortBy = nullptr;
};
