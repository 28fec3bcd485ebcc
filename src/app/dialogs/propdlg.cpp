/*
 * Runs the gallery properties and publish dialog: four pages in a stacked widget, switched by an
 * exclusive toolbar action group, with Publish and Close buttons below. open() loads every control
 * from the gallery's project and player property sets through setProjSettings and shows the
 * dialog. getProjSettings writes the controls back through setValue and setColorProperty, which
 * skip writes that would only change a value's type, so an untouched project does not count as
 * changed. Close, Escape and Publish all save first, and each refuses to proceed while a custom
 * image size is out of range. Recent publish folders and FTP locations are read in initialize()
 * and written back by the destructor only if initialize ran.
 */
#include "propdlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "exportchecks.h"
#include "filedialog.h"
#include "ftpmanager.h"
#include "gallery.h"
#include "imageadvanceddlg.h"
#include "messagebox.h"
#include "passwordstore.h"
#include "platform.h"
#include "qintegerformatter.h"
#include "qlineeditex.h"
#include "qwebcolorpicker.h"
#include "rotatepreview.h"
#include "settingskeys.h"
#include "widgethelpers.h"

namespace {

// Each preset is "WxH" text. getProjSettings and imageResChanged split it at 'x' to get the
// numbers back, so every entry must keep that form.
const char* const imageSizes[] = {"640x360", "640x480", "780x360", "830x360",
                                  "800x600", "960x300", "960x360", "1024x768"};
// This is 8, the row of the extra "Custom size" item appended after the presets.
constexpr int customSizeIndex = int(sizeof(imageSizes) / sizeof(imageSizes[0]));
// The dialog accepts exactly the sizes a run accepts, so a size it took is never refused later.
constexpr int minImageSide = 1;

// Accepts 1 to maxImageSide inclusive. 0, which toInt gives for empty or non-numeric text, fails.
bool imageSideValid(int side)
{
    return side >= minImageSide && side <= maxImageSide;
}
// Caps both the number of items in the folder combo box and the number of settings keys, "0" to
// "9", that are read back.
constexpr int recentPublishMax = 10;

// value is what the player properties store, and text is the untranslated label. retranslateUi
// translates text with tr in the PropDlg context.
struct Choice
{
    const char* value;
    const char* text;
};

// The combo box rows follow this order, and retranslateUi and setupImagesPage index this array by
// row, so the two must stay aligned.
const Choice directions[] = {{"up", QT_TRANSLATE_NOOP("PropDlg", "Up")},
                             {"right", QT_TRANSLATE_NOOP("PropDlg", "Right")},
                             {"down", QT_TRANSLATE_NOOP("PropDlg", "Down")},
                             {"left", QT_TRANSLATE_NOOP("PropDlg", "Left")},
                             {"random", QT_TRANSLATE_NOOP("PropDlg", "Random")}};

// Same row-for-row pairing as directions, for the description transition combo box.
const Choice descTypes[] = {{"upDown", QT_TRANSLATE_NOOP("PropDlg", "UpDown")},
                            {"fade", QT_TRANSLATE_NOOP("PropDlg", "Fade")}};

// Sets the object name and passes the widget through, so creation and naming fit in one
// expression.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A checkable toggle whose single letter is drawn in the style it switches: bold B, italic I,
// underlined U.
QToolButton* styleButton(QWidget* parent, const char* name, const QString& letter, QFont::Weight weight,
                         bool italic, bool underline)
{
    auto* button = named(new QToolButton(parent), name);
    button->setCheckable(true);
    button->setText(letter);
    QFont font = button->font();
    font.setWeight(weight);
    font.setItalic(italic);
    font.setUnderline(underline);
    button->setFont(font);
    return button;
}

// Colour properties hold colour objects, or "#rrggbb" text after a project round trip.
QColor toColor(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QColor)
        return value.value<QColor>();
    return colorFromString(value.toString());
}

// Writes a value unless it equals the current one as a loaded project holds it: variant comparison does
// not convert between bool and text, so true would not equal a loaded "true".
void setValue(Properties& properties, const QString& name, const QVariant& value)
{
    const QVariant current = properties.value(name);
    // Example: current holds the loaded text "true" and value is the bool true; both read "true",
    // so nothing is written. Colours are left out of this check and compared by setColorProperty
    // instead.
    if (current.metaType().id() == QMetaType::QString && value.metaType().id() != QMetaType::QColor &&
        current.toString() == value.toString())
        return;
    // Project files leave out empty values: an absent key already reads as the empty text.
    if (!current.isValid() && value.metaType().id() == QMetaType::QString && value.toString().isEmpty())
        return;
    properties.setProperty(name, value);
}

// Writes a colour only when it differs, so a loaded "#ffffff" text is not replaced by an equal colour
// object and the project does not count as changed.
void setColorProperty(Properties& properties, const QString& name, const QColor& color)
{
    if (toColor(properties.value(name)) != color)
        properties.setProperty(name, color);
}

// Folder paths as the export takes them: "/" separators, no trailing separator.
QString cleanFolder(QString folder)
{
    folder = QDir::fromNativeSeparators(folder.trimmed());
    // "out/" becomes "out" and "a//" becomes "a", but "/" stays as it is because of the size
    // check.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

void selectFont(QFontComboBox* combo, const QString& family)
{
    // The page's visitor may have fonts that this machine lacks: keep the family as written.
    const int index = combo->findText(family, Qt::MatchFixedString);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(family);
}

} // namespace

// The default publish folder is the user's documents folder plus the application name; it is used
// when the folder field or the page path is empty. setupUi must run before retranslateUi, which
// writes text into the widgets it creates.
PropDlg::PropDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PropDlg"));
    m_defaultPublishFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                             QLatin1Char('/') + QApplication::applicationName();
    setupUi();
    retranslateUi();
}

PropDlg::~PropDlg()
{
    // Lists never read must not replace the stored ones.
    if (!m_initialized)
        return;
    writeFtpLocations(m_ftpLocations);
    QSettings settings;
    settings.beginGroup(SettingsKey::RecentPublishGroup);
    // Removing the empty key inside the group clears the whole group. Keys left over from a longer
    // list cannot survive, and the rewritten keys 0 to n-1 follow the combo order, newest first.
    settings.remove(QString());
    for (int i = 0; i < edPublishFolder->count(); ++i)
        settings.setValue(QString::number(i), edPublishFolder->itemText(i));
    settings.endGroup();
}

// The prefixes build player keys such as "HeadFontFamily" and "ParaColor"; setProjSettings and
// getProjSettings both loop over these two rows.
std::array<PropDlg::FontRow, 2> PropDlg::fontRows() const
{
    return {{{"Head", cbHeadFont, sbHeadSize, tbHeadBold, tbHeadItalic, tbHeadUnderline, wHeadColor},
             {"Para", cbParaFont, sbParaSize, tbParaBold, tbParaItalic, tbParaUnderline, wParaColor}}};
}

FtpManager* PropDlg::ftpManager() const
{
    return m_ftpManager;
}

ImageAdvancedDlg* PropDlg::imageAdvancedDlg() const
{
    return m_advancedDlg;
}

