#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>
#include <utility>

#include "ftplocation.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class FtpManager;
class Gallery;
class ImageAdvancedDlg;
class QIntegerFormatter;
class QLineEditEx;
class QWebColorPicker;
class RotatePreview;

// The gallery properties on four pages, and the start of publishing. Created once and reused; every way
// out of the dialog writes the widgets back into the gallery. Ends with PublishResult to have the
// gallery published, with PageOnlyResult after a page run that only removed galleries.
class PropDlg : public QDialog
{
    Q_OBJECT

public:
    enum PropertyPage
    {
        General = 0,
        Images = 1,
        Description = 2,
        Publish = 3
    };
    enum ResultCode
    {
        PublishResult = 2,
        PageOnlyResult = 3
    };

    // What the insert-into-page dialog reports: result 1 when a gallery was inserted (with its number and
    // the page's character set), 2 when the run only removed galleries, 0 when it was closed.
    struct PageEdit
    {
        int result = 0;
        int galleryNumber = 0;
        QString charset;
        // After an insertion: the page's backup, from which a publish that does not complete puts
        // the page back, and the galleries taken out whose files go once the publish completes.
        QString backupPath;
        QStringList pendingDeletions;
    };
    // Runs the insert-into-page dialog on the page at pagePath.
    using PageEditor = std::function<PageEdit(QWidget* parent, const QString& pagePath)>;

    explicit PropDlg(QWidget* parent = nullptr);
    // Writes the FTP locations and the recent publishing folders to the settings store.
    ~PropDlg() override;

    // Reads the FTP locations and the recent publishing folders from the settings store.
    void initialize();
    using QDialog::open;
    // Shows the dialog on page, reloaded from gallery; imageCount above 0 allows publishing.
    void open(Gallery* gallery, PropertyPage page, int imageCount);

    void setProjSettings();
    void getProjSettings();
    // The gallery gained or lost images while the dialog is open: publishing follows.
    void setImageCount(int imageCount);

    // Without an editor the page method says that the page dialog is not available.
    void setPageEditor(PageEditor editor);
    bool hasPageEditor() const { return bool(m_pageEditor); }
    // What the page dialog left for the publish that follows it (empty otherwise). Taking it clears it.
    PageEdit takePageEdit() { return std::exchange(m_pageEdit, PageEdit()); }

    Gallery* gallery() const { return m_gallery; }
    bool isPublishMode() const { return m_publishMode; }
    QList<FtpLocation>& ftpLocations() { return m_ftpLocations; }
    QString defaultPublishFolder() const { return m_defaultPublishFolder; }
    QString htmlPagePath() const { return m_htmlPage; }
    void setHtmlPagePath(const QString& path) { m_htmlPage = path; }
    FtpManager* ftpManager() const;
    ImageAdvancedDlg* imageAdvancedDlg() const;

public slots:
    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void imageResChanged(int index);
    void pageChanged(int page);
    void showImageAdvanced();
    void slotButtonsEnabled(bool pageChecked);
    void slotChangeLogo(bool checked);
    void showRotatePreview();
    void selectPublishFolder();
    void slotLogoOpen();
    void slotSoundOpen();
    void showFtpManager();
    void updateFtpList();
    void slotOpenHtml();
    void showHtmlEditor();
    void publishGallery();

private:
    // The widgets of the headline's and the paragraph's font, with the prefix of their properties.
    struct FontRow
    {
        const char* prefix;
        QFontComboBox* font;
        QSpinBox* size;
        QToolButton* bold;
        QToolButton* italic;
        QToolButton* underline;
        QWebColorPicker* color;
    };
    std::array<FontRow, 2> fontRows() const;

    void setupUi();
    QWidget* setupGeneralPage();
    QWidget* setupImagesPage();
    QWidget* setupDescriptionPage();
    QWidget* setupPublishPage();
    void retranslateUi();
    void updateWindowTitle();
    void updatePublishEnabling();
    // Says which of the gallery's logo and sound files no longer exist.
    void reportMissingFiles();
    // False, after saying so and showing the field, when a custom image size is not acceptable.
    bool checkImageSize();

