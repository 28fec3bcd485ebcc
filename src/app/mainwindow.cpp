/*
 * The main window: the picture grid, the description panel bound to the current row, menus and
 * tool bar, and the glue between the gallery model and the helpers that add, load, save, download
 * and publish. Thumbnails come from a set of UpdateThread workers that share updateContext, whose
 * queue is guarded by its mutex and reordered so the visible cells come first. Property edits go
 * through one PropDlg: notePropertiesBefore takes a snapshot when it opens or the project is
 * saved, and recordPropertyChanges turns the difference into one undo command when it finishes.
 * Publishing checks for missing pictures, downloads online ones, reads a keyring password, then
 * runs GalleryExport under a progress dialog, again each time the user trusts a new server
 * identity.
 */
#include "mainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMutexLocker>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "addpicturesflow.h"
#include "appinfo.h"
#include "downloadflow.h"
#include "expgallerydlg.h"
#include "filedialog.h"
#include "galleryexport.h"
#include "imageview.h"
#include "messagebox.h"
#include "onlineimport.h"
#include "osimage.h"
#include "passwordstore.h"
#include "platform.h"
#include "progressdlg.h"
#include "projectflow.h"
#include "propdlg.h"
#include "qimagelistitemdelegate.h"
#include "qlineeditex.h"
#include "qplaintexteditex.h"
#include "settingskeys.h"
#include "translator.h"
#include "trustdialog.h"
#include "truststore.h"
#include "undocommands.h"
#include "updatethread.h"
#include "widgethelpers.h"

namespace {

// Compared exactly when given on the command line, and against the lowercased suffix for file-open
// events.
const QString projectSuffix = QStringLiteral("qvg");

struct Direction
{
    const char* value;
    const char* name;
};

// The rotation directions in the order of their values.
const Direction directions[] = {{"down", QT_TRANSLATE_NOOP("MainWindow", "Down")},
                                {"left", QT_TRANSLATE_NOOP("MainWindow", "Left")},
                                {"random", QT_TRANSLATE_NOOP("MainWindow", "Random")},
                                {"right", QT_TRANSLATE_NOOP("MainWindow", "Right")},
                                {"up", QT_TRANSLATE_NOOP("MainWindow", "Up")}};

// The placeholder faded and struck through in red: the picture's file is not where the project
// says it is.
QPixmap missingPicture(const QPixmap& placeholder)
{
    // A null placeholder gives a 64 by 64 transparent square with only the red cross on it.
    QPixmap pixmap(placeholder.isNull() ? QSize(64, 64) : placeholder.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(0.35);
    painter.drawPixmap(0, 0, placeholder);
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing);
    // A fifth of the width on each side: a 64 pixel square has a 12 pixel margin, and the pen is
    // max(2, 64 / 12) = 5 pixels wide.
    const int margin = pixmap.width() / 5;
    const QRect cross = pixmap.rect().adjusted(margin, margin, -margin, -margin);
    painter.setPen(QPen(QColor(200, 0, 0), qMax(2, pixmap.width() / 12), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return pixmap;
}

} // namespace

MainWindow::MainWindow(const QStringList& arguments, QWidget* parent) : QMainWindow(parent)
{
    // Installed on the application object, so it sees events for every window.
    qApp->installEventFilter(new ScreenFitter(this));
    // Must come first: loadAppSettings writes into the splitter and into the project and picture
    // helpers, which setupUi makes through createActions.
    setupUi();
    loadLanguages();
    loadAppSettings();
    updateRecentFileActions();
    // loadAppSettings has already put in the default file when none was stored.
    if (!m_language.isEmpty())
        setupLanguage(m_language);
    project->newGallery();

    // Only the first argument after the program's own, and only an existing file with the project
    // suffix; anything else is ignored without a message.
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        const QFileInfo info(path);
        if (info.exists() && info.suffix() == projectSuffix)
            loadGallery(path);
    }
}

MainWindow::~MainWindow()
{
    // The workers write into the gallery's model, so they are stopped before the window and its
    // gallery go.
    updateContext.stopThreads();
    saveAppSettings();
}

void MainWindow::setupUi()
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(765, 515);
    setAcceptDrops(true);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setWindowIcon(QIcon(QStringLiteral(":/tesra_256.png")));
    // Room for the tool bar's main buttons, a column of cards and the description panel.
    setMinimumSize(560, 380);

    // The list view is a child of the splitter from the start; both panes are added to it in order
    // below.
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    videoListView = new ImageView(splitter);
    viewDelegate = new QImageListItemDelegate(videoListView->gridSize(), videoListView);
    videoListView->setItemDelegate(viewDelegate);
    // The crossed-out picture is made from the same placeholder, so both have the same size in the
    // grid.
    m_gallery.images()->setPlaceholder(QPixmap(QStringLiteral(":/itemicon.png")));
    m_gallery.images()->setMissingPicture(missingPicture(QPixmap(QStringLiteral(":/itemicon.png"))));
    videoListView->setModel(m_gallery.images());

    itemInfoPanel = new QGroupBox;
    itemInfoPanel->setObjectName(QStringLiteral("itemInfoPanel"));
    lblThumb = new QLabel(itemInfoPanel);
    lblThumb->setObjectName(QStringLiteral("lblThumb"));
    lblThumb->setFixedSize(48, 48);
    lblThumb->setAlignment(Qt::AlignCenter);

    grpHeadline = new QGroupBox(itemInfoPanel);
    pteTitle = new QPlainTextEditEx(grpHeadline);
    pteTitle->setObjectName(QStringLiteral("pteTitle"));
    pteTitle->setTabChangesFocus(true);
    lblTitleHint = new QLabel;
    pteTitle->setDefaultLabel(lblTitleHint);
    (new QVBoxLayout(grpHeadline))->addWidget(pteTitle);

    grpParagraph = new QGroupBox(itemInfoPanel);
    pteDescription = new QPlainTextEditEx(grpParagraph);
    pteDescription->setObjectName(QStringLiteral("pteDescription"));
    pteDescription->setTabChangesFocus(true);
    lblDescriptionHint = new QLabel;
    pteDescription->setDefaultLabel(lblDescriptionHint);
    (new QVBoxLayout(grpParagraph))->addWidget(pteDescription);
    // The hints are drawn with their background, which must be the editors' own.
    for (QLabel* hint : {lblTitleHint, lblDescriptionHint}) {
        // The headline editor's base colour is used for both hints, so the two editors are taken
        // to share a palette.
        setColor(hint, QPalette::Window, pteTitle->palette().color(QPalette::Base));
        setColor(hint, QPalette::WindowText, Qt::gray);
    }

    lblLink = new QLabel(itemInfoPanel);
    edLink = new QLineEditEx(itemInfoPanel);
    edLink->setObjectName(QStringLiteral("edLink"));
    // Quotes, commas and white space would break the player's configuration.
    edLink->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^'\",\\s]*")), edLink));
    lblTarget = new QLabel(itemInfoPanel);
    cbTarget = new QComboBox(itemInfoPanel);
    cbTarget->setObjectName(QStringLiteral("cbTarget"));
    cbTarget->setEditable(true);
    // Editable, so a target other than the two offered can be typed.
    cbTarget->addItems({QStringLiteral("_blank"), QStringLiteral("_self")});

    grpEffect = new QGroupBox(itemInfoPanel);
    cbEffects = new QComboBox(grpEffect);
    cbEffects->setObjectName(QStringLiteral("cbEffects"));
    lblSegments = new QLabel(grpEffect);
    seSegments = new QSpinBox(grpEffect);
    seSegments->setObjectName(QStringLiteral("seSegments"));
    // Counts outside 1 to 99 are read elsewhere in this file as "no count of the item's own".
    seSegments->setRange(1, 99);
    // A typed value out of range is pulled to the nearest bound, 150 to 99, instead of being
    // thrown away.
    seSegments->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    auto* effectLayout = new QGridLayout(grpEffect);
    effectLayout->addWidget(cbEffects, 0, 0, 1, 2);
    effectLayout->addWidget(lblSegments, 1, 0);
    effectLayout->addWidget(seSegments, 1, 1);

    auto* linkLayout = new QGridLayout;
    linkLayout->addWidget(lblLink, 0, 0);
    linkLayout->addWidget(edLink, 0, 1);
    linkLayout->addWidget(lblTarget, 1, 0);
    linkLayout->addWidget(cbTarget, 1, 1);