void PropDlg::setupUi()
{
    auto* toolBar = named(new QToolBar(this), "toolBar");
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setIconSize(QSize(32, 32));
    pageActions = new QActionGroup(this);
    pageActions->setExclusive(true);
    // Each action's data holds its page index, and the pages are added below in the same order, so
    // the data equals the stacked widget index.
    const auto makePage = [&](const char* name, const char* icon, int page) {
        auto* action = new QAction(QIcon(QLatin1String(icon)), QString(), this);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setData(page);
        pageActions->addAction(action);
        toolBar->addAction(action);
        return action;
    };
    actGeneral = makePage("actGeneral", ":/toolbar/page_general_32.png", General);
    actImages = makePage("actImages", ":/toolbar/page_images_32.png", Images);
    actDescription = makePage("actDescription", ":/toolbar/page_description_32.png", Description);
    actPublish = makePage("actPublish", ":/toolbar/page_publish_32.png", Publish);

    // Pages are added in the order General, Images, Description, Publish, matching the indexes the
    // actions carry and the range open() clamps to.
    pages = named(new QStackedWidget(this), "pages");
    pages->addWidget(setupGeneralPage());
    pages->addWidget(setupImagesPage());
    pages->addWidget(setupDescriptionPage());
    pages->addWidget(setupPublishPage());

    btnPublish = named(new QPushButton(this), "btnPublish");
    btnClose = named(new QPushButton(this), "btnClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnPublish);
    buttons->addWidget(btnClose);

    // The pages scroll on a screen too small for the tallest of them.
    auto* scroll = named(new FittingScrollArea(this), "pagesScroll");
    scroll->setWidget(pages);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // Picking a toolbar action shows the page stored in its data.
    connect(pageActions, &QActionGroup::triggered, this,
            [this](QAction* action) { pages->setCurrentIndex(action->data().toInt()); });
    // pageChanged keeps the Publish button's visibility and the checked action in step when code
    // changes the page.
    connect(pages, &QStackedWidget::currentChanged, this, &PropDlg::pageChanged);
    connect(btnPublish, &QPushButton::clicked, this, &PropDlg::publishGallery);
    // Close goes through close(), so closeEvent validates and saves just as the title bar's close
    // button does.
    connect(btnClose, &QPushButton::clicked, this, &PropDlg::close);
}

QWidget* PropDlg::setupGeneralPage()
{
    auto* page = named(new QWidget(this), "pageGeneral");
    lblGalleryName = named(new QLabel(page), "lblGalleryName");
    edGalleryName = named(new QLineEdit(page), "edGalleryName");
    lblGalleryName->setBuddy(edGalleryName);
    cbShowShadow = named(new QCheckBox(page), "cbShowShadow");
    cbControls = named(new QCheckBox(page), "cbControls");
    cbAutoLoop = named(new QCheckBox(page), "cbAutoLoop");
    cbDots = named(new QCheckBox(page), "cbDots");
    cbFullscreen = named(new QCheckBox(page), "cbFullscreen");
    cbDragFollow = named(new QCheckBox(page), "cbDragFollow");
    lblBackgroundColor = named(new QLabel(page), "lblBackgroundColor");
    // The picker starts on white and is overwritten by setProjSettings.
    wBackgroundColor = named(new QWebColorPicker(page, Qt::white, QString()), "wBackgroundColor");

    gbLoading = named(new QGroupBox(page), "gbLoading");
    cbChangeLoading = named(new QCheckBox(gbLoading), "cbChangeLoading");
    lblLoadingColor = named(new QLabel(gbLoading), "lblLoadingColor");
    wLoadingColor = named(new QWebColorPicker(gbLoading, QColor(204, 204, 204), QString()), "wLoadingColor");
    cbShowLogo = named(new QCheckBox(gbLoading), "cbShowLogo");
    edLogo = named(new QLineEditEx(gbLoading), "edLogo");
    tbLogo = named(new QToolButton(gbLoading), "tbLogo");
    tbLogo->setText(QStringLiteral("..."));

    gbSound = named(new QGroupBox(page), "gbSound");
    cbSound = named(new QCheckBox(gbSound), "cbSound");
    edSound = named(new QLineEditEx(gbSound), "edSound");
    tbSound = named(new QToolButton(gbSound), "tbSound");
    tbSound->setText(QStringLiteral("..."));

    // The logo path and browse button share row 3; column 1 stretches so the path field takes the
    // width.
    auto* loading = new QGridLayout(gbLoading);
    loading->addWidget(cbChangeLoading, 0, 0, 1, 3);
    loading->addWidget(lblLoadingColor, 1, 0);
    loading->addWidget(wLoadingColor, 1, 1, 1, 2, Qt::AlignLeft);
    loading->addWidget(cbShowLogo, 2, 0, 1, 3);
    loading->addWidget(edLogo, 3, 0, 1, 2);
    loading->addWidget(tbLogo, 3, 2);
    loading->setColumnStretch(1, 1);

    auto* sound = new QGridLayout(gbSound);
    sound->addWidget(cbSound, 0, 0, 1, 2);
    sound->addWidget(edSound, 1, 0);
    sound->addWidget(tbSound, 1, 1);

    auto* grid = new QGridLayout(page);
    grid->addWidget(lblGalleryName, 0, 0);
    grid->addWidget(edGalleryName, 0, 1);
    grid->addWidget(cbShowShadow, 1, 0, 1, 2);
    grid->addWidget(cbControls, 2, 0, 1, 2);
    grid->addWidget(cbAutoLoop, 3, 0, 1, 2);
    grid->addWidget(cbDots, 4, 0, 1, 2);
    grid->addWidget(cbFullscreen, 5, 0, 1, 2);
    grid->addWidget(cbDragFollow, 6, 0, 1, 2);
    grid->addWidget(lblBackgroundColor, 7, 0);
    grid->addWidget(wBackgroundColor, 7, 1, Qt::AlignLeft);
    grid->addWidget(gbLoading, 8, 0, 1, 2);
    grid->addWidget(gbSound, 9, 0, 1, 2);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(1, 1);

    // Changing the loading frame enables the colour controls and the logo switch. The logo path
    // needs both boxes checked, so slotChangeLogo listens to both.
    connect(cbChangeLoading, &QCheckBox::toggled, cbShowLogo, &QWidget::setEnabled);
    connect(cbChangeLoading, &QCheckBox::toggled, wLoadingColor, &QWidget::setEnabled);
    connect(cbChangeLoading, &QCheckBox::toggled, lblLoadingColor, &QWidget::setEnabled);
    connect(cbChangeLoading, &QCheckBox::toggled, this, &PropDlg::slotChangeLogo);
    connect(cbShowLogo, &QCheckBox::toggled, this, &PropDlg::slotChangeLogo);
    connect(cbSound, &QCheckBox::toggled, edSound, &QWidget::setEnabled);
    connect(cbSound, &QCheckBox::toggled, tbSound, &QWidget::setEnabled);
    connect(tbLogo, &QToolButton::clicked, this, &PropDlg::slotLogoOpen);
    connect(tbSound, &QToolButton::clicked, this, &PropDlg::slotSoundOpen);
    // The starting enabled state is set by hand to match the unchecked boxes, because toggled only
    // fires on a change.
    cbShowLogo->setEnabled(false);
    wLoadingColor->setEnabled(false);
    lblLoadingColor->setEnabled(false);
    slotChangeLogo(false);
    edSound->setEnabled(false);
    tbSound->setEnabled(false);
    return page;
}

QWidget* PropDlg::setupImagesPage()
{
    auto* page = named(new QWidget(this), "pageImages");
    lblImageSize = named(new QLabel(page), "lblImageSize");
    cbImageSize = named(new QComboBox(page), "cbImageSize");
    // Its items change with the language: it takes the width of the longest each time.
    cbImageSize->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const char* size : imageSizes)
        cbImageSize->addItem(QLatin1String(size));
    // This empty item sits at customSizeIndex; retranslateUi names it "Custom size".
    cbImageSize->addItem(QString());
    lblImageSize->setBuddy(cbImageSize);
    lblImageWidth = named(new QLabel(page), "lblImageWidth");
    edImageWidth = named(new QLineEdit(page), "edImageWidth");
    lblImageHeight = named(new QLabel(page), "lblImageHeight");
    edImageHeight = named(new QLineEdit(page), "edImageHeight");
    // The validator limits typing to the same range checkImageSize enforces, but a line edit can
    // still hold intermediate text, such as an empty field, so the check at closing is still
    // needed.
    for (QLineEdit* edit : {edImageWidth, edImageHeight})
        edit->setValidator(new QIntValidator(minImageSide, maxImageSide, edit));
    cbKeepAspectRatio = named(new QCheckBox(page), "cbKeepAspectRatio");
    cbAutoOrient = named(new QCheckBox(page), "cbAutoOrient");
    lblSegmentsCount = named(new QLabel(page), "lblSegmentsCount");
    sbSegmentsCount = named(new QSpinBox(page), "sbSegmentsCount");
    // The segment count is limited to 1 to 99; a stored 0 shows as 1.
    sbSegmentsCount->setRange(1, 99);
    lblRotateDirection = named(new QLabel(page), "lblRotateDirection");
    cbRotateDirection = named(new QComboBox(page), "cbRotateDirection");
    // Its items change with the language: it takes the width of the longest each time.
    cbRotateDirection->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const Choice& direction : directions)
        cbRotateDirection->addItem(QString(), QLatin1String(direction.value));
    lblAutoplayDelayCaption = named(new QLabel(page), "lblAutoplayDelayCaption");
    slAutoplayDelay = named(new QSlider(Qt::Horizontal, page), "slAutoplayDelay");
    slAutoplayDelay->setRange(0, 100);
    lblAutoplayDelay = named(new QLabel(page), "lblAutoplayDelay");
    // The label is wide enough for "100s ", the slider's largest value, so the slider does not
    // shift as the number changes.
    lblAutoplayDelay->setMinimumWidth(
        lblAutoplayDelay->fontMetrics().horizontalAdvance(QStringLiteral("100s ")));
    // The pattern starts empty; retranslateUi sets it and formats the current value.
    fmAutoplayDelay = new QIntegerFormatter(QString(), this);
    lblDefTargetLink = named(new QLabel(page), "lblDefTargetLink");
    edDefTargetLink = named(new QLineEdit(page), "edDefTargetLink");
    pushButton = named(new QPushButton(page), "pushButton");
    gbRotatePreview = named(new QGroupBox(page), "gbRotatePreview");
    lblRotatePreview = named(new RotatePreview(gbRotatePreview), "lblRotatePreview");
    auto* previewLayout = new QVBoxLayout(gbRotatePreview);
    previewLayout->addWidget(lblRotatePreview);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(cbImageSize);
    sizeRow->addWidget(lblImageWidth);
    sizeRow->addWidget(edImageWidth);
    sizeRow->addWidget(lblImageHeight);
    sizeRow->addWidget(edImageHeight);
    sizeRow->addStretch(1);
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(slAutoplayDelay, 1);
    delayRow->addWidget(lblAutoplayDelay);

    auto* grid = new QGridLayout(page);
    grid->addWidget(lblImageSize, 0, 0);
    grid->addLayout(sizeRow, 0, 1, 1, 2);
    auto* pictureOptions = new QVBoxLayout;
    pictureOptions->addWidget(cbKeepAspectRatio);
    pictureOptions->addWidget(cbAutoOrient);
    grid->addLayout(pictureOptions, 1, 1, 1, 2);
    grid->addWidget(lblSegmentsCount, 2, 0);
    grid->addWidget(sbSegmentsCount, 2, 1, Qt::AlignLeft);
    grid->addWidget(lblRotateDirection, 3, 0);
    grid->addWidget(cbRotateDirection, 3, 1, Qt::AlignLeft);
    // The rotation preview spans rows 2 to 4 of column 2, beside the segment and direction rows.
    grid->addWidget(gbRotatePreview, 2, 2, 3, 1);
    grid->addWidget(lblAutoplayDelayCaption, 5, 0);
    grid->addLayout(delayRow, 5, 1, 1, 2);
    grid->addWidget(lblDefTargetLink, 6, 0);
    grid->addWidget(edDefTargetLink, 6, 1, 1, 2);
    grid->addWidget(pushButton, 7, 2, Qt::AlignRight);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(1, 1);

    // Each change of size choice re-enables the custom fields or fills them from the chosen
    // preset.
    connect(cbImageSize, qOverload<int>(&QComboBox::currentIndexChanged), this, &PropDlg::imageResChanged);
    connect(slAutoplayDelay, &QSlider::valueChanged, fmAutoplayDelay, &QIntegerFormatter::put);
    connect(fmAutoplayDelay, &QIntegerFormatter::provide, lblAutoplayDelay, &QLabel::setText);
    connect(cbRotateDirection, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PropDlg::showRotatePreview);
    connect(pushButton, &QPushButton::clicked, this, &PropDlg::showImageAdvanced);
    // Sets the starting state for row 0: a preset, with the custom fields disabled and filled with
    // its numbers.
    imageResChanged(cbImageSize->currentIndex());
    return page;
}