    Gallery* m_gallery = nullptr;
    bool m_initialized = false;
    bool m_publishMode = false;
    int m_imageCount = 0;
    QPoint m_savedPos;
    bool m_hasSavedPos = false;
    QString m_htmlPage;
    // The logo and sound fields as the gallery had them when the dialog was filled.
    QString m_loadedLogo;
    QString m_loadedSound;
    QString m_defaultPublishFolder;
    QList<FtpLocation> m_ftpLocations;
    QPointer<FtpManager> m_ftpManager;
    QPointer<ImageAdvancedDlg> m_advancedDlg;
    PageEditor m_pageEditor;
    PageEdit m_pageEdit;

    QActionGroup* pageActions;
    QAction* actGeneral;
    QAction* actImages;
    QAction* actDescription;
    QAction* actPublish;
    QStackedWidget* pages;
    QPushButton* btnPublish;
    QPushButton* btnClose;

    // General
    QLabel* lblGalleryName;
    QLineEdit* edGalleryName;
    QCheckBox* cbShowShadow;
    QCheckBox* cbControls;
    QCheckBox* cbAutoLoop;
    QCheckBox* cbDots;
    QCheckBox* cbFullscreen;
    QCheckBox* cbDragFollow;
    QGroupBox* gbLoading;
    QCheckBox* cbChangeLoading;
    QLabel* lblLoadingColor;
    QWebColorPicker* wLoadingColor;
    QCheckBox* cbShowLogo;
    QLineEditEx* edLogo;
    QToolButton* tbLogo;
    QLabel* lblBackgroundColor;
    QWebColorPicker* wBackgroundColor;
    QGroupBox* gbSound;
    QCheckBox* cbSound;
    QLineEditEx* edSound;
    QToolButton* tbSound;

    // Images
    QLabel* lblImageSize;
    QComboBox* cbImageSize;
    QLabel* lblImageWidth;
    QLineEdit* edImageWidth;
    QLabel* lblImageHeight;
    QLineEdit* edImageHeight;
    QCheckBox* cbKeepAspectRatio;
    QCheckBox* cbAutoOrient;
    QLabel* lblSegmentsCount;
    QSpinBox* sbSegmentsCount;
    QLabel* lblRotateDirection;
    QComboBox* cbRotateDirection;
    QLabel* lblAutoplayDelayCaption;
    QSlider* slAutoplayDelay;
    QLabel* lblAutoplayDelay;
    QIntegerFormatter* fmAutoplayDelay;
    QLabel* lblDefTargetLink;
    QLineEdit* edDefTargetLink;
    QPushButton* pushButton;
    QGroupBox* gbRotatePreview;
    RotatePreview* lblRotatePreview;

    // Description
    QCheckBox* cbDescEnabled;
    QWidget* descPanel;
    QLabel* lblDescType;
    QComboBox* cbDescType;
    QLabel* lblDescBkgndColor;
    QWebColorPicker* wDescBkgndColor;
    QGroupBox* gbHead;
    QFontComboBox* cbHeadFont;
    QSpinBox* sbHeadSize;
    QToolButton* tbHeadBold;
    QToolButton* tbHeadItalic;
    QToolButton* tbHeadUnderline;
    QWebColorPicker* wHeadColor;
    QGroupBox* gbPara;
    QFontComboBox* cbParaFont;
    QSpinBox* sbParaSize;
    QToolButton* tbParaBold;
    QToolButton* tbParaItalic;
    QToolButton* tbParaUnderline;
    QWebColorPicker* wParaColor;
    QGroupBox* gbLinks;
    QLabel* lblLinkColor;
    QWebColorPicker* wLinkColor;
    QLabel* lblLinkHoverColor;
    QWebColorPicker* wLinkHoverColor;

    // Publish
    QLabel* lblPublishMethod;
    QButtonGroup* publishMethod;
    QRadioButton* rbPublishToFolder;
    QComboBox* edPublishFolder;
    QPushButton* btnBrowseFolder;
    QLabel* lblIndexName;
    QLineEdit* edIndexName;
    QRadioButton* rbPublishToFtp;
    QComboBox* cbFtp;
    QPushButton* btnFtpManager;
    QLabel* lblFtpFolder;
    QLineEdit* edFtpFolder;
    QLabel* lblFtpNote;
    QRadioButton* rbPublishToPage;
    QPushButton* btnHtmlOpen;
    QLabel* lblOpenHtmlNote;
    QCheckBox* cbOpenAfterPublish;
    QLabel* lblID;
    QSpinBox* sbID;
};