    auto* panelLayout = new QVBoxLayout(itemInfoPanel);
    panelLayout->addWidget(lblThumb, 0, Qt::AlignHCenter);
    panelLayout->addWidget(grpHeadline, 1);
    panelLayout->addWidget(grpParagraph, 2);
    panelLayout->addLayout(linkLayout);
    panelLayout->addWidget(grpEffect);
    panelLayout->addStretch();

    // The panel's place is always taken, by the panel or by a hint when not exactly one picture is
    // selected: showing and hiding the panel must neither re-flow the grid nor resize the window. It
    // scrolls rather than raising the window's minimum height.
    panelScroll = new FittingScrollArea;
    panelScroll->setObjectName(QStringLiteral("panelScroll"));
    panelScroll->setWidget(itemInfoPanel);
    lblNoSelection = new QLabel;
    lblNoSelection->setObjectName(QStringLiteral("lblNoSelection"));
    lblNoSelection->setAlignment(Qt::AlignCenter);
    lblNoSelection->setWordWrap(true);
    lblNoSelection->setEnabled(false);
    descriptionStack = new QStackedWidget(splitter);
    descriptionStack->setObjectName(QStringLiteral("descriptionStack"));
    descriptionStack->addWidget(lblNoSelection);
    descriptionStack->addWidget(panelScroll);

    splitter->addWidget(videoListView);
    splitter->addWidget(descriptionStack);
    // Extra width goes to the grid; the description pane keeps its width as the window grows.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Neither pane can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({500, 265});
    setCentralWidget(splitter);

    mapperDelegate = new QImageListItemDelegate(QSize(2147483647, 2147483647), this);
    mapper = new QDataWidgetMapper(this);
    mapper->setModel(m_gallery.images());
    mapper->setItemDelegate(mapperDelegate);
    // AutoSubmit writes an editor back to the model when it loses focus.
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    mapper->addMapping(pteTitle, ImageListModel::TitleColumn);
    mapper->addMapping(pteDescription, ImageListModel::DescriptionColumn);
    mapper->addMapping(cbEffects, ImageListModel::EffectColumn);
    mapper->addMapping(seSegments, ImageListModel::SegmentsColumn);
    mapper->addMapping(cbTarget, ImageListModel::TargetColumn);
    mapper->addMapping(edLink, ImageListModel::TargetLinkColumn);
    // A choice from a list is finished when it is made; text fields commit when they lose focus.
    connect(cbEffects, &QComboBox::activated, mapper, &QDataWidgetMapper::submit);
    // activated is emitted only for a choice by the user, not when setEffectList refills the list,
    // so a refill never submits.
    connect(cbTarget, &QComboBox::activated, mapper, &QDataWidgetMapper::submit);

    statusCount = new QLabel(this);
    statusCount->setObjectName(QStringLiteral("statusCount"));
    statusDetails = new QLabel(this);
    statusDetails->setObjectName(QStringLiteral("statusDetails"));
    // Removes the frame the style would draw around each status-bar item.
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item {border-style:none;}"));
    statusBar()->addPermanentWidget(statusCount);
    statusBar()->addWidget(statusDetails, 1);

    createActions();
    createMenus();
    createToolBar();
    retranslateUi();

    connect(videoListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::selectionChanged);
    connect(videoListView, &ImageView::topItemChanged, this, &MainWindow::topItemChanged);
    connect(videoListView, &ImageView::doubleClicked, this, &MainWindow::itemDoubleClicked);
    // The view reports the order before its drag; the command is built from that order rather than
    // from a move still to make.
    connect(videoListView, &ImageView::itemsMoved, this,
            [this](const QList<QSharedPointer<ImageItem>>& before) {
                m_gallery.undoStack()->push(new MoveImagesCommand(&m_gallery, before));
            });
    // The window's modified marker follows the gallery's own modification state.
    connect(&m_gallery, &Gallery::modificationChanged, this, &QWidget::setWindowModified);
    // Undo and redo of the properties: the window shows what the sets now say.
    connect(&m_gallery, &Gallery::settingsReplaced, this, [this] {
        // Orientation first, so the thumbnails queued for it match the settings that
        // updateProperties and setEffectList then show.
        followAutoOrient();
        updateProperties();
        setEffectList();
    });
    // Undo and redo can add, remove, move or rotate rows, which changes the counts and what the
    // actions may do.
    connect(m_gallery.undoStack(), &QUndoStack::indexChanged, this, &MainWindow::updateToolbar);
    // A headline reached by Tab is there to be replaced, as in a line edit.
    pteTitle->installEventFilter(this);
    // The mapper follows the current row, not the selection; with several rows selected the panel
    // is hidden but the mapper still has a row.
    connect(videoListView->selectionModel(), &QItemSelectionModel::currentRowChanged, mapper,
            &QDataWidgetMapper::setCurrentModelIndex);
    // Rows that come and go change the counts and what the move actions may do.
    connect(m_gallery.images(), &QAbstractItemModel::rowsInserted, this, &MainWindow::updateToolbar);
    connect(m_gallery.images(), &QAbstractItemModel::rowsRemoved, this, &MainWindow::updateToolbar);
    connect(m_gallery.images(), &QAbstractItemModel::layoutChanged, this, &MainWindow::updateToolbar);
    // The panel's picture follows its item's thumbnail as it arrives.
    connect(m_gallery.images(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // Only the one selected row's change matters here, because only then does
                // updateToolbar draw a thumbnail in the panel.
                const QModelIndexList rows = selectedRows();
                if (rows.size() == 1 && rows.first().row() >= topLeft.row() &&
                    rows.first().row() <= bottomRight.row())
                    updateToolbar();
            });
}