QWidget* PropDlg::setupDescriptionPage()
{
    auto* page = named(new QWidget(this), "pageDescription");
    cbDescEnabled = named(new QCheckBox(page), "cbDescEnabled");
    descPanel = named(new QWidget(page), "descPanel");
    lblDescType = named(new QLabel(descPanel), "lblDescType");
    cbDescType = named(new QComboBox(descPanel), "cbDescType");
    // Its items change with the language: it takes the width of the longest each time.
    cbDescType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const Choice& type : descTypes)
        cbDescType->addItem(QString(), QLatin1String(type.value));
    lblDescBkgndColor = named(new QLabel(descPanel), "lblDescBkgndColor");
    wDescBkgndColor = named(new QWebColorPicker(descPanel, QColor(51, 51, 51), QString()), "wDescBkgndColor");

    // The lambda assigns the member pointers through references, so one body builds both the
    // headline row and the paragraph row. Font sizes are limited to 1 to 999.
    const auto fontRow = [&](QGroupBox*& box, const char* boxName, QFontComboBox*& font, const char* fontName,
                             QSpinBox*& size, const char* sizeName, QToolButton*& bold, const char* boldName,
                             QToolButton*& italic, const char* italicName, QToolButton*& underline,
                             const char* underlineName, QWebColorPicker*& color, const char* colorName) {
        box = named(new QGroupBox(descPanel), boxName);
        font = named(new QFontComboBox(box), fontName);
        size = named(new QSpinBox(box), sizeName);
        size->setRange(1, 999);
        bold = styleButton(box, boldName, QStringLiteral("B"), QFont::Bold, false, false);
        italic = styleButton(box, italicName, QStringLiteral("I"), QFont::Normal, true, false);
        underline = styleButton(box, underlineName, QStringLiteral("U"), QFont::Normal, false, true);
        color = named(new QWebColorPicker(box, Qt::white, QString()), colorName);
        auto* row = new QHBoxLayout(box);
        row->addWidget(font, 1);
        row->addWidget(size);
        row->addWidget(bold);
        row->addWidget(italic);
        row->addWidget(underline);
        row->addWidget(color);
    };
    fontRow(gbHead, "gbHead", cbHeadFont, "cbHeadFont", sbHeadSize, "sbHeadSize", tbHeadBold, "tbHeadBold",
            tbHeadItalic, "tbHeadItalic", tbHeadUnderline, "tbHeadUnderline", wHeadColor, "wHeadColor");
    fontRow(gbPara, "gbPara", cbParaFont, "cbParaFont", sbParaSize, "sbParaSize", tbParaBold, "tbParaBold",
            tbParaItalic, "tbParaItalic", tbParaUnderline, "tbParaUnderline", wParaColor, "wParaColor");

    gbLinks = named(new QGroupBox(descPanel), "gbLinks");
    lblLinkColor = named(new QLabel(gbLinks), "lblLinkColor");
    wLinkColor = named(new QWebColorPicker(gbLinks, QColor(0xAA, 0xD2, 0xFF), QString()), "wLinkColor");
    lblLinkHoverColor = named(new QLabel(gbLinks), "lblLinkHoverColor");
    wLinkHoverColor = named(new QWebColorPicker(gbLinks, Qt::white, QString()), "wLinkHoverColor");
    auto* links = new QHBoxLayout(gbLinks);
    links->addWidget(lblLinkColor);
    links->addWidget(wLinkColor);
    links->addSpacing(16);
    links->addWidget(lblLinkHoverColor);
    links->addWidget(wLinkHoverColor);
    links->addStretch(1);

    auto* panel = new QGridLayout(descPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(lblDescType, 0, 0);
    panel->addWidget(cbDescType, 0, 1, Qt::AlignLeft);
    panel->addWidget(lblDescBkgndColor, 1, 0);
    panel->addWidget(wDescBkgndColor, 1, 1, Qt::AlignLeft);
    panel->addWidget(gbHead, 2, 0, 1, 2);
    panel->addWidget(gbPara, 3, 0, 1, 2);
    panel->addWidget(gbLinks, 4, 0, 1, 2);
    panel->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(cbDescEnabled);
    layout->addWidget(descPanel);
    layout->addStretch(1);

    // Switching descriptions off disables the whole panel; the settings inside it are still saved.
    connect(cbDescEnabled, &QCheckBox::toggled, descPanel, &QWidget::setEnabled);
    return page;
}

