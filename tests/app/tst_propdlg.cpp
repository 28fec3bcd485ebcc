/*
 * Checks PropDlg against a Gallery: how each page's widgets show and write the gallery's two
 * Properties sets (the project settings and the player's scriptSettings), and how the Publish
 * page, its buttons and its helper dialogs behave. Each test gets a fresh Gallery after reset()
 * and a fresh PropDlg after initialize(), with QSettings and the MessageBox and FileDialog queues
 * cleared. openOn fills the widgets from the gallery, and closeDlg closes the dialog, which writes
 * them back. Widgets are found by object name, so the tests depend on those names. The dialog
 * reads its FTP locations and recent publish folders in initialize() and stores them when it is
 * destroyed, which is why some tests destroy and rebuild dlg around direct writes to the store.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "crypt.h"
#include "filedialog.h"
#include "ftpmanager.h"
#include "gallery.h"
#include "imageadvanceddlg.h"
#include "messagebox.h"
#include "propdlg.h"
#include "qwebcolorpicker.h"
#include "rotatepreview.h"
#include "settingskeys.h"
#include "translator.h"

namespace {

// A widget's value as one text: what a table of cases can hold.
QString widgetValue(QWidget* widget)
{
    // Checked in this order because a QFontComboBox is also a QComboBox, and the colour picker is
    // tried before any other type; the first match wins.
    if (auto* picker = qobject_cast<QWebColorPicker*>(widget))
        return picker->color().name();
    if (auto* font = qobject_cast<QFontComboBox*>(widget))
        return font->currentText();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentData().isValid() ? combo->currentData().toString() : combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return QString::number(spin->value());
    if (auto* slider = qobject_cast<QSlider*>(widget))
        return QString::number(slider->value());
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    // A distinct text, so an unhandled widget type fails the comparison visibly.
    return QStringLiteral("<unknown widget>");
}

void setWidgetValue(QWidget* widget, const QString& value)
{
    if (auto* picker = qobject_cast<QWebColorPicker*>(widget)) {
        // QColor parses the "#rrggbb" names the rows use.
        picker->setColor(QColor(value));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Data first, so a row can name a combo entry by its stored value, then by its shown text.
        int index = combo->findData(value);
        if (index < 0)
            index = combo->findText(value);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            combo->setEditText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Only the exact text "true" checks the button.
        button->setChecked(value == QLatin1String("true"));
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        // toInt() gives 0 for text that is not a number.
        spin->setValue(value.toInt());
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        slider->setValue(value.toInt());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    }
}

// A property as one text; colour objects by their name.
QString propertyText(const QVariant& value)
{
    // A QColor is compared by name() and everything else by toString(), so a QColor and its
    // "#rrggbb" string match, and so do 1 and "1".
    if (value.metaType().id() == QMetaType::QColor)
        return value.value<QColor>().name();
    return value.toString();
}

} // namespace

class TestPropDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mapping_data();
    void mapping();
    void untouchedProjectStaysUnchanged();
    void autoOrientOfOlderProject();
    void imageSizeRead_data();
    void imageSizeRead();
    void imageSizeWrite_data();
    void imageSizeWrite();
    void imageSizeChecked_data();
    void imageSizeChecked();
    void descWidthAndOffset_data();
    void descWidthAndOffset();
    void logoAndSound_data();
    void logoAndSound();
    void missingLogoAndSoundKept();
    void loadingColour();
    void publishToFolder_data();
    void publishToFolder();
    void publishToFtp();
    void publishToFtpWithoutLocation();
    void advancedSettings();
    void publishToPage_data();
    void publishToPage();
    void indexNamePerPublishingType_data();
    void indexNamePerPublishingType();
    void methodEnabling_data();
    void methodEnabling();
    void publishButtons_data();
    void publishButtons();
    void publishResult();
    void recentFolders();
    void recentFoldersWithoutTrailingSlash_data();
    void recentFoldersWithoutTrailingSlash();
    void pageEditorResults_data();
    void pageEditorResults();
    void pageDialogMissing();
    void ftpManagerRefreshesList();
    void settingsStore();
    void rotationPreview_data();
    void rotationPreview();
    void savedPosition();
    void fileDialogs();
    void germanPages();

private:
    // Searches the dialog's children by object name; a missing widget is logged by name and null
    // is returned.
    template <typename T = QWidget> T* w(const QString& name) const
    {
        T* widget = dlg->findChild<T*>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    QPushButton* button(const char* name) const { return w<QPushButton>(QLatin1String(name)); }
    // Rows name the player's set as "player"; any other word selects the project settings.
    Properties& set(const QString& which) const
    {
        return which == QLatin1String("player") ? *gallery->scriptSettings() : *gallery->settings();
    }
    // images is the picture count passed to open(), on which the publish buttons depend.
    void openOn(PropDlg::PropertyPage page, int images = 1) { dlg->open(gallery.get(), page, images); }
    // Leaves the dialog as the user does, which writes the widgets back.
    void closeDlg() { QVERIFY(dlg->close()); }

    // Declared before dlg, so on destruction the dialog goes first and never outlives the gallery
    // it was opened on.
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<PropDlg> dlg;
    // Scratch folder for saved projects and for paths of files that do not exist.
    QTemporaryDir dir;
};

void TestPropDlg::init()
{
    // Clears the application's QSettings, where the recent publish folders are kept, before the
    // dialog reads them.
    QSettings().clear();
    MessageBox::clear();
    FileDialog::clear();
    gallery = std::make_unique<Gallery>();
    gallery->reset();
    dlg = std::make_unique<PropDlg>();
    // initialize() reads the stored FTP locations and recent folders into the new dialog.
    dlg->initialize();
}

void TestPropDlg::cleanup()
{
    // Destroying the dialog writes its store, so QSettings is cleared only after that, keeping the
    // next test from seeing it.
    dlg.reset();
    gallery.reset();
    QSettings().clear();
}

void TestPropDlg::mapping_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("widgetText");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("property");
    // "both": the property shows as the widget value, and the widget value writes the property.
    QTest::addColumn<QString>("direction");

    // row() fills one case; direction defaults to "both", while "read" only loads the property and
    // "write" only sets the widget.
    const auto row = [](const char* name, const char* widget, const char* text, const char* which,
                        const char* key, const QVariant& property, const char* direction = "both") {
        QTest::newRow(name) << widget << text << which << key << property << direction;
    };
    // General
    row("title", "edGalleryName", "Summer", "project", "GalleryName", QStringLiteral("Summer"));
    // Blanks around the title are trimmed on writing, so only that direction is checked.
    row("title trimmed", "edGalleryName", "  Summer  ", "project", "GalleryName", QStringLiteral("Summer"),
        "write");
    // The box and the property are inverted: a shown shadow stores NoShadow 0 and a hidden one
    // stores 1.
    row("shadow off", "cbShowShadow", "false", "player", "NoShadow", 1);
    row("shadow on", "cbShowShadow", "true", "player", "NoShadow", 0);
    // A loaded project holds "1" as text, which must still switch the box off.
    row("shadow loaded", "cbShowShadow", "false", "player", "NoShadow", QStringLiteral("1"), "read");
    row("controls off", "cbControls", "false", "project", "ShowControls", false);
    row("auto loop off", "cbAutoLoop", "false", "project", "AutoLoop", 0);
    row("auto loop loaded", "cbAutoLoop", "true", "project", "AutoLoop", QStringLiteral("1"), "read");
    // Colours are written as a QColor and compared by name.
    row("background", "wBackgroundColor", "#102030", "player", "BackgroundColor", QColor(0x10, 0x20, 0x30));
    row("background loaded", "wBackgroundColor", "#a0b0c0", "player", "BackgroundColor",
        QStringLiteral("#a0b0c0"), "read");
    row("sound on", "cbSound", "true", "project", "PlaySound", true);
    row("sound loaded", "cbSound", "true", "project", "PlaySound", QStringLiteral("1"), "read");
    // Images
    row("segments", "sbSegmentsCount", "7", "player", "Segments", 7);
    row("segments loaded", "sbSegmentsCount", "12", "player", "Segments", QStringLiteral("12"), "read");
    row("direction", "cbRotateDirection", "left", "player", "RDirection", QStringLiteral("left"));
    row("random direction", "cbRotateDirection", "random", "player", "RDirection", QStringLiteral("random"));
    row("delay", "slAutoplayDelay", "9", "player", "AutoPlayDelay", 9);
    row("aspect ratio off", "cbKeepAspectRatio", "false", "project", "ImageAspectRatio", false);
    row("upright by camera off", "cbAutoOrient", "false", "project", "AutoOrient", false);
    row("upright by camera loaded", "cbAutoOrient", "true", "project", "AutoOrient", QStringLiteral("true"),
        "read");
    row("link", "edDefTargetLink", "http://example.org/a", "project", "DefaultTargetLink",
        QStringLiteral("http://example.org/a"));
    row("link from user input", "edDefTargetLink", "example.org/a", "project", "DefaultTargetLink",
        QStringLiteral("http://example.org/a"), "write");
    // An empty link field writes an empty property.
    row("no link", "edDefTargetLink", "", "project", "DefaultTargetLink", QString(), "write");
    // Description
    row("descriptions off", "cbDescEnabled", "false", "player", "DescEnabled", false);
    row("fade", "cbDescType", "fade", "player", "DescType", QStringLiteral("fade"));
    // The description background is stored as 0x followed by the hex number, so #0a0b0c is stored
    // as "0xa0b0c" without the leading zero.
    row("text background", "wDescBkgndColor", "#0a0b0c", "player", "TextBackground",
        QStringLiteral("0xa0b0c"));
    // If Tahoma is not in the font list, setWidgetValue types it into the edit field; the stored
    // family must come through both directions unchanged.
    row("headline font kept when missing here", "cbHeadFont", "Tahoma", "player", "HeadFontFamily",
        QStringLiteral("Tahoma"));
    row("headline size", "sbHeadSize", "20", "player", "HeadFontSize", 20);
    // The font style boxes write words rather than booleans: "bold" or "normal", "italic",
    // "underline" or "none".
    row("headline bold", "tbHeadBold", "true", "player", "HeadFontWeight", QStringLiteral("bold"));
    row("headline not bold", "tbHeadBold", "false", "player", "HeadFontWeight", QStringLiteral("normal"));
    row("headline italic", "tbHeadItalic", "true", "player", "HeadFontStyle", QStringLiteral("italic"));
    row("headline underline", "tbHeadUnderline", "true", "player", "HeadTextDecor",
        QStringLiteral("underline"));
    row("headline no underline", "tbHeadUnderline", "false", "player", "HeadTextDecor",
        QStringLiteral("none"));
    row("headline colour", "wHeadColor", "#ff0000", "player", "HeadColor", QColor(Qt::red));
    row("paragraph font", "cbParaFont", "Verdana", "player", "ParaFontFamily", QStringLiteral("Verdana"));
    row("paragraph size", "sbParaSize", "9", "player", "ParaFontSize", 9);
    row("paragraph italic", "tbParaItalic", "true", "player", "ParaFontStyle", QStringLiteral("italic"));
    row("paragraph colour loaded", "wParaColor", "#ffff77", "player", "ParaColor", QStringLiteral("#ffff77"),
        "read");
    row("link colour", "wLinkColor", "#00ff00", "player", "LinkColor", QColor(Qt::green));
    row("hover colour", "wLinkHoverColor", "#0000ff", "player", "LinkHoverColor", QColor(Qt::blue));
    // Publish
    row("no preview", "cbOpenAfterPublish", "false", "project", "PublishPreview", false);
    // The object id spin box is GallerySuffix, the number used in the page markers.
    row("object id", "sbID", "4", "project", "GallerySuffix", 4);
    row("object id loaded", "sbID", "3", "project", "GallerySuffix", QStringLiteral("3"), "read");
    row("index name", "edIndexName", "start.htm", "project", "PublishIndex", QStringLiteral("start.htm"));
}

void TestPropDlg::mapping()
{
    QFETCH(QString, widget);
    QFETCH(QString, widgetText);
    QFETCH(QString, which);
    QFETCH(QString, key);
    QFETCH(QVariant, property);
    QFETCH(QString, direction);

    // Read direction: the stored property must show in the widget, and closing the untouched
    // dialog must write back a value with the same text.
    if (direction != QLatin1String("write")) {
        set(which).setProperty(key, property);
        // Opened on General; findChild searches the whole dialog, so the widget is found whichever
        // page holds it.
        openOn(PropDlg::General);
        QCOMPARE(widgetValue(w(widget)), widgetText);
        closeDlg();
        QCOMPARE(propertyText(set(which).value(key)), propertyText(property));
    }
    if (direction != QLatin1String("read")) {
        // The write direction starts from the defaults again, so the result comes from the widget
        // alone.
        gallery->reset();
        openOn(PropDlg::General);
        setWidgetValue(w(widget), widgetText);
        closeDlg();
        QCOMPARE(propertyText(set(which).value(key)), propertyText(property));
    }
}

void TestPropDlg::untouchedProjectStaysUnchanged()
{
    // After a save and load every value is text; showing and closing the dialog must not count as an edit.
    QVERIFY(dir.isValid());
    // The project is saved, loaded again and its values snapshotted, so each key can be compared
    // before and after the dialog.
    const QString path = dir.filePath(QStringLiteral("trip.qvg"));
    openOn(PropDlg::General);
    closeDlg(); // the dialog's own keys (DescWidth, fonts' weights, publishing) are now set
    QVERIFY(gallery->save(path));

    Gallery loaded;
    loaded.reset();
    QVERIFY(loaded.load(path));
    // Cleared so that only the dialog's close can set the flag checked at the end.
    loaded.setChanged(false);
    // Snapshots of both sets, taken before the dialog opens, to compare key by key.
    const QVariantMap project = loaded.settings()->values();
    const QVariantMap player = loaded.scriptSettings()->values();
    dlg->open(&loaded, PropDlg::Publish, 1);
    closeDlg();
    // QVERIFY2 names the key whose text changed.
    for (auto it = player.cbegin(); it != player.cend(); ++it)
        QVERIFY2(propertyText(loaded.scriptSettings()->value(it.key())) == propertyText(it.value()),
                 qPrintable(it.key()));
    for (auto it = project.cbegin(); it != project.cend(); ++it)
        QVERIFY2(propertyText(loaded.settings()->value(it.key())) == propertyText(it.value()),
                 qPrintable(it.key()));
    QVERIFY(!loaded.hasChanges());
}

// A project without "AutoOrient" comes from an older version: the box shows it off, and the
// property appears only when the user switches it on.
void TestPropDlg::autoOrientOfOlderProject()
{
    openOn(PropDlg::Images);
    closeDlg(); // the dialog's own keys are now set
    // Removing the key after the dialog's first close gives the older project the test is about;
    // the changed flag is cleared so only the dialog could set it.
    gallery->settings()->remove(QStringLiteral("AutoOrient"));
    gallery->setChanged(false);
    openOn(PropDlg::Images);
    auto* box = w<QCheckBox>(QStringLiteral("cbAutoOrient"));
    QVERIFY(!box->isChecked());
    QCOMPARE(box->text(), QStringLiteral("Turn pictures upright by their camera orientation"));
    closeDlg();
    // Closing with the box still off must neither add the key nor mark the gallery changed.
    QVERIFY(!gallery->settings()->contains(QStringLiteral("AutoOrient")));
    QVERIFY(!gallery->hasChanges());

    openOn(PropDlg::Images);
    // The same box pointer is still valid here, because the dialog object is reused between
    // openings.
    box->setChecked(true);
    closeDlg();
    QVERIFY(gallery->autoOrient());
    QVERIFY(gallery->hasChanges());
}

void TestPropDlg::imageSizeRead_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("height");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("editsEnabled");
    // A size in the preset list selects that item and locks the edits, also when loaded as text;
    // any other size selects "Custom size" and unlocks them.
    QTest::newRow("preset") << QVariant(830) << QVariant(360) << "830x360" << false;
    QTest::newRow("preset from text")
        << QVariant(QStringLiteral("1024")) << QVariant(QStringLiteral("768")) << "1024x768" << false;
    QTest::newRow("custom") << QVariant(700) << QVariant(400) << "Custom size" << true;
}

void TestPropDlg::imageSizeRead()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, height);
    QFETCH(QString, item);
    QFETCH(bool, editsEnabled);

    gallery->scriptSettings()->setProperty(QStringLiteral("ImageWidth"), width);
    gallery->scriptSettings()->setProperty(QStringLiteral("ImageHeight"), height);
    openOn(PropDlg::Images);
    QCOMPARE(w<QComboBox>(QStringLiteral("cbImageSize"))->currentText(), item);
    QLineEdit* edWidth = w<QLineEdit>(QStringLiteral("edImageWidth"));
    QLineEdit* edHeight = w<QLineEdit>(QStringLiteral("edImageHeight"));
    QCOMPARE(edWidth->isEnabled(), editsEnabled);
    QCOMPARE(edHeight->isEnabled(), editsEnabled);
    // The edits always show the stored numbers, also for a preset.
    QCOMPARE(edWidth->text(), width.toString());
    QCOMPARE(edHeight->text(), height.toString());
}

void TestPropDlg::imageSizeWrite_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("storedWidth");
    QTest::addColumn<int>("storedHeight");
    // A preset writes its own numbers whatever the edits hold; a custom size is read from the
    // edits with blanks trimmed, as with " 400 ".
    QTest::newRow("preset") << "960x300"
                            << ""
                            << "" << 960 << 300;
    QTest::newRow("custom") << "Custom size"
                            << "700"
                            << " 400 " << 700 << 400;
}

void TestPropDlg::imageSizeWrite()
{
    QFETCH(QString, item);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, storedWidth);
    QFETCH(int, storedHeight);

    openOn(PropDlg::Images);
    auto* combo = w<QComboBox>(QStringLiteral("cbImageSize"));
    // Selected by text, which enables or disables the edits at once.
    combo->setCurrentIndex(combo->findText(item));
    if (item == QLatin1String("Custom size")) {
        QVERIFY(w(QStringLiteral("edImageWidth"))->isEnabled());
        w<QLineEdit>(QStringLiteral("edImageWidth"))->setText(width);
        w<QLineEdit>(QStringLiteral("edImageHeight"))->setText(height);
    } else {
        QVERIFY(!w(QStringLiteral("edImageWidth"))->isEnabled());
    }
    closeDlg();
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("ImageWidth")).toInt(), storedWidth);
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("ImageHeight")).toInt(), storedHeight);
}

void TestPropDlg::imageSizeChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("accepted");
    // Typed keys pass a filter that keeps only digits, so "abc4x00" ends as "400"; 1 to 16384 is
    // accepted, while 0, 16385 and an empty field are refused on close.
    QTest::newRow("letters cannot be typed") << "abc4x00"
                                             << "400" << true;
    QTest::newRow("largest") << "16384"
                             << "16384" << true;
    QTest::newRow("zero") << "0"
                          << "0" << false;
    QTest::newRow("too large") << "16385"
                               << "16385" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

// A custom width is checked as it is typed and before the dialog closes: a bad one keeps the
// dialog open on its field with a message, instead of failing the publishing run later.
void TestPropDlg::imageSizeChecked()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    openOn(PropDlg::Images);
    auto* combo = w<QComboBox>(QStringLiteral("cbImageSize"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("Custom size")));
    auto* width = w<QLineEdit>(QStringLiteral("edImageWidth"));
    // Clears the field by keystroke, so every key after it goes through the same filter.
    width->selectAll();
    QTest::keyClick(width, Qt::Key_Delete);
    QTest::keyClicks(width, typed);
    QCOMPARE(width->text(), shown);
    w<QLineEdit>(QStringLiteral("edImageHeight"))->setText(QStringLiteral("300"));
    w<QAction>(QStringLiteral("actPublish"))->trigger(); // the dialog's publishing page

    // A refused size shows one message box, whose Ok is queued first.
    if (!accepted)
        MessageBox::setNextAnswer(QMessageBox::Ok);
    // close() returns false while the width is out of range.
    QCOMPARE(dlg->close(), accepted);
    if (accepted) {
        QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("ImageWidth")).toString(), shown);
        return;
    }
    QCOMPARE(MessageBox::answeredTexts(),
             QStringList{
                 QStringLiteral("The image width and height must be whole numbers from 1 to 16384 pixels.")});
    QVERIFY(dlg->isVisible());
    QCOMPARE(w<QStackedWidget>(QStringLiteral("pages"))->currentIndex(), int(PropDlg::Images));
    // The refused width is not written, so the default 640 remains.
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("ImageWidth")).toInt(), 640);
    // Fixing the width on the still-open dialog lets it close and write 500.
    width->setText(QStringLiteral("500"));
    QVERIFY(dlg->close());
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("ImageWidth")).toInt(), 500);

    // Publishing is held back the same way.
    openOn(PropDlg::Publish);
    // combo and width still point at the reused dialog's widgets.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Custom size")));
    width->setText(typed);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(button("btnPublish"), Qt::LeftButton);
    // Two texts in all, the one from close above and the one from this click, since
    // answeredTexts() keeps collecting until clear().
    QCOMPARE(MessageBox::answeredTexts().size(), 2);
    // Publishing is refused as well: the dialog stays open and turns back to the Images page.
    QVERIFY(dlg->isVisible());
    QCOMPARE(w<QStackedWidget>(QStringLiteral("pages"))->currentIndex(), int(PropDlg::Images));
    width->setText(QStringLiteral("600"));
    QVERIFY(dlg->close());
}

void TestPropDlg::descWidthAndOffset_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QVariant>("descHeight");
    QTest::addColumn<int>("descWidth");
    QTest::addColumn<int>("descOffset");
    // Both rows fit DescWidth = ImageWidth − 30 and DescOffset = ImageHeight − DescHeight − 10,
    // for example 640 − 30 = 610 and 360 − 60 − 10 = 290, or with the height loaded as "80", 500 −
    // 80 − 10 = 410.
    QTest::newRow("defaults") << 640 << 360 << QVariant(60) << 610 << 290;
    QTest::newRow("custom size, loaded height")
        << 1000 << 500 << QVariant(QStringLiteral("80")) << 970 << 410;
}

void TestPropDlg::descWidthAndOffset()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QVariant, descHeight);
    QFETCH(int, descWidth);
    QFETCH(int, descOffset);

    Properties& player = *gallery->scriptSettings();
    player.setProperty(QStringLiteral("ImageWidth"), width);
    player.setProperty(QStringLiteral("ImageHeight"), height);
    player.setProperty(QStringLiteral("DescHeight"), descHeight);
    openOn(PropDlg::Description);
    // Only closing writes the derived DescWidth and DescOffset.
    closeDlg();
    QCOMPARE(player.value(QStringLiteral("DescWidth")).toInt(), descWidth);
    QCOMPARE(player.value(QStringLiteral("DescOffset")).toInt(), descOffset);
}

void TestPropDlg::logoAndSound_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("changeLoading");
    QTest::addColumn<bool>("showLogo");
    QTest::addColumn<bool>("playSound");
    QTest::addColumn<bool>("logoFileSet");
    QTest::addColumn<bool>("soundFileSet");
    // The logo file is used only with both cbChangeLoading and cbShowLogo on, yet LogoFilePath
    // keeps an existing file either way; missing files leave both paths empty, while PlaySound
    // still follows its box.
    QTest::newRow("both on") << true << true << true << true << true << true;
    QTest::newRow("logo hidden, no sound") << true << true << false << false << false << false;
    QTest::newRow("standard loading frame") << true << false << true << true << false << true;
    QTest::newRow("files missing") << false << true << true << true << false << false;
}

void TestPropDlg::logoAndSound()
{
    QFETCH(bool, exists);
    QFETCH(bool, changeLoading);
    QFETCH(bool, showLogo);
    QFETCH(bool, playSound);
    QFETCH(bool, logoFileSet);
    QFETCH(bool, soundFileSet);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logo = dir.filePath(QStringLiteral("my logo.png"));
    const QString sound = dir.filePath(QStringLiteral("tune.mp3"));
    if (exists) {
        // One byte is enough, as only the file's existence matters.
        for (const QString& path : {logo, sound}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }
    openOn(PropDlg::General);
    w<QCheckBox>(QStringLiteral("cbChangeLoading"))->setChecked(changeLoading);
    w<QCheckBox>(QStringLiteral("cbShowLogo"))->setChecked(showLogo);
    // The logo path is usable only with both boxes on, the logo box itself only with
    // cbChangeLoading.
    QCOMPARE(w(QStringLiteral("edLogo"))->isEnabled(), changeLoading && showLogo);
    QCOMPARE(w(QStringLiteral("tbLogo"))->isEnabled(), changeLoading && showLogo);
    QCOMPARE(w(QStringLiteral("cbShowLogo"))->isEnabled(), changeLoading);
    // Typed with native separators; the stored path must come back in the form QTemporaryDir gave
    // it.
    w<QLineEdit>(QStringLiteral("edLogo"))->setText(QDir::toNativeSeparators(logo));
    w<QCheckBox>(QStringLiteral("cbSound"))->setChecked(playSound);
    QCOMPARE(w(QStringLiteral("edSound"))->isEnabled(), playSound);
    w<QLineEdit>(QStringLiteral("edSound"))->setText(sound);
    closeDlg();

    const Properties& project = *gallery->settings();
    const Properties& player = *gallery->scriptSettings();
    QCOMPARE(project.value(QStringLiteral("LogoFilePath")).toString(), exists ? logo : QString());
    // The player gets the file name under "engine/" with its space kept: "my logo.png" becomes
    // "engine/my logo.png".
    QCOMPARE(player.value(QStringLiteral("LogoFile")).toString(),
             logoFileSet ? QStringLiteral("engine/my logo.png") : QString());
    QCOMPARE(project.value(QStringLiteral("SoundFilePath")).toString(), exists ? sound : QString());
    QCOMPARE(player.value(QStringLiteral("SoundFile")).toString(),
             soundFileSet ? QStringLiteral("engine/tune.mp3") : QString());
    QCOMPARE(project.value(QStringLiteral("PlaySound")).toBool(), playSound);

    // Reopened, the boxes show what was stored.
    openOn(PropDlg::General);
    // cbShowLogo reopens checked only when a LogoFile was written.
    QCOMPARE(w<QCheckBox>(QStringLiteral("cbShowLogo"))->isChecked(), logoFileSet);
    QCOMPARE(w<QLineEdit>(QStringLiteral("edLogo"))->text(), exists ? logo : QString());
}

// A logo or sound file that is gone is named when the dialog opens and stays set until the user
// changes it.
void TestPropDlg::missingLogoAndSoundKept()
{
    const QString logo = dir.filePath(QStringLiteral("gone.png"));
    const QString sound = dir.filePath(QStringLiteral("gone.mp3"));
    Properties& project = *gallery->settings();
    Properties& player = *gallery->scriptSettings();
    project.setProperty(QStringLiteral("LogoFilePath"), logo);
    player.setProperty(QStringLiteral("LogoFile"), QStringLiteral("engine/gone.png"));
    project.setProperty(QStringLiteral("SoundFilePath"), sound);
    project.setProperty(QStringLiteral("PlaySound"), true);
    player.setProperty(QStringLiteral("SoundFile"), QStringLiteral("engine/gone.mp3"));

    // One message box is expected on opening, naming both missing files.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    openOn(PropDlg::General);
    QCOMPARE(MessageBox::answeredTexts().size(), 1);
    QVERIFY(MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(logo)));
    QVERIFY(MessageBox::answeredTexts().first().contains(QDir::toNativeSeparators(sound)));
    QVERIFY(w<QCheckBox>(QStringLiteral("cbShowLogo"))->isChecked());
    QVERIFY(w<QCheckBox>(QStringLiteral("cbSound"))->isChecked());
    // Closing unchanged keeps all four stored values, although the files are gone.
    closeDlg();
    QCOMPARE(project.value(QStringLiteral("LogoFilePath")).toString(), logo);
    QCOMPARE(player.value(QStringLiteral("LogoFile")).toString(), QStringLiteral("engine/gone.png"));
    QCOMPARE(project.value(QStringLiteral("SoundFilePath")).toString(), sound);
    QCOMPARE(player.value(QStringLiteral("SoundFile")).toString(), QStringLiteral("engine/gone.mp3"));

    // Changed by the user: the sound switched off, the logo field pointed elsewhere.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    openOn(PropDlg::General);
    // Switching the sound off empties SoundFile; pointing the logo at another file that does not
    // exist empties both logo values.
    w<QCheckBox>(QStringLiteral("cbSound"))->setChecked(false);
    w<QLineEdit>(QStringLiteral("edLogo"))->setText(dir.filePath(QStringLiteral("other.png")));
    closeDlg();
    QCOMPARE(player.value(QStringLiteral("SoundFile")).toString(), QString());
    QCOMPARE(project.value(QStringLiteral("LogoFilePath")).toString(), QString());
    QCOMPARE(player.value(QStringLiteral("LogoFile")).toString(), QString());
    // Both queued Oks were used, so the second opening warned again.
    QCOMPARE(MessageBox::pendingAnswers(), 0);
}

void TestPropDlg::loadingColour()
{
    // Stored as "0x" plus hex, read by the picker as #336699; this also shows cbChangeLoading
    // checked.
    gallery->scriptSettings()->setProperty(QStringLiteral("StartBackground"), QStringLiteral("0x336699"));
    openOn(PropDlg::General);
    auto* change = w<QCheckBox>(QStringLiteral("cbChangeLoading"));
    auto* picker = w<QWebColorPicker>(QStringLiteral("wLoadingColor"));
    QVERIFY(change->isChecked());
    QVERIFY(picker->isEnabled());
    QCOMPARE(picker->color(), QColor(0x33, 0x66, 0x99));
    picker->setColor(QColor(0x12, 0x34, 0x56));
    closeDlg();
    // Written back in the same 0x form.
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("StartBackground")).toString(),
             QStringLiteral("0x123456"));

    openOn(PropDlg::General);
    // Switching the loading change off disables the picker, and closing writes 0xcccccc instead of
    // the picker's colour.
    change->setChecked(false);
    QVERIFY(!picker->isEnabled());
    closeDlg();
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("StartBackground")).toString(),
             QStringLiteral("0xcccccc"));
    openOn(PropDlg::General);
    // The stored 0xcccccc reopens with the box off.
    QVERIFY(!change->isChecked());
}

void TestPropDlg::publishToFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("storedIndex");

    // The folder used when the folder field is left empty.
    const QString standard =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tst_propdlg");
    QTest::newRow("typed") << "/tmp/out"
                           << "gallery.html"
                           << "/tmp/out"
                           << "gallery.html";
    // Blanks and the trailing separator are dropped, and an empty index name becomes index.html.
    QTest::newRow("trailing separator") << " /tmp/out/ "
                                        << ""
                                        << "/tmp/out"
                                        << "index.html";
    QTest::newRow("empty folder") << ""
                                  << " page.htm " << standard << "page.htm";
}

void TestPropDlg::publishToFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, index);
    QFETCH(QString, path);
    QFETCH(QString, storedIndex);

    QCOMPARE(dlg->defaultPublishFolder(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                 QStringLiteral("/tst_propdlg"));
    openOn(PropDlg::Publish);
    w<QRadioButton>(QStringLiteral("rbPublishToFolder"))->setChecked(true);
    w<QComboBox>(QStringLiteral("edPublishFolder"))->setEditText(folder);
    w<QLineEdit>(QStringLiteral("edIndexName"))->setText(index);
    closeDlg();
    const Properties& project = *gallery->settings();
    QCOMPARE(project.value(QStringLiteral("PublishType")).toString(), QStringLiteral("file"));
    QCOMPARE(project.value(QStringLiteral("PublishPath")).toString(), path);
    QCOMPARE(project.value(QStringLiteral("PublishIndex")).toString(), storedIndex);
    // PublishFileName joins folder and index, for example "/tmp/out" + "/" + "gallery.html".
    QCOMPARE(project.value(QStringLiteral("PublishFileName")).toString(),
             path + QLatin1Char('/') + storedIndex);

    openOn(PropDlg::Publish);
    // The folder reopens as it was stored.
    QCOMPARE(w<QComboBox>(QStringLiteral("edPublishFolder"))->currentText(), path);
}

void TestPropDlg::publishToFtp()
{
    // The dialog is destroyed before the locations are written, so its own write of the store on
    // destruction cannot overwrite them; the rebuilt dialog then reads them in initialize().
    dlg.reset();
    FtpLocation a;
    a.name = QStringLiteral("First");
    a.url = QUrl(QStringLiteral("ftp://one.example.org"));
    FtpLocation b;
    b.name = QStringLiteral("Second");
    b.url.setScheme(QStringLiteral("ftp"));
    b.url.setHost(QStringLiteral("two.example.org"));
    b.url.setPort(2121);
    // DecodedMode keeps the "@" in the user name as part of the name.
    b.url.setUserName(QStringLiteral("user@site"), QUrl::DecodedMode);
    // Base64's "+", "/" and "=" must survive the trip through the stored address.
    QString cipher;
    // Repeats encrypt() until the cipher holds a "/" or "+", the characters the stored address has
    // to carry unchanged.
    do
        cipher = encrypt(QStringLiteral("p@ss:word"));
    while (!cipher.contains(QLatin1Char('/')) && !cipher.contains(QLatin1Char('+')));
    b.url.setPassword(cipher, QUrl::DecodedMode);
    writeFtpLocations({a, b});
    dlg = std::make_unique<PropDlg>();
    dlg->initialize();

    openOn(PropDlg::Publish);
    auto* combo = w<QComboBox>(QStringLiteral("cbFtp"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("Second"));
    w<QRadioButton>(QStringLiteral("rbPublishToFtp"))->setChecked(true);
    combo->setCurrentIndex(1);
    // Blanks around the server folder are trimmed when it is stored.
    w<QLineEdit>(QStringLiteral("edFtpFolder"))->setText(QStringLiteral(" /www/gallery "));
    closeDlg();

    const Properties& project = *gallery->settings();
    QCOMPARE(project.value(QStringLiteral("PublishType")).toString(), QStringLiteral("ftp"));
    QCOMPARE(project.value(QStringLiteral("PublishPath")).toString(), QStringLiteral("/www/gallery"));
    QCOMPARE(project.value(QStringLiteral("FtpIndex")).toInt(), 1);
    // Read back as the export reads it.
    const QUrl server(project.value(QStringLiteral("FtpServer")).toString());
    QCOMPARE(server.host(), QStringLiteral("two.example.org"));
    QCOMPARE(server.port(), 2121);
    QCOMPARE(server.userName(QUrl::FullyDecoded), QStringLiteral("user@site"));
    QCOMPARE(server.password(QUrl::FullyDecoded), cipher);
    QCOMPARE(decrypt(server.password(QUrl::FullyDecoded)), QStringLiteral("p@ss:word"));
    // Only the cipher is stored; the plain password never appears in the address.
    QVERIFY(!project.value(QStringLiteral("FtpServer")).toString().contains(QStringLiteral("p@ss")));

    // PublishType "ftp" makes the next opening select the FTP method, its location and its folder.
    gallery->settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("ftp"));
    openOn(PropDlg::Publish);
    QVERIFY(w<QRadioButton>(QStringLiteral("rbPublishToFtp"))->isChecked());
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(w<QLineEdit>(QStringLiteral("edFtpFolder"))->text(), QStringLiteral("/www/gallery"));
}

void TestPropDlg::publishToFtpWithoutLocation()
{
    // An FtpServer from earlier, with no location chosen in the combo (index −1).
    gallery->settings()->setProperty(QStringLiteral("FtpServer"), QStringLiteral("ftp://old.example.org"));
    QSignalSpy finished(dlg.get(), &QDialog::finished);
    openOn(PropDlg::Publish);
    w<QRadioButton>(QStringLiteral("rbPublishToFtp"))->setChecked(true);
    QCOMPARE(w<QComboBox>(QStringLiteral("cbFtp"))->currentIndex(), -1);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Publish is refused with one message; the dialog does not finish and stays open.
    QTest::mouseClick(button("btnPublish"), Qt::LeftButton);
    QCOMPARE(MessageBox::answeredTexts(),
             QStringList{QStringLiteral("Choose the FTP location to publish to.")});
    QVERIFY(finished.isEmpty());
    QVERIFY(dlg->isVisible());
    closeDlg();
    // A location deleted since must not stay the target.
    QCOMPARE(gallery->settings()->value(QStringLiteral("FtpServer")).toString(), QString());
    QCOMPARE(gallery->settings()->value(QStringLiteral("FtpIndex")).toInt(), -1);
}

void TestPropDlg::advancedSettings()
{
    openOn(PropDlg::Images);
    // pushButton opens the advanced dialog modally, so its steps are queued to run once it shows.
    QTimer::singleShot(0, this, [this] {
        ImageAdvancedDlg* advanced = dlg->imageAdvancedDlg();
        QVERIFY(advanced && advanced->isVisible() && advanced->isModal());
        QCOMPARE(advanced->gallery(), gallery.get());
        advanced->findChild<QSlider*>(QStringLiteral("trImageQ"))->setValue(55);
        advanced->accept();
    });
    QTest::mouseClick(button("pushButton"), Qt::LeftButton);
    // The quality set on its slider reaches the project's ImageQuality after accept().
    QCOMPARE(gallery->settings()->value(QStringLiteral("ImageQuality")).toInt(), 55);
}

void TestPropDlg::publishToPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("index");
    // The page's folder and file name become PublishPath and PublishIndex; with no page, the path
    // falls back to defaultPublishFolder() and the earlier index stays.
    QTest::newRow("page") << "/srv/site/about.html"
                          << "/srv/site"
                          << "about.html";
    QTest::newRow("no page") << "" << QString() << "kept.html";
}

void TestPropDlg::publishToPage()
{
    QFETCH(QString, page);
    QFETCH(QString, path);
    QFETCH(QString, index);

    gallery->settings()->setProperty(QStringLiteral("PublishIndex"), QStringLiteral("kept.html"));
    openOn(PropDlg::Publish);
    w<QRadioButton>(QStringLiteral("rbPublishToPage"))->setChecked(true);
    dlg->setHtmlPagePath(page);
    closeDlg();
    const Properties& project = *gallery->settings();
    QCOMPARE(project.value(QStringLiteral("PublishType")).toString(), QStringLiteral("page"));
    QCOMPARE(project.value(QStringLiteral("PublishPath")).toString(),
             path.isEmpty() ? dlg->defaultPublishFolder() : path);
    QCOMPARE(project.value(QStringLiteral("PublishIndex")).toString(), index);
    QCOMPARE(project.value(QStringLiteral("PublishFileName")).toString(), page);

    // Cleared before reopening, so the path read back comes from the stored PublishFileName.
    dlg->setHtmlPagePath(QString());
    openOn(PropDlg::Publish);
    QVERIFY(w<QRadioButton>(QStringLiteral("rbPublishToPage"))->isChecked());
    QCOMPARE(dlg->htmlPagePath(), page);
}

void TestPropDlg::indexNamePerPublishingType_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("index"); // the folder's or server's own; empty for the default
    QTest::newRow("folder, default") << "rbPublishToFolder"
                                     << "";
    QTest::newRow("folder, own name") << "rbPublishToFolder"
                                      << "start.htm";
    QTest::newRow("ftp, own name") << "rbPublishToFtp"
                                   << "start.htm";
}

// Inserting into "mypage.html" and then going back to a folder or server publishes "index.html"
// (or the name given there), not "mypage.html", also after the project was saved and opened.
void TestPropDlg::indexNamePerPublishingType()
{
    QFETCH(QString, radio);
    QFETCH(QString, index);
    // An empty index in the row stands for the default index.html.
    const QString expected = index.isEmpty() ? QStringLiteral("index.html") : index;
    openOn(PropDlg::Publish);
    w<QRadioButton>(radio)->setChecked(true);
    w<QLineEdit>(QStringLiteral("edIndexName"))->setText(index);
    w<QRadioButton>(QStringLiteral("rbPublishToPage"))->setChecked(true);
    // Choosing a page makes its file name the PublishIndex for now.
    dlg->setHtmlPagePath(dir.filePath(QStringLiteral("mypage.html")));
    closeDlg();
    QCOMPARE(gallery->settings()->value(QStringLiteral("PublishIndex")).toString(),
             QStringLiteral("mypage.html"));

    const QString project = dir.filePath(QStringLiteral("p.qvg"));
    QVERIFY(gallery->save(project));
    Gallery loaded;
    // Loaded without reset(), so every value comes from the saved file.
    QVERIFY(loaded.load(project));
    dlg->open(&loaded, PropDlg::Publish, 1);
    // The page's name must not replace the folder or server index shown in edIndexName.
    QCOMPARE(w<QLineEdit>(QStringLiteral("edIndexName"))->text(), expected);
    w<QRadioButton>(radio)->setChecked(true);
    closeDlg();
    QCOMPARE(loaded.settings()->value(QStringLiteral("PublishIndex")).toString(), expected);
}

void TestPropDlg::methodEnabling_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    // Folder: the folder field, browse button, index name, object id and preview are on, FTP off.
    // FTP: its own fields plus index and id, with folder and preview off. Page: only the preview
    // box.
    const QStringList folder{QStringLiteral("edPublishFolder"), QStringLiteral("btnBrowseFolder")};
    const QStringList ftp{QStringLiteral("cbFtp"), QStringLiteral("btnFtpManager"),
                          QStringLiteral("lblFtpFolder"), QStringLiteral("edFtpFolder"),
                          QStringLiteral("lblFtpNote")};
    const QStringList pageOff{QStringLiteral("edIndexName"), QStringLiteral("sbID")};
    const QString preview = QStringLiteral("cbOpenAfterPublish");
    QTest::newRow("folder") << "rbPublishToFolder" << folder + pageOff + QStringList{preview} << ftp;
    QTest::newRow("ftp") << "rbPublishToFtp" << ftp + pageOff << folder + QStringList{preview};
    QTest::newRow("page") << "rbPublishToPage" << QStringList{preview} << folder + ftp + pageOff;
}

void TestPropDlg::methodEnabling()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);

    openOn(PropDlg::Publish);
    // From each other method, so that every toggle is seen.
    for (const char* other : {"rbPublishToFolder", "rbPublishToFtp", "rbPublishToPage"}) {
        w<QRadioButton>(QLatin1String(other))->setChecked(true);
        w<QRadioButton>(radio)->setChecked(true);
        for (const QString& name : enabled)
            QVERIFY2(w(name)->isEnabled(),
                     qPrintable(name + QLatin1String(" after ") + QLatin1String(other)));
        for (const QString& name : disabled)
            QVERIFY2(!w(name)->isEnabled(),
                     qPrintable(name + QLatin1String(" after ") + QLatin1String(other)));
    }
}

void TestPropDlg::publishButtons_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("publish");
    QTest::addColumn<bool>("openHtml");
    // Publish needs images and the folder or FTP method; the page method enables btnHtmlOpen
    // instead, again only with images.
    QTest::newRow("folder with images") << 3 << "rbPublishToFolder" << true << false;
    QTest::newRow("folder, no images") << 0 << "rbPublishToFolder" << false << false;
    QTest::newRow("page with images") << 1 << "rbPublishToPage" << false << true;
    QTest::newRow("page, no images") << 0 << "rbPublishToPage" << false << false;
    QTest::newRow("ftp with images") << 2 << "rbPublishToFtp" << true << false;
}

void TestPropDlg::publishButtons()
{
    QFETCH(int, images);
    QFETCH(QString, radio);
    QFETCH(bool, publish);
    QFETCH(bool, openHtml);

    const QString type = radio == QLatin1String("rbPublishToPage")  ? QStringLiteral("page")
                         : radio == QLatin1String("rbPublishToFtp") ? QStringLiteral("ftp")
                                                                    : QStringLiteral("file");
    // Once as stored in the gallery, once as toggled by the user.
    gallery->settings()->setProperty(QStringLiteral("PublishType"), type);
    openOn(PropDlg::Publish, images);
    QCOMPARE(button("btnPublish")->isEnabled(), publish);
    QCOMPARE(button("btnHtmlOpen")->isEnabled(), openHtml);
    closeDlg();

    // "none" selects no method, so only the radio click below changes the buttons.
    gallery->settings()->setProperty(QStringLiteral("PublishType"), QStringLiteral("none"));
    openOn(PropDlg::Publish, images);
    w<QRadioButton>(radio)->setChecked(true);
    QCOMPARE(button("btnPublish")->isEnabled(), publish);
    QCOMPARE(button("btnHtmlOpen")->isEnabled(), openHtml);
}

void TestPropDlg::publishResult()
{
    // In the properties mode, Publish shows only on the publishing page.
    openOn(PropDlg::General);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Gallery properties"));
    QVERIFY(!dlg->isPublishMode());
    QVERIFY(button("btnPublish")->isHidden());
    w<QAction>(QStringLiteral("actPublish"))->trigger();
    QVERIFY(!button("btnPublish")->isHidden());
    w<QAction>(QStringLiteral("actImages"))->trigger();
    QVERIFY(button("btnPublish")->isHidden());
    closeDlg();

    QSignalSpy finished(dlg.get(), &QDialog::finished);
    openOn(PropDlg::Publish);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Publish gallery"));
    QVERIFY(w<QAction>(QStringLiteral("actPublish"))->isChecked());
    w<QAction>(QStringLiteral("actGeneral"))->trigger();
    QVERIFY(!button("btnPublish")->isHidden()); // publish mode shows it on every page
    w<QLineEdit>(QStringLiteral("edGalleryName"))->setText(QStringLiteral("Written on publish"));
    // Publish writes the edited fields, then finishes the dialog with PublishResult.
    QTest::mouseClick(button("btnPublish"), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    // finished() carries the result code as its first argument.
    QCOMPARE(finished.first().first().toInt(), int(PropDlg::PublishResult));
    QVERIFY(!dlg->isVisible());
    QCOMPARE(gallery->settings()->value(QStringLiteral("GalleryName")).toString(),
             QStringLiteral("Written on publish"));
}

void TestPropDlg::recentFolders()
{
    auto* combo = w<QComboBox>(QStringLiteral("edPublishFolder"));
    // Twelve publishes, each with a new folder; the newest goes to the top.
    for (int i = 0; i < 12; ++i) {
        openOn(PropDlg::Publish);
        combo->setEditText(QStringLiteral("/tmp/out%1").arg(i));
        QTest::mouseClick(button("btnPublish"), Qt::LeftButton);
    }
    // The list keeps ten entries, out11 down to out2, so out0 and out1 have dropped off.
    QCOMPARE(combo->count(), 10);
    QCOMPARE(combo->itemText(0), QStringLiteral("/tmp/out11"));
    QCOMPARE(combo->itemText(9), QStringLiteral("/tmp/out2"));
    // A folder already listed is not listed twice.
    openOn(PropDlg::Publish);
    combo->setEditText(QStringLiteral("/tmp/out5"));
    QTest::mouseClick(button("btnPublish"), Qt::LeftButton);
    QCOMPARE(combo->count(), 10);
    QCOMPARE(combo->findText(QStringLiteral("/tmp/out5")), combo->findText(QStringLiteral("/tmp/out5")));
    // Publishing out5 again keeps the list at ten, with out5 listed once.
    int listed = 0;
    for (int i = 0; i < combo->count(); ++i)
        listed += combo->itemText(i) == QLatin1String("/tmp/out5");
    QCOMPARE(listed, 1);
}

void TestPropDlg::recentFoldersWithoutTrailingSlash_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("listed");
    // Trailing slashes and blanks go, but the root "/" stays as it is; a folder typed with and
    // without the slash is listed once.
    QTest::newRow("slash") << QStringList{"/tmp/site/"} << QStringList{"/tmp/site"};
    QTest::newRow("slashes and blanks") << QStringList{" /tmp/site// "} << QStringList{"/tmp/site"};
    QTest::newRow("root stays") << QStringList{"/"} << QStringList{"/"};
    QTest::newRow("same folder twice") << QStringList{"/tmp/site", "/tmp/site/"} << QStringList{"/tmp/site"};
}

// "site" and "site/" are one folder: listed and stored once, without the slash.
void TestPropDlg::recentFoldersWithoutTrailingSlash()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, listed);
    auto* combo = w<QComboBox>(QStringLiteral("edPublishFolder"));
    for (const QString& folder : typed) {
        openOn(PropDlg::Publish);
        combo->setEditText(folder);
        QTest::mouseClick(button("btnPublish"), Qt::LeftButton);
    }
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, listed);
    // The stored PublishPath is the same trimmed form.
    QCOMPARE(gallery->settings()->value(QStringLiteral("PublishPath")).toString(), listed.first());

    // A list stored with the slash by an earlier version is read without it, once.
    dlg.reset();
    {
        // Writes key "1" straight into the group, adding a trailing slash except for the root,
        // while no dialog is alive to overwrite it.
        QSettings settings;
        settings.beginGroup(SettingsKey::RecentPublishGroup);
        settings.setValue(QStringLiteral("1"), listed.first() == QLatin1String("/")
                                                   ? QStringLiteral("/")
                                                   : listed.first() + QStringLiteral("/"));
    }
    dlg = std::make_unique<PropDlg>();
    dlg->initialize();
    combo = w<QComboBox>(QStringLiteral("edPublishFolder"));
    // Read by initialize(), the entry shows once without the slash.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), listed.first());
}

void TestPropDlg::pageEditorResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("finishedWith");
    QTest::addColumn<QString>("suffix");
    // Editor result 1 finishes with PublishResult and takes the editor's gallery number 7 as
    // suffix and its charset; 2 finishes with PageOnlyResult and keeps suffix 2; 0 leaves the
    // dialog open. Only result 1 changes HtmlCharset from UTF-8.
    QTest::newRow("inserted") << 1 << int(PropDlg::PublishResult) << "7";
    QTest::newRow("only removed") << 2 << int(PropDlg::PageOnlyResult) << "2";
    QTest::newRow("closed") << 0 << -1 << "2";
}

void TestPropDlg::pageEditorResults()
{
    QFETCH(int, result);
    QFETCH(int, finishedWith);
    QFETCH(QString, suffix);

    QString seenPage;
    // Replaces the page editor with one that records the page it was given and returns a fixed
    // PageEdit.
    dlg->setPageEditor([&](QWidget*, const QString& page) {
        seenPage = page;
        PropDlg::PageEdit edit;
        edit.result = result;
        edit.galleryNumber = 7;
        edit.charset = QStringLiteral("windows-1251");
        return edit;
    });
    gallery->settings()->setProperty(QStringLiteral("GallerySuffix"), 2);
    QSignalSpy finished(dlg.get(), &QDialog::finished);
    openOn(PropDlg::Publish);
    w<QRadioButton>(QStringLiteral("rbPublishToPage"))->setChecked(true);
    // Queued answer for the file dialog; btnHtmlOpen asks for a page first, then hands it to the
    // editor.
    FileDialog::setNextFileNames({QStringLiteral("/srv/site/news.html")});
    QTest::mouseClick(button("btnHtmlOpen"), Qt::LeftButton);
    QCOMPARE(FileDialog::lastCall().caption, QStringLiteral("Select one html page to open"));
    QCOMPARE(FileDialog::lastCall().filter, QStringLiteral("HTML (*.html *.htm)"));
    QCOMPARE(seenPage, QStringLiteral("/srv/site/news.html"));

    const Properties& project = *gallery->settings();
    // −1 in the row means the dialog must not finish.
    if (finishedWith < 0) {
        QVERIFY(finished.isEmpty());
        QVERIFY(dlg->isVisible());
    } else {
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), finishedWith);
        QCOMPARE(project.value(QStringLiteral("PublishType")).toString(), QStringLiteral("page"));
        QCOMPARE(project.value(QStringLiteral("PublishFileName")).toString(),
                 QStringLiteral("/srv/site/news.html"));
    }
    // The number in the page's markers is the suffix the export uses.
    QCOMPARE(project.value(QStringLiteral("GallerySuffix")).toString(), suffix);
    QCOMPARE(project.value(QStringLiteral("HtmlCharset")).toString(),
             result == 1 ? QStringLiteral("windows-1251") : QStringLiteral("UTF-8"));
}

void TestPropDlg::pageDialogMissing()
{
    // A fresh dialog has no page editor; the note says so, and opening a page shows one message
    // instead.
    QVERIFY(!dlg->hasPageEditor());
    openOn(PropDlg::Publish);
    QVERIFY(w<QLabel>(QStringLiteral("lblOpenHtmlNote"))->text().contains(QStringLiteral("not available")));
    w<QRadioButton>(QStringLiteral("rbPublishToPage"))->setChecked(true);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    FileDialog::setNextFileNames({QStringLiteral("/srv/site/news.html")});
    QTest::mouseClick(button("btnHtmlOpen"), Qt::LeftButton);
    QCOMPARE(MessageBox::answeredTexts(),
             QStringList{QStringLiteral("The page dialog is not available yet.")});
    // The dialog stays open after the message.
    QVERIFY(dlg->isVisible());
}

void TestPropDlg::ftpManagerRefreshesList()
{
    FtpLocation a;
    a.name = QStringLiteral("Alpha");
    a.url = QUrl(QStringLiteral("ftp://alpha.example.org"));
    FtpLocation b = a;
    b.name = QStringLiteral("Beta");
    // ftpLocations() returns the dialog's own list, so this assignment replaces it directly.
    dlg->ftpLocations() = {a, b};
    openOn(PropDlg::Publish);
    auto* combo = w<QComboBox>(QStringLiteral("cbFtp"));
    w<QRadioButton>(QStringLiteral("rbPublishToFtp"))->setChecked(true);
    // The combo box was filled before the list was replaced; the manager's close refills it.
    const auto runManager = [&](const std::function<void(FtpManager*)>& edit) {
        // The manager runs modally inside the click below, so its steps are queued first; the
        // captured references stay valid until the click returns.
        QTimer::singleShot(0, this, [&] {
            FtpManager* manager = dlg->ftpManager();
            QVERIFY(manager && manager->isVisible());
            edit(manager);
            manager->accept();
        });
        QTest::mouseClick(button("btnFtpManager"), Qt::LeftButton);
    };
    // Even an untouched manager refills the combo with both locations.
    runManager([](FtpManager*) {});
    QCOMPARE(combo->count(), 2);
    combo->setCurrentIndex(1);

    // A location edited, or made, in the manager is the one chosen when it closes.
    runManager([](FtpManager* manager) {
        manager->findChild<QListWidget*>(QStringLiteral("ftpListWidget"))->setCurrentRow(0);
        auto* name = manager->findChild<QLineEdit*>(QStringLiteral("edLocationName"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Gamma"));
    });
    QCOMPARE(combo->itemText(0), QStringLiteral("Gamma"));
    QCOMPARE(combo->currentText(), QStringLiteral("Gamma"));
    combo->setCurrentIndex(1);
    // Selecting row 0 without editing it leaves the combo's choice on Beta.
    runManager([](FtpManager* manager) {
        manager->findChild<QListWidget*>(QStringLiteral("ftpListWidget"))->setCurrentRow(0);
    });
    QCOMPARE(combo->currentText(), QStringLiteral("Beta"));
    // A new location, Epsilon, becomes the third entry and the selection.
    runManager([](FtpManager* manager) {
        QTest::mouseClick(manager->findChild<QPushButton*>(QStringLiteral("btnNewFtp")), Qt::LeftButton);
        auto* name = manager->findChild<QLineEdit*>(QStringLiteral("edLocationName"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Epsilon"));
        QTest::keyClicks(manager->findChild<QLineEdit*>(QStringLiteral("edFtp")),
                         QStringLiteral("e.example.org"));
    });
    QCOMPARE(dlg->ftpLocations().size(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("Epsilon"));
}

void TestPropDlg::settingsStore()
{
    dlg.reset(); // its destruction writes the store
    FtpLocation a;
    a.name = QStringLiteral("Stored");
    a.url = QUrl(QStringLiteral("ftp://stored.example.org:2100"));
    a.passive = true;
    // Written while no dialog exists, so the next one reads exactly this location.
    writeFtpLocations({a});
    {
        QSettings settings;
        settings.beginGroup(SettingsKey::RecentPublishGroup);
        // Keys are positions in the list, 0 first.
        settings.setValue(QStringLiteral("0"), QStringLiteral("/tmp/recent0"));
        settings.setValue(QStringLiteral("1"), QStringLiteral("/tmp/recent1"));
    }
    dlg = std::make_unique<PropDlg>();
    dlg->initialize();
    QCOMPARE(dlg->ftpLocations().size(), 1);
    QCOMPARE(dlg->ftpLocations().first().url.port(), 2100);
    auto* combo = w<QComboBox>(QStringLiteral("edPublishFolder"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("/tmp/recent1"));

    openOn(PropDlg::Publish);
    combo->setEditText(QStringLiteral("/tmp/new"));
    // Publishing /tmp/new puts it at position 0 and moves the others down.
    QTest::mouseClick(button("btnPublish"), Qt::LeftButton);
    // Appended through the reference, so the destruction below stores two locations.
    dlg->ftpLocations().append(a);
    dlg->ftpLocations().last().name = QStringLiteral("Second");
    dlg.reset(); // destruction writes the store

    QCOMPARE(readFtpLocations().size(), 2);
    QCOMPARE(readFtpLocations().at(1).name, QStringLiteral("Second"));
    QSettings settings;
    settings.beginGroup(SettingsKey::RecentPublishGroup);
    QCOMPARE(settings.value(QStringLiteral("0")).toString(), QStringLiteral("/tmp/new"));
    // /tmp/recent1 moved from key 1 to key 2, and there is no key 3: three folders in all.
    QCOMPARE(settings.value(QStringLiteral("2")).toString(), QStringLiteral("/tmp/recent1"));
    QVERIFY(!settings.contains(QStringLiteral("3")));
    settings.endGroup();

    // A dialog that never read the store leaves it alone.
    std::make_unique<PropDlg>().reset();
    QCOMPARE(readFtpLocations().size(), 2);
}

void TestPropDlg::rotationPreview_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("animated");
    // Fixed directions animate; "random" stops the preview and clears its direction.
    QTest::newRow("down") << "down" << true;
    QTest::newRow("left") << "left" << true;
    QTest::newRow("random") << "random" << false;
}

void TestPropDlg::rotationPreview()
{
    QFETCH(QString, direction);
    QFETCH(bool, animated);

    openOn(PropDlg::Images);
    auto* preview = w<RotatePreview>(QStringLiteral("lblRotatePreview"));
    QVERIFY(preview->isRunning()); // the default direction, "down"
    auto* combo = w<QComboBox>(QStringLiteral("cbRotateDirection"));
    // Chosen by item data, the same values the RDirection property holds.
    combo->setCurrentIndex(combo->findData(direction));
    QCOMPARE(preview->isRunning(), animated);
    QCOMPARE(preview->direction(), animated ? direction : QString());
    // Hidden, nothing is drawn; shown again, the animation goes on.
    w<QAction>(QStringLiteral("actGeneral"))->trigger();
    QVERIFY(!preview->isRunning());
    w<QAction>(QStringLiteral("actImages"))->trigger();
    QCOMPARE(preview->isRunning(), animated);
    if (animated) {
        // Frames differ as the segments turn.
        const QImage first = preview->grab().toImage();
        // Gives the animation 300 ms to move.
        QTest::qWait(300);
        QVERIFY(preview->grab().toImage() != first);
    }
}

void TestPropDlg::savedPosition()
{
    openOn(PropDlg::General);
    // The position at close is restored on the next open, even after the hidden dialog was moved
    // to 0,0.
    dlg->move(140, 120);
    const QPoint moved = dlg->pos();
    closeDlg();
    dlg->move(0, 0);
    openOn(PropDlg::Publish);
    QCOMPARE(dlg->pos(), moved);
}

void TestPropDlg::fileDialogs()
{
    openOn(PropDlg::General);
    w<QCheckBox>(QStringLiteral("cbChangeLoading"))->setChecked(true);
    w<QCheckBox>(QStringLiteral("cbShowLogo"))->setChecked(true);
    // FileDialog returns queued names instead of asking, and lastCall() records its caption and
    // filter.
    FileDialog::setNextFileNames({QStringLiteral("/pics/logo.png")});
    QTest::mouseClick(w(QStringLiteral("tbLogo")), Qt::LeftButton);
    QCOMPARE(FileDialog::lastCall().caption, QStringLiteral("Select one image"));
    QCOMPARE(FileDialog::lastCall().filter, QStringLiteral("Images (*.jpg *.png *.gif)"));
    QCOMPARE(w<QLineEdit>(QStringLiteral("edLogo"))->text(), QStringLiteral("/pics/logo.png"));

    w<QCheckBox>(QStringLiteral("cbSound"))->setChecked(true);
    FileDialog::setNextFileNames({QStringLiteral("/music/a.mp3")});
    QTest::mouseClick(w(QStringLiteral("tbSound")), Qt::LeftButton);
    QCOMPARE(FileDialog::lastCall().filter, QStringLiteral("MP3 files (*.mp3)"));
    QCOMPARE(w<QLineEdit>(QStringLiteral("edSound"))->text(), QStringLiteral("/music/a.mp3"));

    w<QAction>(QStringLiteral("actPublish"))->trigger();
    FileDialog::setNextFileNames({QStringLiteral("/chosen/folder")});
    QTest::mouseClick(button("btnBrowseFolder"), Qt::LeftButton);
    QCOMPARE(FileDialog::lastCall().caption, QStringLiteral("Browse for folder"));
    QCOMPARE(w<QComboBox>(QStringLiteral("edPublishFolder"))->currentText(),
             QStringLiteral("/chosen/folder"));
    // A cancelled dialog changes nothing.
    FileDialog::setNextFileNames({});
    QTest::mouseClick(button("btnBrowseFolder"), Qt::LeftButton);
    QCOMPARE(w<QComboBox>(QStringLiteral("edPublishFolder"))->currentText(),
             QStringLiteral("/chosen/folder"));
}

void TestPropDlg::germanPages()
{
    // The dialog exists before the language is installed: the change must reach every page.
    openOn(PropDlg::General);
    Translator german;
    // The German .ts file must load before it is installed.
    QVERIFY(german.load(QStringLiteral(TESRA_SOURCE_BUNDLE "/language/german.ts")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    // Polled, as the language change reaches the widgets through events.
    QTRY_COMPARE(dlg->windowTitle(), QStringLiteral("Galerie-Eigenschaften"));
    QCOMPARE(w<QCheckBox>(QStringLiteral("cbShowShadow"))->text(), QStringLiteral("Schatten zeigen"));
    // Item 8 of the size list is "Custom size".
    QCOMPARE(w<QComboBox>(QStringLiteral("cbImageSize"))->itemText(8), QStringLiteral("Eigene Größe"));
    QCOMPARE(w<QComboBox>(QStringLiteral("cbRotateDirection"))->currentText(), QStringLiteral("Nach unten"));
    // The delay label shows the default 3 seconds.
    QCOMPARE(w<QLabel>(QStringLiteral("lblAutoplayDelay"))->text(), QStringLiteral("3 s"));

    // Screenshots of every page go to TESRA_ARTIFACTS, which is created if missing.
    QVERIFY(QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS)));
    dlg->resize(640, 520);
    const char* const names[] = {"general", "images", "description", "publish"};
    // names[] is indexed by the page value, so the loop relies on General being 0 and the four
    // pages being consecutive.
    for (int page = PropDlg::General; page <= PropDlg::Publish; ++page) {
        openOn(PropDlg::PropertyPage(page));
        // Lets pending layout and paint events run before grab().
        QCoreApplication::processEvents();
        const QString path =
            QStringLiteral(TESRA_ARTIFACTS "/propdlg-%1-de.png").arg(QLatin1String(names[page]));
        QVERIFY(dlg->grab().save(path));
    }
    // The last page opened was Publish, so the title is the German one for publishing.
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Galerie veröffentlichen"));
    QVERIFY(QCoreApplication::removeTranslator(&german));
    // Removing the translator brings back English, again through events.
    QTRY_COMPARE(dlg->windowTitle(), QStringLiteral("Publish gallery"));
}

QTEST_MAIN(TestPropDlg)
#include "tst_propdlg.moc"