void MainWindow::createActions()
{
    // An empty icon path gives an action without an icon; those appear only in menus.
    auto make = [this](const char* name, const QString& icon) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        if (!icon.isEmpty())
            action->setIcon(QIcon(icon));
        return action;
    };
    actNewGallery = make("actNewGallery", QStringLiteral(":/toolbar/document_48.png"));
    actNewGallery->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    actLoadGallery = make("actLoadGallery", QStringLiteral(":/toolbar/file_48.png"));
    actLoadGallery->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    actSaveGallery = make("actSaveGallery", QStringLiteral(":/toolbar/save_48.png"));
    actSaveGallery->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    actSaveAsGallery = make("actSaveAsGallery", QString());
    actSaveAsGallery->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    actExit = make("actExit", QString());
    actExit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    actProp = make("actProp", QStringLiteral(":/toolbar/prop_48.png"));
    actProp->setShortcut(QKeySequence(QStringLiteral("Alt+Return")));
    actPublish = make("actPublish", QStringLiteral(":/toolbar/publish_48.png"));
    actPublishAll = make("actPublishAll", QString());
    actPruneRemoved = make("actPruneRemoved", QString());
    actPruneRemoved->setCheckable(true);
    // Restored from the settings, off when never set; the toggled handler below writes each change
    // back at once.
    actPruneRemoved->setChecked(QSettings().value(SettingsKey::PruneRemovedPictures, false).toBool());
    actPublish->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    actAddImages = make("actAddImages", QStringLiteral(":/toolbar/add_48.png"));
    actAddImagesFolder = make("actAddImagesFolder", QStringLiteral(":/toolbar/add_folder_16.png"));
    actAddImagesFlickr = make("actAddImagesFlickr", QStringLiteral(":/toolbar/add_flickr_16.png"));
    actAddImagesPhotobucket =
        make("actAddImagesPhotobucket", QStringLiteral(":/toolbar/add_photobucket_16.png"));
    actAddImagesPicasa = make("actAddImagesPicasa", QStringLiteral(":/toolbar/add_picasa.png"));
    actDeleteImages = make("actDeleteImages", QStringLiteral(":/toolbar/delete_48.png"));
    actDeleteImages->setShortcut(QKeySequence(QKeySequence::Delete));
    actMoveUp = make("actMoveUp", QStringLiteral(":/toolbar/up_48.png"));
    actMoveUp->setShortcut(QKeySequence(QStringLiteral("Ctrl+Up")));
    actMoveDown = make("actMoveDown", QStringLiteral(":/toolbar/down_48.png"));
    actMoveDown->setShortcut(QKeySequence(QStringLiteral("Ctrl+Down")));
    actRotateCW = make("actRotateCW", QStringLiteral(":/toolbar/rotate_cw_48.png"));
    actRotateCW->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    actRotateCCW = make("actRotateCCW", QStringLiteral(":/toolbar/rotate_ccw_48.png"));
    actRotateCCW->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    actSortByCaption = make("actSortByCaption", QString());
    actSortByFilename = make("actSortByFilename", QString());
    actSortByFileSize = make("actSortByFileSize", QString());
    actSortByDate = make("actSortByDate", QString());
    actSortAsc = make("actSortAsc", QString());
    actSortAsc->setCheckable(true);
    actSortAsc->setChecked(true);
    actSortDesc = make("actSortDesc", QString());
    actSortDesc->setCheckable(true);
    auto* sortOrder = new QActionGroup(this);
    sortOrder->setExclusive(true);
    sortOrder->addAction(actSortAsc);
    sortOrder->addAction(actSortDesc);
    actHelp = make("actHelp", QStringLiteral(":/toolbar/help_16.png"));
    actHelp->setShortcut(QKeySequence(QStringLiteral("F1")));
    actAbout = make("actAbout", QString());
    actAboutQt = make("actAboutQt", QString());

    // All recent-file actions exist from the start and stay hidden; updateRecentFileActions labels
    // and shows as many as there are files.
    for (int i = 0; i < SettingsKey::RecentFilesMax; ++i) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("actRecentFile%1").arg(i));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
        recentFileActions << action;
    }

    // The online importer adds to this window's gallery; its additions join the thumbnail queue
    // like local ones.
    onlineImport = new OnlineImport(this, &m_gallery);
    downloadFlow = new DownloadFlow(this);
    connect(actAddImagesFlickr, &QAction::triggered, onlineImport, &OnlineImport::addImagesFlickr);
    connect(actAddImagesPhotobucket, &QAction::triggered, onlineImport, &OnlineImport::addImagesPhotobucket);
    connect(actAddImagesPicasa, &QAction::triggered, onlineImport, &OnlineImport::addImagesPicasa);
    connect(onlineImport, &OnlineImport::imagesAdded, this,
            [this](const QList<QSharedPointer<ImageItem>>& items) {
                queueThumbnails(items);
                updateToolbar();
            });

    project = new ProjectFlow(this, &m_gallery);
    connect(actNewGallery, &QAction::triggered, project, &ProjectFlow::newGallery);
    connect(actLoadGallery, &QAction::triggered, project, &ProjectFlow::open);
    connect(actSaveGallery, &QAction::triggered, project, &ProjectFlow::save);
    connect(actSaveAsGallery, &QAction::triggered, project, &ProjectFlow::saveAs);
    connect(project, &ProjectFlow::aboutToSave, this, &MainWindow::applyProperties);
    // Pending thumbnail work for the old gallery's items is dropped before they are replaced.
    connect(project, &ProjectFlow::aboutToReplace, this, [this] { updateContext.clearUpdates(); });
    connect(project, &ProjectFlow::replaced, this, &MainWindow::galleryReplaced);
    // What the open properties dialog changed so far is saved now, not an edit still to record.
    connect(project, &ProjectFlow::saved, this, &MainWindow::notePropertiesBefore);
    // Also re-reads the open properties dialog, so the new name is shown there.
    connect(project, &ProjectFlow::galleryNamed, this, &MainWindow::updateProperties);
    connect(project, &ProjectFlow::currentFileChanged, this, &MainWindow::updateMainWindowTitle);
    connect(project, &ProjectFlow::recentFilesChanged, this, &MainWindow::updateRecentFileActions);
    connect(actExit, &QAction::triggered, this, &MainWindow::close);
    connect(actPublish, &QAction::triggered, this, &MainWindow::publishGallery);
    // open does not wait for the dialog, so the flag is set while it is still open;
    // propDlgFinished reads it and resets it.
    connect(actPublishAll, &QAction::triggered, this, [this] {
        publishGallery();
        nextPublishFull = true;
    });
    connect(actPruneRemoved, &QAction::toggled, this,
            [](bool on) { QSettings().setValue(SettingsKey::PruneRemovedPictures, on); });
    connect(actProp, &QAction::triggered, this, &MainWindow::showProp);
    addPictures = new AddPicturesFlow(this, &m_gallery);
    connect(actAddImages, &QAction::triggered, addPictures, &AddPicturesFlow::chooseFiles);
    connect(actAddImagesFolder, &QAction::triggered, addPictures, &AddPicturesFlow::chooseFolder);
    connect(addPictures, &AddPicturesFlow::imagesAdded, this,
            [this](const QList<QSharedPointer<ImageItem>>& items) {
                queueThumbnails(items);
                updateToolbar();
            });
    connect(addPictures, &AddPicturesFlow::note, this,
            [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    connect(actDeleteImages, &QAction::triggered, this, &MainWindow::deleteSelected);
    connect(actMoveUp, &QAction::triggered, this, &MainWindow::moveUp);
    connect(actMoveDown, &QAction::triggered, this, &MainWindow::moveDown);
    connect(actRotateCW, &QAction::triggered, this, &MainWindow::rotateCW);
    connect(actRotateCCW, &QAction::triggered, this, &MainWindow::rotateCCW);
    // The numbers 0 to 3 are the sort keys handed to the model, in the order of the four sort
    // actions.
    connect(actSortByCaption, &QAction::triggered, this, [this] { sortImages(0); });
    connect(actSortByFilename, &QAction::triggered, this, [this] { sortImages(1); });
    connect(actSortByFileSize, &QAction::triggered, this, [this] { sortImages(2); });
    connect(actSortByDate, &QAction::triggered, this, [this] { sortImages(3); });
    connect(actHelp, &QAction::triggered, this, &MainWindow::showHelp);
    connect(actAbout, &QAction::triggered, this, &MainWindow::showAbout);
    // Connected to the application object, since aboutQt is a slot of QApplication.
    connect(actAboutQt, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void MainWindow::createMenus()
{
    menuGallery = menuBar()->addMenu(QString());
    menuGallery->setObjectName(QStringLiteral("menuGallery"));
    menuGallery->addAction(actNewGallery);
    menuGallery->addAction(actLoadGallery);
    menuRecent = menuGallery->addMenu(QString());
    menuRecent->setObjectName(QStringLiteral("menuRecent"));
    menuRecent->addActions(recentFileActions);
    menuGallery->addAction(actSaveGallery);
    menuGallery->addAction(actSaveAsGallery);
    menuGallery->addSeparator();
    menuGallery->addAction(actProp);
    menuGallery->addSeparator();
    menuGallery->addAction(actPublish);
    menuGallery->addAction(actPublishAll);
    menuGallery->addAction(actPruneRemoved);
    menuGallery->addSeparator();
    menuGallery->addAction(actExit);

    menuEdit = menuBar()->addMenu(QString());
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    // A text typed into a field and not yet taken is part of what Undo should see.
    connect(menuEdit, &QMenu::aboutToShow, mapper, &QDataWidgetMapper::submit);

    menuImages = menuBar()->addMenu(QString());
    menuImages->setObjectName(QStringLiteral("menuImages"));
    menuImages->addActions({actAddImages, actAddImagesFolder, actAddImagesFlickr, actAddImagesPhotobucket,
                            actAddImagesPicasa, actDeleteImages});
    menuImages->addSeparator();
    menuImages->addActions({actRotateCW, actRotateCCW, actMoveUp, actMoveDown});
    menuImages->addSeparator();
    menuSortBy = menuImages->addMenu(QString());
    menuSortBy->setObjectName(QStringLiteral("menuSortBy"));
    menuSortBy->setIcon(QIcon(QStringLiteral(":/toolbar/sortby_16.png")));
    menuSortBy->addActions({actSortByCaption, actSortByFilename, actSortByFileSize, actSortByDate});
    menuSortBy->addSeparator();
    menuSortBy->addActions({actSortAsc, actSortDesc});

    menuOptions = menuBar()->addMenu(QString());
    menuOptions->setObjectName(QStringLiteral("menuOptions"));
    menuLanguage = menuOptions->addMenu(QString());
    menuLanguage->setObjectName(QStringLiteral("menuLanguage"));

    menuHelp = menuBar()->addMenu(QString());
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    menuHelp->addAction(actHelp);
    menuHelp->addSeparator();
    menuHelp->addAction(actAboutQt);
    menuHelp->addAction(actAbout);

    // A separate popup for the tool bar's add button: the same adding actions as the Images menu,
    // without Delete.
    menuAddImages = new QMenu(this);
    menuAddImages->addActions(
        {actAddImages, actAddImagesFolder, actAddImagesFlickr, actAddImagesPhotobucket, actAddImagesPicasa});
}

void MainWindow::createToolBar()
{
    QToolBar* toolBar = addToolBar(QString());
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->addActions({actNewGallery, actLoadGallery, actSaveGallery});
    toolBar->addSeparator();
    toolBar->addAction(actProp);
    toolBar->addAction(actPublish);
    // The publish button alone shows its text under the icon.
    if (auto* publishButton = qobject_cast<QToolButton*>(toolBar->widgetForAction(actPublish)))
        publishButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->addSeparator();

    btnAddImages = new QToolButton(toolBar);
    btnAddImages->setObjectName(QStringLiteral("btnAddImages"));
    btnAddImages->setMenu(menuAddImages);
    btnAddImages->setDefaultAction(actAddImages);
    // MenuButtonPopup runs the default action on a click and opens the menu from the arrow; the
    // sort button below opens its menu on any click.
    btnAddImages->setPopupMode(QToolButton::MenuButtonPopup);
    toolBar->addWidget(btnAddImages);
    toolBar->addActions({actDeleteImages, actMoveUp, actMoveDown});
    toolBar->addSeparator();

    btnSortBy = new QToolButton(toolBar);
    btnSortBy->setObjectName(QStringLiteral("btnSortBy"));
    btnSortBy->setMenu(menuSortBy);
    btnSortBy->setPopupMode(QToolButton::InstantPopup);
    QIcon sortIcon(QStringLiteral(":/toolbar/sortby_48.png"));
    // Two sizes in one icon, so the tool bar and the menu each pick the better-fitting file.
    sortIcon.addFile(QStringLiteral(":/toolbar/sortby_16.png"));
    btnSortBy->setIcon(sortIcon);
    toolBar->addWidget(btnSortBy);
    toolBar->addActions({actRotateCCW, actRotateCW});
}

void MainWindow::createUndoActions()
{
    // The stack's actions keep the prefix they were made with: a new language needs new ones.
    delete actUndo;
    // Deleting an action takes it off the Edit menu too; the new pair is appended at the end of
    // that menu.
    delete actRedo;
    actUndo = m_gallery.undoStack()->createUndoAction(this, tr("&Undo"));
    actUndo->setObjectName(QStringLiteral("actUndo"));
    actUndo->setShortcut(QKeySequence(QKeySequence::Undo));
    actRedo = m_gallery.undoStack()->createRedoAction(this, tr("&Redo"));
    actRedo->setObjectName(QStringLiteral("actRedo"));
    // Two redo shortcuts, both bound to the one action.
    actRedo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    menuEdit->addAction(actUndo);
    menuEdit->addAction(actRedo);
}

void MainWindow::retranslateUi()
{
    itemInfoPanel->setTitle(tr("Description"));
    lblNoSelection->setText(tr("Select one picture to describe it."));
    grpHeadline->setTitle(tr("Headline"));
    grpParagraph->setTitle(tr("Paragraph"));
    grpEffect->setTitle(tr("Effect"));
    lblTitleHint->setText(tr("Add headline"));
    lblDescriptionHint->setText(tr("Add description"));
    // The hints are drawn at their own size, so they are resized to the new text.
    lblTitleHint->adjustSize();
    lblDescriptionHint->adjustSize();
    lblLink->setText(tr("Target link"));
    lblTarget->setText(tr("target"));
    lblSegments->setText(tr("Segments:"));

    actNewGallery->setText(tr("&New"));
    actLoadGallery->setText(tr("&Open..."));
    actSaveGallery->setText(tr("&Save"));
    actSaveAsGallery->setText(tr("Save &as..."));
    actExit->setText(tr("E&xit"));
    actProp->setText(tr("Propert&ies"));
    actPublish->setText(tr("&Publish"));
    actPublish->setToolTip(tr("Publish Gallery"));
    actPublishAll->setText(tr("Publish e&verything again"));
    actPruneRemoved->setText(tr("Re&move pictures no longer in the gallery"));
    actAddImages->setText(tr("&Add images..."));
    actAddImages->setToolTip(tr("Add images to gallery"));
    actAddImagesFolder->setText(tr("Add images from &folder..."));
    actAddImagesFlickr->setText(tr("Add images from Fl&ickr..."));
    actAddImagesPhotobucket->setText(tr("Add images from Photo&bucket..."));
    actAddImagesPicasa->setText(tr("Add images from Pi&casa..."));
    actAddImagesPicasa->setToolTip(tr("Add images from Picasa"));
    actDeleteImages->setText(tr("&Delete selected"));
    actDeleteImages->setToolTip(tr("Delete selected images"));
    actMoveUp->setText(tr("Move &up"));
    actMoveUp->setToolTip(tr("Move up selected images"));
    actMoveDown->setText(tr("Move do&wn"));
    actMoveDown->setToolTip(tr("Move down selected images"));
    actRotateCW->setText(tr("Rotate &right"));
    actRotateCCW->setText(tr("Rotate &left"));
    actSortByCaption->setText(tr("&Caption"));
    actSortByFilename->setText(tr("File &name"));
    actSortByFileSize->setText(tr("File &size"));
    actSortByDate->setText(tr("&Date"));
    actSortAsc->setText(tr("&Ascending"));
    actSortDesc->setText(tr("D&escending"));
    actHelp->setText(tr("&Help"));
    actAbout->setText(tr("A&bout"));
    actAboutQt->setText(tr("About &Qt"));

    // Also done on every language change, which is when new undo texts are needed.
    createUndoActions();
    menuGallery->setTitle(tr("&Gallery"));
    menuEdit->setTitle(tr("&Edit"));
    menuRecent->setTitle(tr("Open &recent"));
    menuImages->setTitle(tr("&Images"));
    menuSortBy->setTitle(tr("&Sort by"));
    menuOptions->setTitle(tr("&Options"));
    menuLanguage->setTitle(tr("&Language"));
    menuHelp->setTitle(tr("&Help"));
    btnSortBy->setText(tr("Sort by"));
    btnSortBy->setToolTip(tr("Sort by"));

    videoListView->retranslateUi();
    updateMainWindowTitle();
    updateToolbar();
    updateRecentFileActions();
}

void MainWindow::changeEvent(QEvent* event)
{
    // Until menuGallery exists, retranslation is skipped; the base class still sees the event.
    if (event->type() == QEvent::LanguageChange && menuGallery) {
        retranslateUi();
        setEffectList();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::loadAppSettings()
{
    QSettings settings;
    m_language = settings.value(SettingsKey::Language).toString();
    const QSize stored(settings.value(SettingsKey::MainWindowWidth, this->width()).toInt(),
                       settings.value(SettingsKey::MainWindowHeight, this->height()).toInt());
    // A size saved on a larger screen, or at a smaller scale, must not open the window beyond this one.
    resize(boundedWindowSize(stored, minimumSize(), screen()->availableGeometry().size()));
    // Stored as 0 or 1; any non-zero value opens the window maximized.
    if (settings.value(SettingsKey::MainWindowMaximized, 0).toInt() != 0)
        setWindowState(windowState() | Qt::WindowMaximized);
    if (settings.contains(SettingsKey::MainWindowSplitter))
        splitter->restoreState(settings.value(SettingsKey::MainWindowSplitter).toByteArray());

    QStringList recentFiles;
    settings.beginGroup(SettingsKey::RecentFilesGroup);
    // Keys "0" up to the maximum count in the recent-files group; empty ones are skipped, so gaps
    // in the stored numbers close up.
    for (int i = 0; i < SettingsKey::RecentFilesMax; ++i) {
        const QString path = settings.value(QString::number(i)).toString();
        if (!path.isEmpty())
            recentFiles << path;
    }
    settings.endGroup();
    project->setRecentFiles(recentFiles);

    QString lastImagesPath = settings.value(SettingsKey::LastImagesPath).toString();
    // Without a stored folder, the system's pictures folder; projects default to the documents
    // folder below.
    if (lastImagesPath.isEmpty())
        lastImagesPath = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    addPictures->setLastImagesPath(lastImagesPath);
    QString lastProjectPath = settings.value(SettingsKey::LastProjectPath).toString();
    if (lastProjectPath.isEmpty())
        lastProjectPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    project->setLastProjectPath(lastProjectPath);
    // Done last, so that a stored empty value also ends as the default file.
    if (m_language.isEmpty())
        m_language = SettingsKey::DefaultLanguage;
}

void MainWindow::saveAppSettings()
{
    QSettings settings;
    settings.setValue(SettingsKey::Language, m_language);
    // The normal geometry keeps the size from before maximizing; a window never shown normal has
    // an invalid one, and then its current geometry is used.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    settings.setValue(SettingsKey::MainWindowWidth, normal.width());
    settings.setValue(SettingsKey::MainWindowHeight, normal.height());
    settings.setValue(SettingsKey::MainWindowMaximized, isMaximized() ? 1 : 0);
    // The splitter's state is stored as an opaque byte array and restored as such in
    // loadAppSettings.
    settings.setValue(SettingsKey::MainWindowSplitter, splitter->saveState());
    settings.beginGroup(SettingsKey::RecentFilesGroup);
    const QStringList recentFiles = project->recentFiles();
    for (int i = 0; i < recentFiles.size(); ++i)
        settings.setValue(QString::number(i), recentFiles.at(i));
    settings.endGroup();
    settings.setValue(SettingsKey::LastImagesPath, addPictures->lastImagesPath());
    settings.setValue(SettingsKey::LastProjectPath, project->lastProjectPath());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the headline editor and, through main, on the application, so it
    // sees the file-open events too.
    if (watched == pteTitle && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            pteTitle->selectAll();
    }
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        // The event is taken only when the project is loaded; a non-project file, or the user
        // declining to close the current one, passes it on.
        if (QFileInfo(path).suffix().toLower() == projectSuffix && closeQuery()) {
            loadGallery(path);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QModelIndexList MainWindow::selectedRows() const
{
    // The view selects only the first column, so selectedRows() (whole rows) would find none.
    QModelIndexList rows;
    // selectedIndexes may hold several columns of a row; only column 0 is kept, so each row
    // appears once.
    for (const QModelIndex& index : videoListView->selectionModel()->selectedIndexes()) {
        if (index.column() == 0)
            rows << index;
    }
    // Ascending order: first is the topmost row and last the lowest, which the move actions and
    // updateToolbar rely on.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return rows;
}

// ---- adding pictures

void MainWindow::addImages(const QStringList& paths)
{
    addPictures->addImages(paths);
}

void MainWindow::addImagesFromPath(const QString& folder)
{
    addPictures->addImagesFromPath(folder);
}

QString MainWindow::lastImagesPath() const
{
    return addPictures->lastImagesPath();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag with URLs is accepted; what the URLs hold is decided on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    // A non-empty result names a project to open; it is loaded only after the user agrees to close
    // the current one.
    const QString project = addPictures->drop(event->mimeData());
    if (!project.isEmpty() && closeQuery())
        loadGallery(project);
}

// ---- thumbnails

void MainWindow::queueThumbnails(const QList<QSharedPointer<ImageItem>>& items)
{
    if (items.isEmpty())
        return;
    {
        QMutexLocker lock(&updateContext.mutex);
        // The queue is shared with the worker threads, so it is appended to only under the mutex.
        updateContext.queue << items;
    }
    runUpdateImages();
}

void MainWindow::runUpdateImages()
{
    updateContext.setModel(m_gallery.images());
    // The workers are made once, one per ideal thread, and kept for later runs.
    if (updateContext.threads.isEmpty()) {
        const int count = qMax(1, QThread::idealThreadCount());
        for (int i = 0; i < count; ++i) {
            // Thumbnails are made in device pixels: a 96 point icon size at a ratio of 2 gives 192
            // pixel thumbnails.
            const qreal ratio = videoListView->devicePixelRatioF();
            QSharedPointer<UpdateThread> thread(new UpdateThread(videoListView->iconSize() * ratio, ratio));
            // A worker may end just as new items are queued; it then picks them up here.
            connect(thread.data(), &QThread::finished, this, [this] {
                // Restarts the workers only while updateContext reports itself active.
                if (updateContext.isActive())
                    updateContext.runThreads();
            });
            updateContext.threads << thread;
        }
    }
    updateContext.runThreads();
}

void MainWindow::followAutoOrient()
{
    const bool autoOrient = m_gallery.autoOrient();
    // Nothing to do when the thumbnails already follow the gallery's orientation setting.
    if (autoOrient == updateContext.autoOrient())
        return;
    // Thumbnails show the pictures as they will be published: made again the new way.
    updateContext.stopThreads();
    // Set after the stop, so no worker still running can write a thumbnail made the old way.
    updateContext.setAutoOrient(autoOrient);
    const QList<QSharedPointer<ImageItem>> items = m_gallery.images()->allItems();
    for (const auto& item : items) {
        // Each item loses its thumbnail and the model is told, so the grid shows the placeholder
        // until the new one arrives.
        item->setThumbnail(QImage());
        m_gallery.images()->itemChanged(item);
    }
    {
        QMutexLocker lock(&updateContext.mutex);
        // The whole gallery replaces the queue, so older entries are not made twice.
        updateContext.queue = items;
    }
    runUpdateImages();
    updateToolbar();
}

void MainWindow::topItemChanged(const QModelIndex& top)
{
    if (!top.isValid())
        return;
    {
        QMutexLocker lock(&updateContext.mutex);
        // An empty queue means nothing to reorder, and the geometry below is not worth computing.
        if (updateContext.queue.isEmpty())
            return;
    }
    // Count the cells the viewport can show from the top item's row on: whole columns across,
    // and every row that is at least partly visible down.
    const QSize grid = videoListView->gridSize();
    const QSize viewport = videoListView->viewport()->size();
    const QRect topRect = videoListView->visualRect(top);
    const int perLine = qMax(1, viewport.width() / qMax(1, grid.width()));
    // With a 500 by 300 viewport, 120 by 100 cells and the top cell at y = -20: 4 per line, (300 +
    // 20 + 99) / 100 = 4 lines, so 16 cells from the top row.
    const int lines = (viewport.height() - topRect.top() + grid.height() - 1) / qMax(1, grid.height());
    // The last visible row, but never past the model's last row.
    const int last = qMin(top.row() + perLine * qMax(1, lines) - 1, m_gallery.images()->rowCount() - 1);

    QMutexLocker lock(&updateContext.mutex);
    // Going from the last cell up and moving each to the front leaves the top cell first and the
    // rest in order behind it.
    for (int row = last; row >= top.row(); --row) {
        const QSharedPointer<ImageItem> item = m_gallery.images()->item(row);
        const int at = updateContext.queue.indexOf(item);
        // Index 0 is already first and -1 is not queued; both are left alone.
        if (at > 0)
            updateContext.queue.move(at, 0);
    }
}

// ---- editing the list

void MainWindow::deleteSelected()
{
    QList<int> rows;
    for (const QModelIndex& index : selectedRows())
        rows << index.row();
    // No selection: no command, so no empty entry on the undo stack.
    if (rows.isEmpty())
        return;
    m_gallery.undoStack()->push(new RemoveImagesCommand(&m_gallery, rows));
    updateToolbar();
}

void MainWindow::moveSelected(int delta)
{
    const QModelIndexList rows = selectedRows();
    // The selected rows are captured by value at this moment; the model's move takes them with the
    // step, -1 up and 1 down.
    m_gallery.undoStack()->push(
        new MoveImagesCommand(&m_gallery, [this, rows, delta] { m_gallery.images()->move(rows, delta); }));
    updateToolbar();
}

void MainWindow::moveUp()
{
    moveSelected(-1);
}

void MainWindow::moveDown()
{
    moveSelected(1);
}

void MainWindow::rotateSelected(bool clockwise)
{
    QList<QSharedPointer<ImageItem>> items;
    for (const QModelIndex& index : selectedRows())
        items << m_gallery.images()->item(index.row());
    if (items.isEmpty())
        return;
    m_gallery.undoStack()->push(new RotateImagesCommand(&m_gallery, items, clockwise));
    updateToolbar();
}

void MainWindow::rotateCW()
{
    rotateSelected(true);
}

void MainWindow::rotateCCW()
{
    rotateSelected(false);
}

void MainWindow::sortImages(int key)
{
    // The order comes from the exclusive Ascending and Descending pair, ascending at start.
    const Qt::SortOrder order = actSortAsc->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_gallery.undoStack()->push(
        new SortImagesCommand(&m_gallery, [this, key, order] { m_gallery.images()->sort(key, order); }));
}

void MainWindow::itemDoubleClicked(const QModelIndex& index)
{
    // An index without an item opens nothing.
    if (const QSharedPointer<ImageItem> item = m_gallery.images()->item(index.row()))
        openFile(item->url());
}

// ---- projects

QString MainWindow::currentFile() const
{
    return project->currentFile();
}

QStringList MainWindow::recentFiles() const
{
    return project->recentFiles();
}

QString MainWindow::lastProjectPath() const
{
    return project->lastProjectPath();
}

bool MainWindow::closeQuery()
{
    return project->closeQuery();
}

void MainWindow::loadGallery(const QString& path)
{
    project->load(path);
}

QString MainWindow::strippedName(const QString& path)
{
    return ProjectFlow::strippedName(path);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closeQuery())
        event->accept();
    else
        event->ignore();
}

void MainWindow::galleryReplaced(bool loaded)
{
    // A fresh snapshot first, so the old gallery's dialog edits are not recorded as a change to
    // the new one.
    notePropertiesBefore();
    updateMainWindowTitle();
    updateToolbar();
    updateProperties();
    followAutoOrient();
    // After a load only items without a thumbnail are queued, replacing whatever followAutoOrient
    // just queued.
    if (loaded) {
        {
            QMutexLocker lock(&updateContext.mutex);
            updateContext.queue.clear();
            for (const auto& item : m_gallery.images()->allItems()) {
                if (item->thumb().isNull())
                    updateContext.queue << item;
            }
        }
        runUpdateImages();
    }
    setEffectList();
}

void MainWindow::updateRecentFileActions()
{
    // Without a project every recent-file action is hidden.
    const QStringList files = project ? project->recentFiles() : QStringList();
    const int count = qMin(int(SettingsKey::RecentFilesMax), int(files.size()));
    for (int i = 0; i < recentFileActions.size(); ++i) {
        QAction* action = recentFileActions.at(i);
        if (i < count) {
            // "&1 " makes the number the action's access key in the menu.
            action->setText(tr("&%1 %2").arg(i + 1).arg(strippedName(files.at(i))));
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    if (menuRecent)
        menuRecent->menuAction()->setVisible(count > 0);
}

void MainWindow::openRecentFile()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action && closeQuery())
        loadGallery(action->data().toString());
}

void MainWindow::updateMainWindowTitle()
{
    // "[*]" is where Qt draws the modified marker set by setWindowModified.
    setWindowTitle(QStringLiteral("%1 %2 - %3[*]")
                       .arg(AppInfo::applicationName, AppInfo::applicationVersion, project->projectName()));
    setWindowModified(m_gallery.hasChanges());
}

// ---- status

void MainWindow::selectionChanged(const QItemSelection&, const QItemSelection&)
{
    updateToolbar();
}

void MainWindow::updateToolbar()
{
    // Returns until the actions exist.
    if (!actPublish)
        return;
    const ImageListModel* model = m_gallery.images();
    const int count = model->rowCount();
    const QModelIndexList rows = selectedRows();
    const bool any = !rows.isEmpty();
    actPublish->setEnabled(count > 0);
    actPublishAll->setEnabled(count > 0);
    // Keeps the open properties dialog's publish button in step with the picture count.
    if (propDlg)
        propDlg->setImageCount(count);
    actDeleteImages->setEnabled(any);
    actRotateCW->setEnabled(any);
    actRotateCCW->setEnabled(any);
    // Up is off when the topmost selected row is already row 0; down when the lowest is the last
    // row.
    actMoveUp->setEnabled(any && rows.first().row() != 0);
    actMoveDown->setEnabled(any && rows.last().row() != count - 1);

    // %n picks the plural from the total: 3 selected out of 10 reads "3 of 10 items selected".
    if (any)
        statusCount->setText(tr("%1 of %n items selected", "", count).arg(rows.size()));
    else
        statusCount->setText(tr("%n items", "", count));

    if (rows.size() == 1) {
        const QSharedPointer<ImageItem> item = model->item(rows.first().row());
        QImage thumb = item->thumb();
        // 48 points, made at the screen's pixel density.
        const qreal ratio = lblThumb->devicePixelRatioF();
        // 48 points at a ratio of 1.5 is 72 pixels; larger thumbnails are scaled down keeping
        // their shape, smaller ones stay as they are.
        const int side = qRound(48 * ratio);
        if (thumb.width() > side || thumb.height() > side)
            thumb = thumb.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The pixel ratio makes a 72 pixel image draw in 48 points; an image already denser keeps
        // its own ratio.
        thumb.setDevicePixelRatio(qMax(ratio, thumb.devicePixelRatio()));
        lblThumb->setPixmap(QPixmap::fromImage(thumb));
        QStringList details{item->url()};
        // Size and date are added only when known: a size of 0 and an invalid date are left out.
        if (item->size() != 0)
            details << fileSize(item->size());
        if (item->date().isValid())
            details << QLocale::system().toString(item->date(), QLocale::ShortFormat);
        statusDetails->setText(details.join(QStringLiteral(", ")));
    } else {
        statusDetails->clear();
    }
    // The panel is shown for exactly one selected row, the hint otherwise.
    descriptionStack->setCurrentWidget(rows.size() == 1 ? static_cast<QWidget*>(panelScroll)
                                                        : lblNoSelection);
}

QString MainWindow::fileSize(qint64 bytes)
{
    constexpr double kb = 1024.0;
    // A negative size is shown as a raw number of bytes.
    if (bytes < 0)
        return tr("%1 bytes").arg(bytes);
    if (bytes < 1024)
        return tr("%n bytes", "", int(bytes));
    QString unit;
    double value;
    // 1536 bytes gives "1.50 KB"; 5242880 gives "5.00 MB"; the boundaries are powers of 1024.
    if (bytes < 1024 * 1024) {
        value = bytes / kb;
        unit = tr("KB");
    } else if (bytes < 1024LL * 1024 * 1024) {
        value = bytes / (kb * kb);
        unit = tr("MB");
    } else {
        value = bytes / (kb * kb * kb);
        unit = tr("GB");
    }
    return tr("%1 %2").arg(QString::number(value, 'f', 2), unit);
}

void MainWindow::setEffectList()
{
    // The refill must not reach the mapper as a user edit.
    const QSignalBlocker blocker(cbEffects);
    cbEffects->clear();
    const QSharedPointer<Properties> script = m_gallery.scriptSettings();
    const QString galleryDirection = script->value(QStringLiteral("RDirection")).toString();
    for (const Direction& direction : directions) {
        const QString value = QString::fromLatin1(direction.value);
        QString text = tr(direction.name);
        // The gallery's own direction stands for "no effect of the item's own".
        const bool isDefault = galleryDirection == value;
        // The entry matching the gallery's direction carries an empty value, meaning "use the
        // gallery's own"; every entry also keeps its real direction under EffectDirectionRole.
        if (isDefault)
            text += QStringLiteral(" (") + tr("default") + QLatin1Char(')');
        cbEffects->addItem(text, isDefault ? QString() : value);
        cbEffects->setItemData(cbEffects->count() - 1, value, QImageListItemDelegate::EffectDirectionRole);
    }
    const int segments = script->value(QStringLiteral("Segments")).toInt();
    // The delegate uses the gallery's segment count for items that have none of their own.
    mapperDelegate->setDefaultSegments(segments);

    // The fields show the mapper's row, selected or not.
    const int row = mapper->currentIndex();
    // -1 when the mapper has no row, and a row can be gone after removals; both leave the fields
    // alone.
    if (row >= 0 && row < m_gallery.images()->rowCount()) {
        mapperDelegate->setEditorData(cbEffects,
                                      m_gallery.images()->index(row, ImageListModel::EffectColumn));
        const int own = m_gallery.images()->item(row)->segments();
        // An item count outside the spin box's range means none of its own, so the field shows the
        // gallery's.
        if (own < 1 || own > 99)
            seSegments->setValue(segments);
    }

    const QString link = m_gallery.settings()->value(QStringLiteral("DefaultTargetLink")).toString();
    // Shown as the field's default text, "none (default)" when the gallery has no default link.
    edLink->setDefaultText((link.isEmpty() ? tr("none") : link) + QStringLiteral(" (") + tr("default") +
                           QLatin1Char(')'));
}

// ---- publishing, help

PropDlg* MainWindow::propertiesDialog() const
{
    return propDlg;
}

void MainWindow::ensurePropDlgCreated()
{
    // Made on first use and kept; initialize reads its stored lists only once.
    if (propDlg)
        return;
    propDlg = new PropDlg(this);
    propDlg->initialize();
    propDlg->setPageEditor([](QWidget* parent, const QString& pagePath) {
        const PageInsertion insertion = insertIntoPage(parent, pagePath);
        // A gallery number that is not numeric becomes 0.
        return PropDlg::PageEdit{insertion.result, insertion.galleryNumber.toInt(), insertion.charset,
                                 insertion.backupPath, insertion.pendingDeletions};
    });
    connect(propDlg, &QDialog::finished, this, &MainWindow::propDlgFinished);
}

void MainWindow::notePropertiesBefore()
{
    // The modified flags are kept too, so that recordPropertyChanges can put them back.
    propertiesBefore = {m_gallery.settings()->values(), m_gallery.scriptSettings()->values(),
                        m_gallery.settings()->isModified(), m_gallery.scriptSettings()->isModified()};
}

void MainWindow::recordPropertyChanges()
{
    const QSharedPointer<Properties> settings = m_gallery.settings();
    const QSharedPointer<Properties> script = m_gallery.scriptSettings();
    // No difference from the snapshot, no undo command.
    if (settings->values() == propertiesBefore.settings && script->values() == propertiesBefore.script)
        return;
    m_gallery.undoStack()->push(
        new ChangePropertiesCommand(&m_gallery, propertiesBefore.settings, propertiesBefore.script));
    // The stack now answers for these changes; a flag left set would outlive their undo.
    settings->setModified(propertiesBefore.settingsModified);
    script->setModified(propertiesBefore.scriptModified);
    m_gallery.reportModification();
    notePropertiesBefore();
}

void MainWindow::showProp()
{
    ensurePropDlgCreated();
    notePropertiesBefore();
    // Only whether there are pictures matters here, so the count is given as 1 or 0;
    // publishGallery passes the real count.
    propDlg->open(&m_gallery, PropDlg::General, m_gallery.images()->rowCount() > 0 ? 1 : 0);
}

void MainWindow::publishGallery()
{
    ensurePropDlgCreated();
    notePropertiesBefore();
    propDlg->open(&m_gallery, PropDlg::Publish, m_gallery.images()->rowCount());
}

void MainWindow::updateProperties()
{
    if (propDlg && propDlg->isVisible())
        propDlg->setProjSettings();
}

void MainWindow::applyProperties()
{
    if (propDlg && propDlg->isVisible())
        propDlg->getProjSettings();
}

void MainWindow::propDlgFinished(int result)
{
    // Recorded before any publish, so an undo covers what the dialog changed even if publishing
    // fails.
    recordPropertyChanges();
    followAutoOrient();
    // Read and reset before branching, so a full run covers only this one finish.
    const bool full = nextPublishFull;
    nextPublishFull = false;
    if (result == PropDlg::PublishResult)
        publish(full);
    else if (result == PropDlg::PageOnlyResult)
        openPublishedPage();
    setEffectList();
}

void MainWindow::openPublishedPage()
{
    const QSharedPointer<Properties> settings = m_gallery.settings();
    if (!settings->value(QStringLiteral("PublishPreview")).toBool())
        return;
    const QString type = settings->value(QStringLiteral("PublishType")).toString();
    // Only the local publish types have a page to open; an FTP run shows its address in a message
    // instead.
    if (type != QLatin1String("page") && type != QLatin1String("file"))
        return;
    // Separators made "/" and a trailing slash ensured: "out" and "index.html" give
    // "out/index.html", then made absolute from the working folder.
    QString path = QDir::fromNativeSeparators(settings->value(QStringLiteral("PublishPath")).toString());
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // A relative folder was written relative to the working folder; the desktop needs it whole.
    openFile(QFileInfo(path + settings->value(QStringLiteral("PublishIndex")).toString()).absoluteFilePath());
}

// ---- languages

void MainWindow::loadLanguages()
{
    const QDir folder(getResourcesPath() + QStringLiteral("/language"));
    // Three kinds of language file, listed by name, so the menu order is the file order.
    const QStringList files = folder.entryList(
        {QStringLiteral("*.qm"), QStringLiteral("*.ts"), QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
    languageGroup = new QActionGroup(this);
    for (const QString& file : files) {
        QString name = QFileInfo(file).baseName();
        if (name.isEmpty())
            continue;
        // Each language by its own name, so that someone who cannot read the current one finds theirs.
        const QString native = nativeLanguageName(languageOfFile(folder.filePath(file)));
        // Without a native name, the base name with its first letter raised: "german.lng" shows as
        // "German".
        if (native.isEmpty())
            name[0] = name.at(0).toUpper();
        else
            name = native;
        QAction* action = menuLanguage->addAction(name);
        // The file name is kept on the action; changeLanguage reads it back from there.
        action->setData(file);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, &MainWindow::changeLanguage);
        languageGroup->addAction(action);
    }
    languageGroup->setExclusive(true);
}

void MainWindow::setupLanguage(const QString& fileName)
{
    const QString path = getResourcesPath() + QStringLiteral("/language/") + fileName;
    // The new file is read into a translator of its own: one that cannot be read leaves the current
    // language working as it was.
    QString code;
    // .qm files go to a QTranslator, the others to the program's own Translator; the other kind is
    // uninstalled but kept, so only one is installed at a time.
    if (fileName.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive)) {
        auto* loaded = new QTranslator(this);
        if (!loaded->load(path)) {
            delete loaded;
            return;
        }
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator);
        if (m_qmTranslator) {
            QCoreApplication::removeTranslator(m_qmTranslator);
            delete m_qmTranslator;
        }
        m_qmTranslator = loaded;
        QCoreApplication::installTranslator(m_qmTranslator);
        code = loaded->language();
    } else {
        auto* loaded = new Translator(this);
        if (!loaded->load(path)) {
            delete loaded;
            return;
        }
        if (m_qmTranslator)
            QCoreApplication::removeTranslator(m_qmTranslator);
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator);
            delete m_translator;
        }
        m_translator = loaded;
        QCoreApplication::installTranslator(m_translator);
        code = loaded->sourceLanguage();
    }
    // Remembered for saveAppSettings only once the file has loaded.
    m_language = fileName;
    loadQtTranslation(code);
    QEvent change(QEvent::LanguageChange);
    // Sent straight to this window, so the texts are redone before this call returns.
    QCoreApplication::sendEvent(this, &change);
    for (QAction* action : languageGroup->actions())
        if (action->data().toString() == fileName)
            action->setChecked(true);
}

void MainWindow::loadQtTranslation(const QString& code)
{
    // Qt's own texts (standard buttons, file dialogs) in the same language, from Qt's translations
    // folder; without them for this language those texts stay in English.
    if (m_qtTranslator) {
        // The old Qt translator is always dropped; with no language code Qt's texts fall back to
        // English.
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    if (code.isEmpty())
        return;
    auto* loaded = new QTranslator(this);
    // Looks in Qt's translations folder for "qtbase_" followed by the locale's name, trying
    // shorter forms of the name as well.
    if (!loaded->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return;
    }
    m_qtTranslator = loaded;
    QCoreApplication::installTranslator(m_qtTranslator);
}

void MainWindow::changeLanguage()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        setupLanguage(action->data().toString());
}

bool MainWindow::downloadImages()
{
    return downloadFlow->run(m_gallery);
}

bool MainWindow::picturesPresent(QList<QSharedPointer<ImageItem>>* leaveOut)
{
    const QList<QSharedPointer<ImageItem>> missing = m_gallery.missingImages();
    if (missing.isEmpty())
        return true;
    // Every picture missing: nothing to publish, so the user is only told, not asked.
    if (missing.size() == m_gallery.images()->rowCount()) {
        MessageBox::information(this, QString(),
                                tr("These pictures are missing on disk, so nothing was published. Find them "
                                   "again or remove them from the gallery:\n%1")
                                    .arg(pathList(missing)));
        return false;
    }
    // No is the default, so pressing Enter publishes nothing.
    const auto answer = MessageBox::question(
        this, QString(),
        tr("These pictures are missing on disk:\n%1\n\nPublish the gallery without them this time? They stay "
           "in the project. Otherwise nothing is published.")
            .arg(pathList(missing)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    *leaveOut = missing;
    return true;
}

void MainWindow::publish(bool full)
{
    // Set when the page dialog has just written the gallery's code into the user's page.
    const PropDlg::PageEdit pageEdit = propDlg ? propDlg->takePageEdit() : PropDlg::PageEdit();
    // Without a run to fill it in, the page must not keep the code's placeholders.
    const auto putPageBack = [this, &pageEdit] {
        // The page the dialog wrote into; an empty backup path means there is nothing to restore.
        const QString page = m_gallery.settings()->value(QStringLiteral("PublishFileName")).toString();
        QString error;
        if (!pageEdit.backupPath.isEmpty() && !restorePage(page, pageEdit.backupPath, &error))
            MessageBox::information(this, QString(), error, QMessageBox::Ok);
    };
    QList<QSharedPointer<ImageItem>> leaveOut;
    if (!picturesPresent(&leaveOut)) {
        putPageBack();
        return;
    }
    // This run's pictures when some are left out; the project keeps them all.
    Gallery partial;
    // Shares the settings rather than copying them, and gets every picture not left out; it is
    // used only when some are.
    partial.shareSettings(m_gallery);
    for (const auto& item : m_gallery.images()->allItems()) {
        if (!leaveOut.contains(item))
            partial.images()->insert(item);
    }
    // A QPointer, so it reads as null once deleted and the loop below makes a new dialog for each
    // attempt.
    QPointer<ProgressDlg> progress = new ProgressDlg(this);
    // Thumbnail work is stopped for the whole publish and restarted on every way out.
    updateContext.stopThreads();
    if (!downloadImages()) {
        delete progress;
        putPageBack();
        runUpdateImages();
        return;
    }

    // Where the keyring keeps the password, the project holds none.
    QString keyringPassword;
    // The keyring is asked only for FTP publishing, and only when it is in use.
    const QSharedPointer<Properties> target = m_gallery.settings();
    if (target->value(QStringLiteral("PublishType")).toString() == QLatin1String("ftp")) {
        PasswordStore store;
        if (store.inUse())
            store.read(PasswordStore::keyFor(QUrl(target->value(QStringLiteral("FtpServer")).toString())),
                       &keyringPassword);
    }
    // A server whose certificate or host key the user trusts once the run showed it is published to
    // again at once.
    for (;;) {
        // A fresh exporter per attempt, given the same page backup, full flag, password and
        // left-out pictures.
        GalleryExport exporter;
        exporter.setPageBackup(pageEdit.backupPath, pageEdit.pendingDeletions);
        exporter.setFullRun(full);
        exporter.setFtpPassword(keyringPassword);
        // Pictures left out this time because they are missing on disk are not removed from the target.
        exporter.setPruneRemoved(actPruneRemoved->isChecked() && leaveOut.isEmpty());
        // The first attempt uses the dialog made before the download; later ones make their own.
        if (!progress)
            progress = new ProgressDlg(this);
        connect(&exporter, &GalleryExport::exportProgress, progress->progressBar(), &QProgressBar::setValue);
        connect(&exporter, &GalleryExport::exportStep, progress->stepLabel(), &QLabel::setText);
        connect(&exporter, &GalleryExport::processItem, progress->itemLabel(), &QLabel::setText);
        connect(&exporter, &GalleryExport::processPicture, progress->itemLabel(),
                [label = progress->itemLabel()](int number, int count, const QString& file) {
                    label->setText(tr("picture %1 of %2").arg(number).arg(count) + QLatin1Char('\n') +
                                   QDir::toNativeSeparators(file));
                });
        // Cancel reaches the exporter when the button is pressed, not released.
        connect(progress->cancelButton(), &QPushButton::pressed, &exporter, &GalleryExport::cancel);
        // The exporter is a thread; its end closes the progress dialog so exec returns.
        connect(&exporter, &QThread::finished, progress.data(), &QDialog::accept);
        exporter.publish(leaveOut.isEmpty() ? &m_gallery : &partial);
        progress->exec();
        // exec can also end by the dialog being closed while the thread still runs; it is
        // cancelled and waited for before the local exporter goes out of scope.
        if (exporter.isRunning()) {
            exporter.cancel();
            exporter.wait();
        }
        delete progress;

        // Only a failed run is checked for a server identity still to be trusted.
        if (const std::optional<PeerIdentity> peer =
                exporter.failed() ? exporter.untrustedPeer() : std::nullopt) {
            if (TrustDialog::ask(this, *peer)) {
                // Stored for this host and port, then the loop starts the whole attempt again.
                TrustStore().trust(peer->kind, peer->host, peer->port, peer->sha256);
                continue;
            }
            // Declined: the user has just seen why nothing was published.
            break;
        }
        showPublishResult(exporter);
        break;
    }
    // Restarts the thumbnail workers that were stopped for the publish.
    runUpdateImages();
}

void MainWindow::showPublishResult(const GalleryExport& exporter)
{
    const QSharedPointer<Properties> settings = m_gallery.settings();
    // A missing logo or a page of the user's kept as a backup: worth a word whatever became of the
    // run, since the backup stays either way.
    const QString warnings = exporter.warnings().join(QLatin1Char('\n'));
    // A failure with no error text shows nothing, warnings included.
    if (exporter.failed()) {
        if (!exporter.errorText().isEmpty()) {
            const QString text = warnings.isEmpty()
                                     ? exporter.errorText()
                                     : exporter.errorText() + QStringLiteral("\n\n") + warnings;
            MessageBox::information(this, QString(), text, QMessageBox::Ok);
        }
    } else {
        if (!warnings.isEmpty())
            MessageBox::information(this, QString(), warnings, QMessageBox::Ok);
        // Not failed and not completed means the run was cancelled; the files already written stay
        // where they are.
        if (exporter.completed()) {
            // A server shows nothing by itself: the user learns that the run went through, and where.
            if (settings->value(QStringLiteral("PublishType")).toString() == QLatin1String("ftp"))
                MessageBox::information(this, QString(),
                                        tr("The gallery was published to %1.").arg(publishTarget()));
            openPublishedPage();
        } else
            reportCancelledPublish();
    }
}

QString MainWindow::publishTarget() const
{
    const QSharedPointer<Properties> settings = m_gallery.settings();
    QString target = settings->value(QStringLiteral("PublishPath")).toString();
    if (settings->value(QStringLiteral("PublishType")).toString() == QLatin1String("ftp")) {
        const QUrl server(settings->value(QStringLiteral("FtpServer")).toString());
        // A folder without "/" is relative to where the login lands, which "~/" says to the user.
        if (!target.startsWith(QLatin1Char('/')))
            target.prepend(QStringLiteral("~/"));
        target = QStringLiteral("%1://%2/%3")
                     .arg(server.scheme().isEmpty() ? QStringLiteral("ftp") : server.scheme(), server.host(),
                          target.startsWith(QLatin1Char('/')) ? target.mid(1) : target);
    } else {
        // A local target is shown whole, with the platform's separators.
        target = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    }
    return target;
}

void MainWindow::reportCancelledPublish()
{
    // The files written before the cancel stay; the user must know that the gallery there is not
    // whole before someone visits it.
    MessageBox::information(this, QString(),
                            tr("Publishing was cancelled. The files written before that stay in %1, but the "
                               "gallery there is incomplete: publish it again or remove them.")
                                .arg(publishTarget()));
}

void MainWindow::showHelp()
{
    // The help is a file in the resources folder handed to the system to open.
    openFile(getResourcesPath() + QStringLiteral("/help.url"));
}

void MainWindow::showAbout()
{
    const QString text =
        tr("<h3>%1 %2</h3>"
           "<p>%1 builds animated image galleries for web pages: a slideshow whose pictures are cut into "
           "segments that turn in 3-D, published to a folder, an FTP server or an existing page.</p>"
           "<p>Built with Qt %3, used under the GNU Lesser General Public License version 3.<br>"
           "Uses Crypto++, used under the Boost Software License 1.0.</p>")
            .arg(AppInfo::applicationName, AppInfo::applicationVersion, QString::fromLatin1(qVersion()));
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setWindowTitle(tr("About %1").arg(AppInfo::applicationName));
    // 64 points, drawn from the large picture on a dense screen.
    QIcon icon(QStringLiteral(":/tesra_64.png"));
    // Both sizes in one icon; asking for 64 points at the window's pixel ratio takes the large
    // file on a dense screen.
    icon.addFile(QStringLiteral(":/tesra_256.png"));
    box.setIconPixmap(icon.pixmap(QSize(64, 64), devicePixelRatioF()));
    box.setTextFormat(Qt::RichText);
    box.setText(text);
    box.exec();
}