QWidget* PropDlg::setupPublishPage()
{
    auto* page = named(new QWidget(this), "pagePublish");
    lblPublishMethod = named(new QLabel(page), "lblPublishMethod");
    publishMethod = new QButtonGroup(this);

    rbPublishToFolder = named(new QRadioButton(page), "rbPublishToFolder");
    edPublishFolder = named(new QComboBox(page), "edPublishFolder");
    edPublishFolder->setEditable(true);
    // At most recentPublishMax folders are kept, and text the user enters is inserted at the top.
    edPublishFolder->setMaxCount(recentPublishMax);
    edPublishFolder->setInsertPolicy(QComboBox::InsertAtTop);
    edPublishFolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    btnBrowseFolder = named(new QPushButton(page), "btnBrowseFolder");
    lblIndexName = named(new QLabel(page), "lblIndexName");
    edIndexName = named(new QLineEdit(page), "edIndexName");
    lblIndexName->setBuddy(edIndexName);

    rbPublishToFtp = named(new QRadioButton(page), "rbPublishToFtp");
    cbFtp = named(new QComboBox(page), "cbFtp");
    cbFtp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    btnFtpManager = named(new QPushButton(page), "btnFtpManager");
    lblFtpFolder = named(new QLabel(page), "lblFtpFolder");
    edFtpFolder = named(new QLineEdit(page), "edFtpFolder");
    lblFtpFolder->setBuddy(edFtpFolder);
    lblFtpNote = named(new QLabel(page), "lblFtpNote");
    lblFtpNote->setWordWrap(true);

    rbPublishToPage = named(new QRadioButton(page), "rbPublishToPage");
    btnHtmlOpen = named(new QPushButton(page), "btnHtmlOpen");
    lblOpenHtmlNote = named(new QLabel(page), "lblOpenHtmlNote");
    lblOpenHtmlNote->setWordWrap(true);

    cbOpenAfterPublish = named(new QCheckBox(page), "cbOpenAfterPublish");
    lblID = named(new QLabel(page), "lblID");
    sbID = named(new QSpinBox(page), "sbID");
    sbID->setRange(1, 9999);
    lblID->setBuddy(sbID);

    publishMethod->addButton(rbPublishToFolder);
    publishMethod->addButton(rbPublishToFtp);
    publishMethod->addButton(rbPublishToPage);
    // Folder publishing is the starting choice. Its widgets start enabled, and the others are
    // disabled by hand below, because toggled only fires on later changes.
    rbPublishToFolder->setChecked(true);

    auto* grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(lblPublishMethod, row++, 0, 1, 3);
    grid->addWidget(rbPublishToFolder, row++, 0, 1, 3);
    grid->addWidget(edPublishFolder, row, 1);
    grid->addWidget(btnBrowseFolder, row++, 2);
    grid->addWidget(rbPublishToFtp, row++, 0, 1, 3);
    grid->addWidget(cbFtp, row, 1);
    grid->addWidget(btnFtpManager, row++, 2);
    grid->addWidget(lblFtpFolder, row, 0, Qt::AlignRight);
    grid->addWidget(edFtpFolder, row++, 1, 1, 2);
    grid->addWidget(lblFtpNote, row++, 1, 1, 2);
    grid->addWidget(rbPublishToPage, row++, 0, 1, 3);
    grid->addWidget(btnHtmlOpen, row++, 1, Qt::AlignLeft);
    grid->addWidget(lblOpenHtmlNote, row++, 1, 1, 2);
    grid->addWidget(lblIndexName, row, 0);
    grid->addWidget(edIndexName, row++, 1, 1, 2);
    grid->addWidget(lblID, row, 0);
    grid->addWidget(sbID, row++, 1, Qt::AlignLeft);
    grid->addWidget(cbOpenAfterPublish, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnStretch(1, 1);

    connect(rbPublishToFolder, &QRadioButton::toggled, edPublishFolder, &QWidget::setEnabled);
    connect(rbPublishToFolder, &QRadioButton::toggled, btnBrowseFolder, &QWidget::setEnabled);
    // The FTP controls follow the FTP radio button and start disabled to match the folder default.
    for (QWidget* widget : {static_cast<QWidget*>(cbFtp), static_cast<QWidget*>(btnFtpManager),
                            static_cast<QWidget*>(lblFtpFolder), static_cast<QWidget*>(edFtpFolder),
                            static_cast<QWidget*>(lblFtpNote)}) {
        connect(rbPublishToFtp, &QRadioButton::toggled, widget, &QWidget::setEnabled);
        widget->setEnabled(false);
    }
    // Opening the published page makes sense for a local folder and a local page, not on a server
    // (the window opens the page after publishing into a folder or a page).
    connect(rbPublishToFtp, &QRadioButton::toggled, cbOpenAfterPublish,
            [this](bool ftp) { cbOpenAfterPublish->setEnabled(!ftp); });
    // Inserting into a page disables the index name and object ID fields. The page's own name
    // becomes the index, and showHtmlEditor takes the ID from the page editor.
    connect(rbPublishToPage, &QRadioButton::toggled, edIndexName, [this](bool pageChecked) {
        edIndexName->setEnabled(!pageChecked);
        lblIndexName->setEnabled(!pageChecked);
        sbID->setEnabled(!pageChecked);
        lblID->setEnabled(!pageChecked);
    });
    // Switching to or from page insertion swaps which of Publish and Open HTML page is usable.
    connect(rbPublishToPage, &QRadioButton::toggled, this, &PropDlg::slotButtonsEnabled);
    connect(btnBrowseFolder, &QPushButton::clicked, this, &PropDlg::selectPublishFolder);
    connect(btnFtpManager, &QPushButton::clicked, this, &PropDlg::showFtpManager);
    connect(btnHtmlOpen, &QPushButton::clicked, this, &PropDlg::slotOpenHtml);
    btnHtmlOpen->setEnabled(false);
    return page;
}

// Sets every visible string and is re-run on a language change and when a page editor is set. Item
// texts are replaced row by row, so the item data that the settings use stays the same.
void PropDlg::retranslateUi()
{
    actGeneral->setText(tr("General"));
    actImages->setText(tr("Images"));
    actDescription->setText(tr("Description"));
    actPublish->setText(tr("Publish"));
    btnPublish->setText(tr("Publish"));
    btnClose->setText(tr("Close"));

    lblGalleryName->setText(tr("Slide Show title"));
    cbShowShadow->setText(tr("Show shadow"));
    cbControls->setText(tr("Show controls"));
    cbAutoLoop->setText(tr("Auto Loop"));
    cbDots->setText(tr("Show position dots"));
    cbFullscreen->setText(tr("Full screen button"));
    cbDragFollow->setText(tr("Picture follows a swipe or drag"));
    lblBackgroundColor->setText(tr("Background color"));
    gbLoading->setTitle(tr("Loading"));
    cbChangeLoading->setText(tr("Change loading frame"));
    lblLoadingColor->setText(tr("Loading color"));
    cbShowLogo->setText(tr("Show logo"));
    edLogo->setDefaultText(tr("Standard Logo"));
    gbSound->setTitle(tr("Sound"));
    cbSound->setText(tr("Play audio file"));
    edSound->setDefaultText(tr("No sound"));

    lblImageSize->setText(tr("Image size"));
    // Only the custom row is translated; the preset rows show sizes.
    cbImageSize->setItemText(customSizeIndex, tr("Custom size"));
    lblImageWidth->setText(tr("Width"));
    lblImageHeight->setText(tr("Height"));
    cbKeepAspectRatio->setText(tr("Keep aspect ratio"));
    cbAutoOrient->setText(tr("Turn pictures upright by their camera orientation"));
    lblSegmentsCount->setText(tr("Number of segments (default)"));
    lblRotateDirection->setText(tr("Rotation direction (default)"));
    for (int i = 0; i < cbRotateDirection->count(); ++i)
        cbRotateDirection->setItemText(i, tr(directions[i].text));
    lblAutoplayDelayCaption->setText(tr("Delay between rotations"));
    fmAutoplayDelay->format = tr("%1s");
    // Reformats the current delay with the new pattern, because the slider has not moved and will
    // not emit.
    fmAutoplayDelay->put(slAutoplayDelay->value());
    lblDefTargetLink->setText(tr("Target link (default)"));
    pushButton->setText(tr("Advanced..."));
    gbRotatePreview->setTitle(tr("Preview"));

    cbDescEnabled->setText(tr("Show descriptions"));
    lblDescType->setText(tr("Transition"));
    for (int i = 0; i < cbDescType->count(); ++i)
        cbDescType->setItemText(i, tr(descTypes[i].text));
    lblDescBkgndColor->setText(tr("Background color"));
    gbHead->setTitle(tr("Headline"));
    gbPara->setTitle(tr("Paragraph"));
    for (QToolButton* bold : {tbHeadBold, tbParaBold})
        bold->setToolTip(tr("Bold"));
    for (QToolButton* italic : {tbHeadItalic, tbParaItalic})
        italic->setToolTip(tr("Italic"));
    for (QToolButton* underline : {tbHeadUnderline, tbParaUnderline})
        underline->setToolTip(tr("Underline"));
    gbLinks->setTitle(tr("Links"));
    lblLinkColor->setText(tr("Normal color"));
    lblLinkHoverColor->setText(tr("Hover color"));

    lblPublishMethod->setText(tr("Publishing method:"));
    rbPublishToFolder->setText(tr("Publish to folder:"));
    btnBrowseFolder->setText(tr("Browse..."));
    lblIndexName->setText(tr("Index file name"));
    rbPublishToFtp->setText(tr("Publish to FTP server"));
    btnFtpManager->setText(tr("Edit..."));
    lblFtpFolder->setText(tr("FTP Folder"));
    lblFtpNote->setText(tr("The folder is created on the server when it does not exist."));
    rbPublishToPage->setText(tr("Insert to page"));
    btnHtmlOpen->setText(tr("Open HTML page"));
    // The note depends on whether a page editor has been set, which is why setPageEditor re-runs
    // this.
    lblOpenHtmlNote->setText(m_pageEditor ? tr("Choose the place for the gallery in your page.")
                                          : tr("The page dialog is not available yet."));
    cbOpenAfterPublish->setText(tr("Open web-page after publishing"));
    lblID->setText(tr("HTML object ID"));

    // A combo box keeps the minimum width it had before its items were renamed, and a layout short
    // of room shrinks it to that: the translated items would be cut.
    for (QComboBox* combo : {cbImageSize, cbRotateDirection, cbDescType}) {
        combo->setMinimumWidth(0);
        // The minimum is reset to 0 first, so the new size hint is not held at the old language's
        // width.
        combo->setMinimumWidth(combo->sizeHint().width());
    }
    updateWindowTitle();
}

// The title depends only on publish mode, which open() sets.
void PropDlg::updateWindowTitle()
{
    setWindowTitle(m_publishMode ? tr("Publish gallery") : tr("Gallery properties"));
}

void PropDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Stores the callback that edits a page and refreshes the note that depends on it.
void PropDlg::setPageEditor(PageEditor editor)
{
    m_pageEditor = std::move(editor);
    retranslateUi();
}

// Loads the stored FTP locations and recent folders. Setting m_initialized lets the destructor
// write both lists back.
void PropDlg::initialize()
{
    m_initialized = true;
    m_ftpLocations = readFtpLocations();
    QSettings settings;
    settings.beginGroup(SettingsKey::RecentPublishGroup);
    edPublishFolder->clear();
    for (int i = 0; i < recentPublishMax; ++i) {
        // Lists stored by earlier versions may hold a folder with and without its trailing slash.
        const QString folder =
            QDir::toNativeSeparators(cleanFolder(settings.value(QString::number(i)).toString()));
        // Empty keys and duplicates left after normalising are skipped, so at most
        // recentPublishMax distinct folders appear.
        if (!folder.isEmpty() &&
            edPublishFolder->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            edPublishFolder->addItem(folder);
    }
    settings.endGroup();
    // Fills cbFtp from the locations just read.
    updateFtpList();
}

// Shows the dialog for gallery on the requested page. Settings are loaded first, then publish
// mode, buttons, page and title are set, then the saved position is restored.
void PropDlg::open(Gallery* gallery, PropertyPage page, int imageCount)
{
    m_gallery = gallery;
    m_imageCount = imageCount;
    setProjSettings();
    m_publishMode = page == Publish;
    updatePublishEnabling();
    // An out-of-range page value lands on General or Publish, whichever is nearest.
    const int index = std::clamp(int(page), int(General), int(Publish));
    pages->setCurrentIndex(index);
    pageActions->actions().at(index)->setChecked(true);
    // Called directly because setCurrentIndex emits nothing when the page is already current, and
    // the Publish button still needs its visibility for the new mode.
    pageChanged(index);
    updateWindowTitle();
    // The position is only restored once close or done has stored one.
    if (m_hasSavedPos && m_savedPos != pos())
        move(m_savedPos);
    show();
    raise();
    activateWindow();
    // On the Publish page, Enter triggers Publish straight away.
    if (page == Publish)
        btnPublish->setFocus();
}

// Updates the image count while the dialog is open, for example after images were added or
// removed.
void PropDlg::setImageCount(int imageCount)
{
    m_imageCount = imageCount;
    updatePublishEnabling();
}

// Publish needs at least one image and folder or FTP mode; Open HTML page needs at least one image
// and page mode. With 0 images, both are disabled.
void PropDlg::updatePublishEnabling()
{
    const bool hasImages = m_imageCount > 0;
    btnPublish->setEnabled(hasImages && !rbPublishToPage->isChecked());
    btnHtmlOpen->setEnabled(hasImages && rbPublishToPage->isChecked());
}

// The toggled argument is ignored; updatePublishEnabling reads the radio buttons itself.
void PropDlg::slotButtonsEnabled(bool)
{
    updatePublishEnabling();
}

void PropDlg::pageChanged(int page)
{
    // In publish mode the Publish button stays visible on every page; otherwise it shows only on
    // the Publish page.
    btnPublish->setVisible(m_publishMode || page == Publish);
    if (QAction* action = pageActions->actions().value(page))
        action->setChecked(true);
}

// Warns about the logo and sound files as they were loaded, not as edited. Both messages go into
// one box, separated by a blank line. There is no box when both paths are empty or both files
// exist.
void PropDlg::reportMissingFiles()
{
    QStringList lines;
    const QString logo = m_loadedLogo.trimmed();
    if (!logo.isEmpty() && !QFileInfo(QDir::fromNativeSeparators(logo)).isFile())
        lines << tr("The logo file %1 no longer exists. The gallery keeps it until you choose another file "
                    "or switch the logo off.")
                     .arg(logo);
    const QString sound = m_loadedSound.trimmed();
    if (!sound.isEmpty() && !QFileInfo(QDir::fromNativeSeparators(sound)).isFile())
        lines << tr("The sound file %1 no longer exists. The gallery keeps it until you choose another file "
                    "or switch the sound off.")
                     .arg(sound);
    if (!lines.isEmpty())
        MessageBox::information(this, QString(), lines.join(QStringLiteral("\n\n")));
}

// Loads every control from the gallery's two property sets; without a gallery nothing changes.
// Most loads are followed by an explicit refresh, because setting a control to the value it
// already has emits no signal.
void PropDlg::setProjSettings()
{
    if (!m_gallery)
        return;
    const Properties& project = *m_gallery->settings();
    const Properties& player = *m_gallery->scriptSettings();

    // General
    edGalleryName->setText(project.value(QStringLiteral("GalleryName")).toString());
    // NoShadow is inverted: 0 or a missing key means the shadow is shown.
    cbShowShadow->setChecked(player.value(QStringLiteral("NoShadow")).toInt() == 0);
    cbControls->setChecked(project.value(QStringLiteral("ShowControls")).toBool());
    cbAutoLoop->setChecked(project.value(QStringLiteral("AutoLoop")).toBool());
    // Projects older than these switches have them on, as their published players do.
    const auto onUnlessOff = [&project](const QString& key) {
        return !project.contains(key) || project.value(key).toBool();
    };
    cbDots->setChecked(onUnlessOff(QStringLiteral("ShowDots")));
    cbFullscreen->setChecked(onUnlessOff(QStringLiteral("ShowFullscreen")));
    cbDragFollow->setChecked(onUnlessOff(QStringLiteral("DragFollow")));
    wBackgroundColor->setColor(toColor(player.value(QStringLiteral("BackgroundColor"))));
    const QString startBackground = player.value(QStringLiteral("StartBackground")).toString();
    wLoadingColor->setColor(HexStringToRGB(startBackground));
    const bool customLogo = !player.value(QStringLiteral("LogoFile")).toString().isEmpty();
    // The loading frame counts as changed when a logo is set or the start background differs from
    // 204, 204, 204. That is the colour getProjSettings writes when the box is unchecked.
    cbChangeLoading->setChecked(customLogo || HexStringToRGB(startBackground) != QColor(204, 204, 204));
    cbShowLogo->setChecked(customLogo);
    edLogo->setText(QDir::toNativeSeparators(project.value(QStringLiteral("LogoFilePath")).toString()));
    cbSound->setChecked(project.value(QStringLiteral("PlaySound")).toBool());
    edSound->setText(QDir::toNativeSeparators(project.value(QStringLiteral("SoundFilePath")).toString()));
    // The loaded texts let getProjSettings keep a missing file the user did not touch, and let
    // reportMissingFiles name it.
    m_loadedLogo = edLogo->text();
    m_loadedSound = edSound->text();
    reportMissingFiles();

    // Images
    const int width = player.value(QStringLiteral("ImageWidth")).toInt();
    const int height = player.value(QStringLiteral("ImageHeight")).toInt();
    // For example, 800 and 600 give "800x600", found at row 4. An unlisted size such as 1000x500,
    // or 0x0 from missing keys, selects the custom row and copies the numbers into the fields.
    const int preset =
        cbImageSize->findText(QStringLiteral("%1x%2").arg(width).arg(height), Qt::MatchFixedString);
    // The upper bound keeps a match on the custom row's own text from counting as a preset.
    if (preset >= 0 && preset < customSizeIndex) {
        cbImageSize->setCurrentIndex(preset);
    } else {
        cbImageSize->setCurrentIndex(customSizeIndex);
        edImageWidth->setText(QString::number(width));
        edImageHeight->setText(QString::number(height));
    }
    // Called directly because the index may not have changed. For a preset, it also overwrites the
    // fields with that preset's numbers.
    imageResChanged(cbImageSize->currentIndex());
    cbKeepAspectRatio->setChecked(project.value(QStringLiteral("ImageAspectRatio")).toBool());
    // Absent in projects of older versions, whose users turned such pictures by hand.
    cbAutoOrient->setChecked(project.value(QStringLiteral("AutoOrient")).toBool());
    sbSegmentsCount->setValue(player.value(QStringLiteral("Segments")).toInt());
    // An unknown or missing direction leaves the previous selection in place.
    const int direction = cbRotateDirection->findData(player.value(QStringLiteral("RDirection")).toString());
    if (direction >= 0)
        cbRotateDirection->setCurrentIndex(direction);
    showRotatePreview();
    slAutoplayDelay->setValue(player.value(QStringLiteral("AutoPlayDelay")).toInt());
    // Formats the label directly, because valueChanged does not fire when the delay equals the
    // slider's current position.
    fmAutoplayDelay->put(slAutoplayDelay->value());
    edDefTargetLink->setText(project.value(QStringLiteral("DefaultTargetLink")).toString());

    // Description
    cbDescEnabled->setChecked(player.value(QStringLiteral("DescEnabled")).toBool());
    // The panel's state is set directly for the same reason: toggled does not fire when the check
    // state is unchanged.
    descPanel->setEnabled(cbDescEnabled->isChecked());
    const int descType = cbDescType->findData(player.value(QStringLiteral("DescType")).toString());
    if (descType >= 0)
        cbDescType->setCurrentIndex(descType);
    wDescBkgndColor->setColor(HexStringToRGB(player.value(QStringLiteral("TextBackground")).toString()));
    for (const FontRow& f : fontRows()) {
        const QString prefix = QLatin1String(f.prefix);
        selectFont(f.font, player.value(prefix + QLatin1String("FontFamily")).toString());
        f.size->setValue(player.value(prefix + QLatin1String("FontSize")).toInt());
        f.bold->setChecked(player.value(prefix + QLatin1String("FontWeight")).toString() ==
                           QLatin1String("bold"));
        f.italic->setChecked(player.value(prefix + QLatin1String("FontStyle")).toString() ==
                             QLatin1String("italic"));
        f.underline->setChecked(player.value(prefix + QLatin1String("TextDecor")).toString() ==
                                QLatin1String("underline"));
        f.color->setColor(toColor(player.value(prefix + QLatin1String("Color"))));
    }
    wLinkColor->setColor(toColor(player.value(QStringLiteral("LinkColor"))));
    wLinkHoverColor->setColor(toColor(player.value(QStringLiteral("LinkHoverColor"))));

    // Publish
    const QString type = project.value(QStringLiteral("PublishType")).toString();
    const QString path = project.value(QStringLiteral("PublishPath")).toString();
    // "ftp" and "page" are recognised; any other value, including a missing one, means folder
    // publishing.
    if (type == QLatin1String("ftp")) {
        rbPublishToFtp->setChecked(true);
        edFtpFolder->setText(path);
    } else if (type == QLatin1String("page")) {
        rbPublishToPage->setChecked(true);
        m_htmlPage = project.value(QStringLiteral("PublishFileName")).toString();
    } else {
        rbPublishToFolder->setChecked(true);
        edPublishFolder->setEditText(QDir::toNativeSeparators(path));
    }
    // Publishing into a page puts the page's name in "PublishIndex"; the folder and FTP index name
    // is kept beside it, so that switching back does not write the page's name.
    edIndexName->setText(type == QLatin1String("page")
                             ? project.value(QStringLiteral("SiteIndex")).toString()
                             : project.value(QStringLiteral("PublishIndex")).toString());
    const QVariant ftpIndex = project.value(QStringLiteral("FtpIndex"));
    // A stored index past the end of the list clears the selection. A missing key keeps whatever
    // updateFtpList selected.
    if (ftpIndex.isValid())
        cbFtp->setCurrentIndex(ftpIndex.toInt() < cbFtp->count() ? ftpIndex.toInt() : -1);
    cbOpenAfterPublish->setChecked(project.value(QStringLiteral("PublishPreview")).toBool());
    sbID->setValue(project.value(QStringLiteral("GallerySuffix")).toInt());
    // The radio button and image count may have changed above, so the two buttons are re-enabled
    // to match.
    updatePublishEnabling();
}

// Writes every control back into the gallery's two property sets; without a gallery nothing is
// written. It runs on close, on Escape, before publishing and after a page-only edit.
void PropDlg::getProjSettings()
{
    if (!m_gallery)
        return;
    Properties& project = *m_gallery->settings();
    Properties& player = *m_gallery->scriptSettings();

    // General
    setValue(project, QStringLiteral("GalleryName"), edGalleryName->text().trimmed());
    // Inverted as in setProjSettings: 0 when the shadow is shown, 1 when hidden.
    setValue(player, QStringLiteral("NoShadow"), cbShowShadow->isChecked() ? 0 : 1);
    setValue(project, QStringLiteral("ShowControls"), cbControls->isChecked());
    setValue(project, QStringLiteral("AutoLoop"), cbAutoLoop->isChecked() ? 1 : 0);
    // An older project without these switches keeps them unset while they stay on.
    const auto setSwitch = [&project](const QString& key, bool on) {
        if (on && !project.contains(key))
            return;
        setValue(project, key, on);
    };
    setSwitch(QStringLiteral("ShowDots"), cbDots->isChecked());
    setSwitch(QStringLiteral("ShowFullscreen"), cbFullscreen->isChecked());
    setSwitch(QStringLiteral("DragFollow"), cbDragFollow->isChecked());
    setColorProperty(player, QStringLiteral("BackgroundColor"), wBackgroundColor->color());
    // Without a changed loading frame the player shows its standard one.
    setValue(player, QStringLiteral("StartBackground"),
             RGBToHexString(cbChangeLoading->isChecked() ? wLoadingColor->color() : QColor(204, 204, 204)));
    // A file that went missing stays set until the user changes the field: the project may be
    // opened where the file is again, and publishing names what it cannot copy.
    const QFileInfo logo(QDir::fromNativeSeparators(edLogo->text().trimmed()));
    // Example: a loaded path whose file is missing is kept while the field still holds exactly the
    // loaded text; typing another missing path clears it.
    const bool logoExists =
        !edLogo->text().trimmed().isEmpty() && (logo.isFile() || edLogo->text() == m_loadedLogo);
    // The project stores the absolute path of the source file.
    setValue(project, QStringLiteral("LogoFilePath"), logoExists ? logo.absoluteFilePath() : QString());
    // The player gets "engine/" plus the bare file name, and only when the frame is changed, the
    // logo switch is on and a file is kept.
    setValue(player, QStringLiteral("LogoFile"),
             logoExists && cbChangeLoading->isChecked() && cbShowLogo->isChecked()
                 ? QStringLiteral("engine/") + logo.fileName()
                 : QString());
    // A bool like its default: an int 0 would not equal a loaded "false" and mark the project changed.
    setValue(project, QStringLiteral("PlaySound"), cbSound->isChecked());
    const QFileInfo sound(QDir::fromNativeSeparators(edSound->text().trimmed()));
    // Same rule as the logo: a missing file is kept only while the field still holds the loaded
    // text.
    const bool soundExists =
        !edSound->text().trimmed().isEmpty() && (sound.isFile() || edSound->text() == m_loadedSound);
    setValue(project, QStringLiteral("SoundFilePath"), soundExists ? sound.absoluteFilePath() : QString());
    setValue(player, QStringLiteral("SoundFile"),
             soundExists && cbSound->isChecked() ? QStringLiteral("engine/") + sound.fileName() : QString());

    // Images
    int width = 0;
    int height = 0;
    // A preset's numbers come from its text; "1024x768" gives 1024 and 768.
    if (cbImageSize->currentIndex() >= 0 && cbImageSize->currentIndex() < customSizeIndex) {
        const QStringList parts = cbImageSize->currentText().split(QLatin1Char('x'));
        width = parts.value(0).toInt();
        height = parts.value(1).toInt();
    } else {
        width = edImageWidth->text().trimmed().toInt();
        height = edImageHeight->text().trimmed().toInt();
    }
    // A size the dialog does not accept keeps the stored one (saving while the dialog is open).
    if (imageSideValid(width) && imageSideValid(height)) {
        setValue(player, QStringLiteral("ImageWidth"), width);
        setValue(player, QStringLiteral("ImageHeight"), height);
    }
    setValue(project, QStringLiteral("ImageAspectRatio"), cbKeepAspectRatio->isChecked());
    // Stored only when it changes, so an older project stays unchanged until the user switches it on.
    if (cbAutoOrient->isChecked() != project.value(QStringLiteral("AutoOrient")).toBool())
        project.setProperty(QStringLiteral("AutoOrient"), cbAutoOrient->isChecked());
    setValue(player, QStringLiteral("Segments"), sbSegmentsCount->value());
    setValue(player, QStringLiteral("RDirection"), cbRotateDirection->currentData().toString());
    setValue(player, QStringLiteral("AutoPlayDelay"), slAutoplayDelay->value());
    const QString link = edDefTargetLink->text().trimmed();
    // QUrl::fromUserInput turns a bare host name into a full URL with a scheme; an empty field
    // stores empty text.
    setValue(project, QStringLiteral("DefaultTargetLink"),
             link.isEmpty() ? QString() : QUrl::fromUserInput(link).toString());

    // Description
    setValue(player, QStringLiteral("DescEnabled"), cbDescEnabled->isChecked());
    setValue(player, QStringLiteral("DescType"), cbDescType->currentData().toString());
    setValue(player, QStringLiteral("TextBackground"), RGBToHexString(wDescBkgndColor->color()));
    // Derived from the size just computed: width 800 gives 770, and height 600 with DescHeight 100
    // gives an offset of 490.
    setValue(player, QStringLiteral("DescWidth"), width - 30);
    setValue(player, QStringLiteral("DescOffset"),
             height - player.value(QStringLiteral("DescHeight")).toInt() - 10);
    for (const FontRow& f : fontRows()) {
        const QString prefix = QLatin1String(f.prefix);
        const QString family = f.font->currentText().trimmed();
        // An empty family leaves the stored one in place.
        if (!family.isEmpty())
            setValue(player, prefix + QLatin1String("FontFamily"), family);
        setValue(player, prefix + QLatin1String("FontSize"), f.size->value());
        setValue(player, prefix + QLatin1String("FontWeight"),
                 f.bold->isChecked() ? QStringLiteral("bold") : QStringLiteral("normal"));
        setValue(player, prefix + QLatin1String("FontStyle"),
                 f.italic->isChecked() ? QStringLiteral("italic") : QStringLiteral("normal"));
        setValue(player, prefix + QLatin1String("TextDecor"),
                 f.underline->isChecked() ? QStringLiteral("underline") : QStringLiteral("none"));
        setColorProperty(player, prefix + QLatin1String("Color"), f.color->color());
    }
    setColorProperty(player, QStringLiteral("LinkColor"), wLinkColor->color());
    setColorProperty(player, QStringLiteral("LinkHoverColor"), wLinkHoverColor->color());

    // Publish
    QString index = edIndexName->text().trimmed();
    // With no index name typed, "index.html" is used.
    if (index.isEmpty())
        index = QStringLiteral("index.html");
    if (rbPublishToFolder->isChecked()) {
        QString folder = cleanFolder(edPublishFolder->currentText());
        if (folder.isEmpty())
            folder = m_defaultPublishFolder;
        setValue(project, QStringLiteral("PublishType"), QStringLiteral("file"));
        setValue(project, QStringLiteral("PublishPath"), folder);
        setValue(project, QStringLiteral("PublishIndex"), index);
        // For folder "C:/out" and index "index.html", the full file name is "C:/out/index.html".
        setValue(project, QStringLiteral("PublishFileName"), folder + QLatin1Char('/') + index);
    } else if (rbPublishToFtp->isChecked()) {
        setValue(project, QStringLiteral("PublishType"), QStringLiteral("ftp"));
        setValue(project, QStringLiteral("PublishPath"),
                 QDir::fromNativeSeparators(edFtpFolder->text().trimmed()));
        // The index name field stays open for FTP: what the user typed there must not be lost.
        setValue(project, QStringLiteral("PublishIndex"), index);
        const int ftp = cbFtp->currentIndex();
        // -1 is stored when no location is chosen.
        setValue(project, QStringLiteral("FtpIndex"), ftp);
        // Without a chosen location an old server address must not stay behind to be published to.
        const bool chosen = ftp >= 0 && ftp < m_ftpLocations.size();
        PasswordStore store;
        setValue(project, QStringLiteral("FtpServer"),
                 chosen ? projectServerAddress(m_ftpLocations.at(ftp), store).toString(QUrl::FullyEncoded)
                        : QString());
    } else {
        // For page "C:/site/a.html": PublishPath becomes "C:/site" and PublishIndex "a.html",
        // while SiteIndex keeps the typed index name for setProjSettings to show. With no page
        // chosen, the default folder is used and PublishIndex is left alone.
        const QString pagePath = QDir::fromNativeSeparators(m_htmlPage.trimmed());
        const QFileInfo pageInfo(pagePath);
        const QString folder = pagePath.isEmpty() ? m_defaultPublishFolder : pageInfo.absolutePath();
        setValue(project, QStringLiteral("PublishType"), QStringLiteral("page"));
        setValue(project, QStringLiteral("SiteIndex"), index);
        setValue(project, QStringLiteral("PublishPath"), folder);
        if (!pagePath.isEmpty())
            setValue(project, QStringLiteral("PublishIndex"), pageInfo.fileName());
        setValue(project, QStringLiteral("PublishFileName"), pagePath);
    }
    setValue(project, QStringLiteral("PublishPreview"), cbOpenAfterPublish->isChecked());
    setValue(project, QStringLiteral("GallerySuffix"), sbID->value());
}

// Custom size enables the width and height fields. A preset fills them with its numbers, so
// switching to custom starts from the last preset chosen. Index -1 changes only the enabling.
void PropDlg::imageResChanged(int index)
{
    const bool custom = index == customSizeIndex;
    edImageWidth->setEnabled(custom);
    edImageHeight->setEnabled(custom);
    lblImageWidth->setEnabled(custom);
    lblImageHeight->setEnabled(custom);
    if (!custom && index >= 0) {
        const QStringList parts = cbImageSize->itemText(index).split(QLatin1Char('x'));
        edImageWidth->setText(parts.value(0));
        edImageHeight->setText(parts.value(1));
    }
}

// The dialog is created once and reused. The gallery is passed again each time because open() may
// have switched galleries; its showEvent then reloads from that gallery.
void PropDlg::showImageAdvanced()
{
    if (!m_advancedDlg)
        m_advancedDlg = new ImageAdvancedDlg(this);
    m_advancedDlg->setGallery(m_gallery);
    m_advancedDlg->exec();
}

// The argument is ignored: the logo path is usable only when both the loading-frame box and the
// logo box are checked.
void PropDlg::slotChangeLogo(bool)
{
    const bool enabled = cbChangeLoading->isChecked() && cbShowLogo->isChecked();
    edLogo->setEnabled(enabled);
    tbLogo->setEnabled(enabled);
}

void PropDlg::showRotatePreview()
{
    // The preview receives the stored direction value from the item data, not the translated text.
    lblRotatePreview->setDirection(cbRotateDirection->currentData().toString());
}

// The folder dialog starts at the current folder text; cancelling returns empty text and keeps the
// field as it was.
void PropDlg::selectPublishFolder()
{
    const QString folder =
        FileDialog::getExistingDirectory(this, tr("Browse for folder"), edPublishFolder->currentText());
    if (!folder.isEmpty())
        edPublishFolder->setEditText(QDir::toNativeSeparators(folder));
}

// A chosen file replaces the field in native separators; cancelling leaves it unchanged.
void PropDlg::slotLogoOpen()
{
    const QString file = FileDialog::getOpenFileName(this, tr("Select one image"), edLogo->text(),
                                                     tr("Images (*.jpg *.png *.gif)"));
    if (!file.isEmpty())
        edLogo->setText(QDir::toNativeSeparators(file));
}

// Same pattern as the logo, for an MP3 file.
void PropDlg::slotSoundOpen()
{
    const QString file =
        FileDialog::getOpenFileName(this, tr("Select one image"), edSound->text(), tr("MP3 files (*.mp3)"));
    if (!file.isEmpty())
        edSound->setText(QDir::toNativeSeparators(file));
}

void PropDlg::showFtpManager()
{
    if (!m_ftpManager)
        m_ftpManager = new FtpManager(this);
    // The manager edits m_ftpLocations through this pointer, so its changes reach the list the
    // destructor saves.
    m_ftpManager->setLocations(&m_ftpLocations);
    m_ftpManager->exec();
    // The list is refilled after the manager closes, keeping the selected name if it still exists.
    updateFtpList();
    // A location just made or changed is the one the user means to publish to.
    const int changed = m_ftpManager->changedIndex();
    if (changed >= 0 && changed < cbFtp->count())
        cbFtp->setCurrentIndex(changed);
}

// The selection is restored by exact, case-sensitive name, so a renamed or removed location leaves
// nothing selected (-1).
void PropDlg::updateFtpList()
{
    const QString current = cbFtp->currentText();
    cbFtp->clear();
    for (const FtpLocation& location : std::as_const(m_ftpLocations))
        cbFtp->addItem(location.name);
    cbFtp->setCurrentIndex(cbFtp->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The image size is checked before any file dialog opens. With no page remembered, the dialog
// starts in the resources folder. Cancelling keeps the previous page, and the editor opens
// whenever a page is known.
void PropDlg::slotOpenHtml()
{
    if (!checkImageSize())
        return;
    const QString start = m_htmlPage.isEmpty() ? getResourcesPath() : m_htmlPage;
    const QString file = FileDialog::getOpenFileName(this, tr("Select one html page to open"), start,
                                                     tr("HTML (*.html *.htm)"));
    if (!file.isEmpty())
        m_htmlPage = file;
    if (!m_htmlPage.isEmpty())
        showHtmlEditor();
}

void PropDlg::showHtmlEditor()
{
    if (!m_pageEditor) {
        MessageBox::information(this, QString(), tr("The page dialog is not available yet."));
        return;
    }
    // Result 2 saves the settings and closes with PageOnlyResult. Result 1 takes the returned
    // number and charset and publishes. Any other result does nothing.
    const PageEdit edit = m_pageEditor(this, m_htmlPage);
    if (edit.result == 2) {
        getProjSettings();
        done(PageOnlyResult);
    } else if (edit.result == 1 && m_gallery) {
        // The markers in the page carry the returned number: the export must use the same one.
        sbID->setValue(edit.galleryNumber);
        // The number goes into both the spin box and the project, so the getProjSettings inside
        // publishGallery stores the same value.
        m_gallery->settings()->setProperty(QStringLiteral("GallerySuffix"), edit.galleryNumber);
        m_gallery->settings()->setProperty(QStringLiteral("HtmlCharset"), edit.charset);
        m_pageEdit = edit;
        publishGallery();
    }
}

// Only the custom size is checked. The first field that is not a whole number in range triggers a
// message, a switch to the Images page and focus with its text selected. For example, "0" or an
// empty field fails.
bool PropDlg::checkImageSize()
{
    if (cbImageSize->currentIndex() != customSizeIndex)
        return true;
    for (QLineEdit* edit : {edImageWidth, edImageHeight}) {
        bool ok = false;
        const int value = edit->text().trimmed().toInt(&ok);
        if (ok && imageSideValid(value))
            continue;
        MessageBox::information(this, QString(),
                                tr("The image width and height must be whole numbers from %1 to %2 pixels.")
                                    .arg(minImageSide)
                                    .arg(maxImageSide));
        // The page is switched the same way open() does, so the toolbar and the Publish button
        // follow.
        const int index = int(Images);
        pages->setCurrentIndex(index);
        pageActions->actions().at(index)->setChecked(true);
        pageChanged(index);
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

void PropDlg::publishGallery()
{
    if (!checkImageSize())
        return;
    // FTP publishing without a chosen location is refused before anything is saved.
    if (rbPublishToFtp->isChecked() && cbFtp->currentIndex() < 0) {
        MessageBox::information(this, QString(), tr("Choose the FTP location to publish to."));
        return;
    }
    getProjSettings();
    // "out" and "out/" are one folder: listed once, without the slash.
    const QString folder = QDir::toNativeSeparators(cleanFolder(edPublishFolder->currentText()));
    // Only folder publishing adds to the recent list; the field itself always takes the normalised
    // text.
    if (rbPublishToFolder->isChecked() && !folder.isEmpty() &&
        edPublishFolder->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        edPublishFolder->insertItem(0, folder);
    edPublishFolder->setEditText(folder);
    // done stores the window position, and PublishResult tells the caller to run the export.
    done(PublishResult);
}

// Ignoring the event keeps the dialog open while the custom size is invalid. Otherwise the
// settings are saved and the position stored for the next open().
void PropDlg::closeEvent(QCloseEvent* event)
{
    if (!checkImageSize()) {
        event->ignore();
        return;
    }
    getProjSettings();
    m_savedPos = pos();
    m_hasSavedPos = true;
    QDialog::closeEvent(event);
}

// Escape saves as well: leaving the dialog never discards edits.
void PropDlg::reject()
{
    if (!checkImageSize())
        return;
    getProjSettings();
    QDialog::reject();
}

// Every way out through done stores the position for the next open().
void PropDlg::done(int result)
{
    m_savedPos = pos();
    m_hasSavedPos = true;
    QDialog::done(result);
}
