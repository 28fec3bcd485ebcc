/*
 * Runs a Qt Test suite against one simulated screen. main turns TESRA_TEST_SCREEN into a
 * screens.json for the offscreen platform and sets QT_SCALE_FACTOR, then starts the application
 * and runs TestScreens. Each test builds a MainWindow through makeWindow, and init and cleanup
 * clear QSettings around it. The tests check layout stability, thumbnail and icon pixel ratios,
 * window sizes against the available screen area, and file dialog start paths. The language test
 * opens dialogs through openDialog, collects their texts with shownTexts, compares the width each
 * text needs with the room it has, and reports texts still equal to their English form unless
 * sameAsEnglish excuses them.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "addurldlg.h"
#include "appinfo.h"
#include "filedialog.h"
#include "fixtures.h"
#include "ftpmanager.h"
#include "imageadvanceddlg.h"
#include "imagelistmodel.h"
#include "imageview.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "progressdlg.h"
#include "propdlg.h"
#include "qlineeditex.h"
#include "qplaintexteditex.h"
#include "settingskeys.h"

namespace {

// The screen this run pretends to have, in points, and its scale: "1366x768@1" (the default) or
// "1600x1000@2", from TESRA_TEST_SCREEN.
struct TestScreen
{
    // Default size in points, kept when the size part does not parse as two positive integers.
    QSize size{1366, 768};
    // Device pixel ratio; stays 1 unless the part after '@' parses as a positive integer.
    int scale = 1;
};

// Size and scale are parsed independently, so a bad part keeps only its own default. Example:
// "1600x1000@2" gives 1600x1000 at scale 2, "abc@3" keeps 1366x768 with scale 3, and "1600x1000"
// alone keeps scale 1.
TestScreen testScreen()
{
    TestScreen setup;
    const QString text = QString::fromLocal8Bit(qgetenv("TESRA_TEST_SCREEN"));
    const QStringList parts = text.split(QLatin1Char('@'));
    // QStringList::value returns a default-constructed string for a missing part instead of
    // asserting, so a text without '@' or 'x' simply fails the checks below.
    const QStringList size = parts.value(0).split(QLatin1Char('x'));
    // toInt yields 0 when parsing fails, so any non-number or non-positive dimension rejects the
    // whole size. For example, "0x768" keeps the default.
    if (size.size() == 2 && size.at(0).toInt() > 0 && size.at(1).toInt() > 0)
        setup.size = QSize(size.at(0).toInt(), size.at(1).toInt());
    if (parts.value(1).toInt() > 0)
        setup.scale = parts.value(1).toInt();
    return setup;
}

// Translation files that dialogsInEveryLanguage_data pairs with each dialog and the test passes to
// setupLanguage. english.ts rows skip the untranslated comparison.
const char* const languages[] = {"english.ts", "german.ts", "french.ts", "spanish.ts", "russian.qm"};

// A widget's text without its mnemonic marker.
QString plain(QString text)
{
    // A doubled ampersand stands for a literal '&', so it is parked on a placeholder character
    // while the single mnemonic markers are removed, then restored. Example: "Save && &Quit"
    // becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Texts that are the same in a language as in English: names, paths and addresses, and words the
// language shares with English.
bool sameAsEnglish(const QString& text, const QString& language)
{
    // Words spelled the same as in English, keyed by translation file name. A language without an
    // entry gets an empty list from value(), so only the checks below apply to it.
    static const QHash<QString, QStringList> shared{
        {QStringLiteral("german.ts"), {QStringLiteral("Links"), QStringLiteral("Port")}},
        {QStringLiteral("french.ts"),
         {QStringLiteral("Description"), QStringLiteral("Transition"), QStringLiteral("Port")}}};
    // Any text containing a slash is taken as a path or address and is never reported.
    if (shared.value(language).contains(text) || text.contains(QLatin1Char('/')))
        return true;
    static const QStringList names{
        QStringLiteral("tesra"),       QStringLiteral("Flickr"), QStringLiteral("Picasa"),
        QStringLiteral("Photobucket"), QStringLiteral("FTP"),    QStringLiteral("SFTP"),
        QStringLiteral("URL"),         QStringLiteral("ID"),     QStringLiteral("OK"),
        QStringLiteral("_blank"),      QStringLiteral("_self"),  QStringLiteral("B"),
        QStringLiteral("I"),           QStringLiteral("U"),      QStringLiteral("...")};
    // Texts starting with the application name, such as titles built from it, count as names.
    if (names.contains(text) || text.startsWith(AppInfo::applicationName))
        return true;
    // Sizes, numbers and other texts without a word in them.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    // A text with no run of three or more ASCII letters, such as "100 x 75" or "2 MB", is never
    // reported as untranslated.
    return !word.match(text).hasMatch();
}

// What a widget shows as text and whether it has the room for it.
struct Shown
{
    // Class name and object name, plus a suffix for combo items and editor hints. It is the key
    // that matches a text to its English form.
    QString what;
    QString text;
    // Pixels the text needs, from font metrics or the widget's size hint, plus any icon spacing
    // and padding.
    int needed = 0;
    // Pixels the widget gives the text; needed greater than room is reported as clipped.
    int room = 0;
};

// Walks the top widget and its descendants and records one entry per text-bearing widget, or one
// per item for combo boxes. The qobject_cast chain is tried in order, so each widget matches at
// most one branch, and widgets of any other kind add nothing.
QList<Shown> shownTexts(QWidget* top)
{
    QList<Shown> shown;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    // findChildren does not include the top widget itself, so it is put first to have its own
    // texts checked.
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        // Widgets hidden relative to top, such as those on another stacked page, are left out; top
        // itself is always kept.
        if (!widget->isVisibleTo(top) && widget != top)
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        // Unnamed widgets of one class share this key, so when the English pass inserts them, the
        // last text stored under it wins.
        const QString name =
            QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Wrapped and rich-text labels are not drawn as one plain line, so a single-line
            // advance would not measure them.
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(label->text()))
                continue;
            // A hint drawn inside an editor is checked with its editor.
            if (!label->parentWidget())
                continue;
            const QString text = plain(label->text());
            // contentsRect excludes the label's frame and margins, so the room is what the text
            // can actually use.
            shown << Shown{name, text, metrics.horizontalAdvance(text), label->contentsRect().width()};
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            // The size hint of a check box or radio button covers both its indicator and its text,
            // and is compared with the current width.
            shown << Shown{name, plain(check->text()), check->sizeHint().width(), check->width()};
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            shown << Shown{name, plain(radio->text()), radio->sizeHint().width(), radio->width()};
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            if (push->text().isEmpty())
                continue;
            // Buttons ask for a minimum width beyond their text; the text itself must fit.
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            shown << Shown{name, plain(push->text()),
                           metrics.horizontalAdvance(plain(push->text())) + icon + 8,
                           push->contentsRect().width()};
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            // Icon-only or textless tool buttons show no text to measure.
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty())
                continue;
            shown << Shown{name, plain(tool->text()), tool->sizeHint().width(), tool->width()};
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (box->title().isEmpty())
                continue;
            // The title's advance plus 16 pixels must fit within the box's full width.
            shown << Shown{name, plain(box->title()), metrics.horizontalAdvance(plain(box->title())) + 16,
                           box->width()};
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Editable combo boxes show their text in a line edit, so their items are not
            // measured.
            if (combo->isEditable())
                continue;
            // The style's edit-field rectangle gives the room left beside the arrow and frame.
            // Every item is checked against that single width.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            const int room =
                combo->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                    .width();
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                // As with push buttons, an item's icon adds its width plus 4 pixels of spacing.
                const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
                shown << Shown{name + QStringLiteral(" item %1").arg(i), text,
                               metrics.horizontalAdvance(text) + icon, room};
            }
        } else if (auto* edit = qobject_cast<QPlainTextEditEx*>(widget)) {
            // defaultLabel may return null, so only a present hint is measured. The room is the
            // viewport width less the document margin on both sides.
            if (QLabel* hint = edit->defaultLabel())
                shown << Shown{name + QStringLiteral(" hint"), hint->text(), hint->sizeHint().width(),
                               edit->viewport()->width() - 2 * int(edit->document()->documentMargin())};
        } else if (auto* line = qobject_cast<QLineEditEx*>(widget)) {
            // The default text is measured with 4 pixels added, against the full widget width.
            if (!line->defaultText().isEmpty())
                shown << Shown{name + QStringLiteral(" hint"), line->defaultText(),
                               metrics.horizontalAdvance(line->defaultText()) + 4, line->width()};
        }
    }
    return shown;
}

} // namespace

// The window and its dialogs on a screen of a given size and scale (one test run per screen, see
// main below): a steady layout, thumbnails at the screen's pixel density, sizes that fit the
// screen, and every text translated and given the room it needs in every shipped language.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenAsConfigured();
    void steadyLayout();
    void thumbnailsAtPixelRatio();
    // QtTest calls each _data slot before its test, which then runs once per row.
    void geometryClamped_data();
    void geometryClamped();
    void dialogsInEveryLanguage_data();
    void dialogsInEveryLanguage();
    void messageBoxIconsSharp_data();
    void messageBoxIconsSharp();
    void fileDialogsStartInExistingFolders_data();
    void fileDialogsStartInExistingFolders();

private:
    // Returns null when the window is not exposed in time; callers catch that with
    // QVERIFY(window).
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }
    // Writes count 400x300 pictures into the temporary folder, named p00, p01 and so on, and
    // collects the paths writePicture returns. Repeated calls overwrite the same names.
    QStringList pictures(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << writePicture(folder.filePath(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'))),
                                  QSize(400, 300));
        return paths;
    }
    // Counts the items whose visual rectangle shares the first item's top edge, which is the
    // number of items in the first row. Example: 12 items in a four-column grid match rows 0 to 3,
    // giving 4; an empty model gives 0.
    static int columns(ImageView* view)
    {
        const QAbstractItemModel* model = view->model();
        int count = 0;
        const int top = view->visualRect(model->index(0, 0)).top();
        for (int row = 0; row < model->rowCount(); ++row)
            count += view->visualRect(model->index(row, 0)).top() == top;
        return count;
    }
    // Opens each dialog the row names and hands it to check; the dialog is closed afterwards.
    QWidget* openDialog(MainWindow* window, const QString& which, std::unique_ptr<QWidget>& owned);

    // Parsed the same way main parses it, so the tests compare against the screen that main
    // configured.
    TestScreen setup = testScreen();
    // Holds the pictures and paths the tests use; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir folder;
    // Window under test; cleanup resets it, so each test builds a new one.
    std::unique_ptr<MainWindow> window;
};

void TestScreens::initTestCase()
{
    // The picture files and the file dialog rows all depend on this folder.
    QVERIFY(folder.isValid());
}

void TestScreens::init()
{
    // Clearing stored settings keeps sizes and languages from leaking between tests.
    QSettings().clear();
}

void TestScreens::cleanup()
{
    // The changed flag is cleared before reset, so the window is destroyed with its gallery marked
    // unchanged.
    if (window)
        window->gallery()->setChanged(false);
    window.reset();
    // Cleared again once the window is gone, so settings written during the test do not reach the
    // next one.
    QSettings().clear();
}

void TestScreens::screenAsConfigured()
{
    // Confirms that main's screens.json and QT_SCALE_FACTOR took effect. Example: 1600x1000@2
    // writes 3200x2000 pixels and expects a geometry of 1600x1000 with ratio 2.
    QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->geometry().size(), setup.size);
    QCOMPARE(screen->devicePixelRatio(), qreal(setup.scale));
}

// Selecting a picture shows the description panel in the place it kept free: the window keeps its
// size and the grid its columns.
void TestScreens::steadyLayout()
{
    window = makeWindow();
    QVERIFY(window);
    // Size expected on first start, with settings cleared in init.
    QCOMPARE(window->size(), QSize(765, 515));
    window->addImages(pictures(12));
    // Thumbnails appear later, so QTRY polls until the last one exists before anything is
    // measured.
    QTRY_VERIFY(!window->gallery()->images()->item(11)->thumb().isNull());
    ImageView* view = window->imageView();
    auto* panel = window->findChild<QGroupBox*>(QStringLiteral("itemInfoPanel"));
    // Pending layout events are processed so the sizes taken next are final.
    QApplication::processEvents();
    const QSize windowSize = window->size();
    const QSize viewSize = view->size();
    const int before = columns(view);
    QVERIFY(before >= 2);
    QVERIFY(!panel->isVisible());

    // Cases are one row, none, another single row and two rows. The panel may show only for
    // exactly one selected row, while the window size, view size and column count stay as first
    // measured.
    for (const QList<int>& rows : {QList<int>{0}, QList<int>{}, QList<int>{3}, QList<int>{1, 2}}) {
        // Cleared first so each case's selection is exactly its rows.
        view->selectionModel()->clear();
        for (int row : rows)
            view->selectionModel()->select(window->gallery()->images()->index(row, 0),
                                           QItemSelectionModel::Select);
        QApplication::processEvents();
        QCOMPARE(panel->isVisible(), rows.size() == 1);
        QCOMPARE(window->size(), windowSize);
        QCOMPARE(view->size(), viewSize);
        QCOMPARE(columns(view), before);
    }
}

// Thumbnails carry the screen's pixel ratio: made at that many pixels per point, shown at their
// size in points.
void TestScreens::thumbnailsAtPixelRatio()
{
    window = makeWindow();
    QVERIFY(window);
    window->addImages(pictures(1));
    ImageListModel* model = window->gallery()->images();
    QTRY_VERIFY(!model->item(0)->thumb().isNull());
    const QImage thumb = model->item(0)->thumb();
    QCOMPARE(thumb.devicePixelRatio(), qreal(setup.scale));
    // The 400x300 picture gets a 100x75-point thumbnail, so at scale 2 the image holds 200x150
    // pixels.
    QCOMPARE(thumb.size(), QSize(100, 75) * setup.scale);
    QCOMPARE(thumb.deviceIndependentSize(), QSizeF(100, 75));
    // Turned, it keeps its ratio.
    window->imageView()->setCurrentIndex(model->index(0, 0));
    // Rotating the current picture clockwise must give a 75x100-point thumbnail that keeps the
    // same ratio.
    window->findChild<QAction*>(QStringLiteral("actRotateCW"))->trigger();
    QCOMPARE(model->item(0)->thumb().devicePixelRatio(), qreal(setup.scale));
    QCOMPARE(model->item(0)->thumb().deviceIndependentSize(), QSizeF(75, 100));
    const QPixmap small = window->findChild<QLabel*>(QStringLiteral("lblThumb"))->pixmap();
    QCOMPARE(small.devicePixelRatio(), qreal(setup.scale));
    // The preview is at most 48 points tall but holds more than 48 * (scale - 1) pixels, for
    // example over 48 at scale 2. This rules out a 1x pixmap merely tagged with a higher ratio.
    QVERIFY(small.deviceIndependentSize().height() <= 48);
    QVERIFY(small.height() > 48 * (setup.scale - 1));
}

void TestScreens::geometryClamped_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("fits");
    // Stored sizes that are larger than the screen, below the minimum or negative must be
    // adjusted. Only the "fits" row must open at exactly the stored size.
    QTest::newRow("saved on a larger screen") << QSize(1800, 1240) << false;
    QTest::newRow("wider only") << QSize(4000, 600) << false;
    QTest::newRow("fits") << QSize(900, 600) << true;
    QTest::newRow("below the minimum") << QSize(200, 100) << false;
    QTest::newRow("nonsense") << QSize(-5, 0) << false;
}

void TestScreens::geometryClamped()
{
    QFETCH(QSize, stored);
    QFETCH(bool, fits);
    {
        // Scoped so the QSettings object is destroyed, and its values written, before the window
        // reads them.
        QSettings settings;
        settings.setValue(SettingsKey::MainWindowWidth, stored.width());
        settings.setValue(SettingsKey::MainWindowHeight, stored.height());
    }
    window = makeWindow();
    QVERIFY(window);
    const QRect available = window->screen()->availableGeometry();
    // The frame, decorations included, must lie inside the available screen area; on failure the
    // message shows both sizes.
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY(window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight());
    // A sensible minimum: the tool bar, a column of cards and the panel.
    QVERIFY(window->minimumWidth() >= 500 && window->minimumHeight() >= 350);
    // Any other stored size only needs to meet the checks above.
    if (fits)
        QCOMPARE(window->size(), stored);
}

void TestScreens::dialogsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialog");
    // Ten dialogs for each of five languages gives 50 rows, tagged like "german.ts, advanced".
    for (const char* language : languages)
        for (const char* dialog :
             {"main window", "properties: general", "properties: images", "properties: description",
              "properties: publish", "advanced", "ftp locations", "add from url", "progress", "question"})
            QTest::addRow("%s, %s", language, dialog)
                << QString::fromLatin1(language) << QString::fromLatin1(dialog);
}

// The main window and the properties dialog belong to the window and leave owned empty. The other
// dialogs are created here, parented to the window, and handed to owned, which deletes them when
// it goes out of scope. Any name not matched above gets a Yes/No/Cancel question box.
QWidget* TestScreens::openDialog(MainWindow* window, const QString& which, std::unique_ptr<QWidget>& owned)
{
    if (which == QLatin1String("main window")) {
        // The panel shows its texts only with a picture selected.
        window->imageView()->setCurrentIndex(window->gallery()->images()->index(0, 0));
        return window;
    }
    if (which.startsWith(QLatin1String("properties"))) {
        window->findChild<QAction*>(QStringLiteral("actProp"))->trigger();
        PropDlg* dlg = window->propertiesDialog();
        // Chooses the page action from the name's ending; any properties name not matched opens
        // the publish page.
        const char* page = which.endsWith(QLatin1String("general"))       ? "actGeneral"
                           : which.endsWith(QLatin1String("images"))      ? "actImages"
                           : which.endsWith(QLatin1String("description")) ? "actDescription"
                                                                          : "actPublish";
        dlg->findChild<QAction*>(QLatin1String(page))->trigger();
        // The per-page controls are enabled as a gallery would have them.
        if (auto* enable = dlg->findChild<QCheckBox*>(QStringLiteral("cbDescEnabled")))
            enable->setChecked(true);
        return dlg;
    }
    QWidget* dialog = nullptr;
    if (which == QLatin1String("advanced"))
        dialog = new ImageAdvancedDlg(window);
    else if (which == QLatin1String("ftp locations"))
        dialog = new FtpManager(window);
    else if (which == QLatin1String("add from url"))
        dialog = new AddUrlDlg(window);
    else if (which == QLatin1String("progress"))
        dialog = new ProgressDlg(window);
    else
        dialog = new QMessageBox(QMessageBox::Question, QString(), QStringLiteral("?"),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window);
    // owned deletes the dialog when the caller's scope ends, instead of the window's parent chain
    // keeping it until the window is destroyed.
    owned.reset(dialog);
    dialog->show();
    return dialog;
}

// Every dialog fits the screen and, in every language, shows every text whole and translated.
void TestScreens::dialogsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, dialog);
    window = makeWindow();
    QVERIFY(window);
    window->addImages(pictures(1));

    // The texts in English first, to tell a text left untranslated.
    QHash<QString, QString> english;
    // English rows need no reference. Other languages first open the dialog in the window's
    // starting language and record each text by its key.
    if (language != QLatin1String("english.ts")) {
        std::unique_ptr<QWidget> owned;
        QWidget* shown = openDialog(window.get(), dialog, owned);
        QApplication::processEvents();
        for (const Shown& s : shownTexts(shown))
            english.insert(s.what, s.text);
        // Dialogs owned here are deleted at the end of this block. The properties dialog is kept
        // by the window, so it is hidden, and the second openDialog shows it again after the
        // switch.
        if (!owned && shown != window.get())
            shown->hide();
    }
    window->setupLanguage(language);
    QCOMPARE(window->language(), language);

    std::unique_ptr<QWidget> owned;
    QWidget* shown = openDialog(window.get(), dialog, owned);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // A short wait lets the dialog finish its layout before any widths are read.
    QTest::qWait(200);

    const QRect available = shown->screen()->availableGeometry();
    QVERIFY2(available.contains(shown->frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                        .arg(shown->frameGeometry().width())
                                                                        .arg(shown->frameGeometry().height())
                                                                        .arg(available.width())
                                                                        .arg(available.height())));

    QStringList faults;
    for (const Shown& s : shownTexts(shown)) {
        // Example: a label needing 120 pixels in a 100-pixel contents rect is reported as "needs
        // 120, has 100".
        if (s.needed > s.room)
            faults << QStringLiteral("clipped: %1 \"%2\" needs %3, has %4")
                          .arg(s.what, s.text)
                          .arg(s.needed)
                          .arg(s.room);
        // Only keys also found in the English pass are compared, so widgets present in one
        // language only are never reported as untranslated.
        if (english.contains(s.what) && english.value(s.what) == s.text && !sameAsEnglish(s.text, language))
            faults << QStringLiteral("untranslated: %1 \"%2\"").arg(s.what, s.text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // German at the current scale is saved as a screenshot for the main window and the general
    // properties page, for example mainwindow-de-scale2.png under TESRA_ARTIFACTS.
    if (language == QLatin1String("german.ts") &&
        (dialog == QLatin1String("main window") || dialog == QLatin1String("properties: general"))) {
        QVERIFY(QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS)));
        const QString name = QStringLiteral(TESRA_ARTIFACTS "/%1-de-scale%2.png")
                                 .arg(dialog == QLatin1String("main window") ? QStringLiteral("mainwindow")
                                                                             : QStringLiteral("properties"))
                                 .arg(setup.scale);
        QVERIFY(shown->grab().save(name));
    }
    if (!owned && shown != window.get())
        shown->hide();
}

void TestScreens::messageBoxIconsSharp_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("question") << "question";
    QTest::newRow("information") << "information";
    QTest::newRow("about") << "about";
}

// A box's icon is made at the screen's pixel ratio, not blown up from a smaller picture.
void TestScreens::messageBoxIconsSharp()
{
    QFETCH(QString, box);
    window = makeWindow();
    QVERIFY(window);
    QPixmap icon;
    // The calls below block in a modal loop until the box closes. This zero-time timer fires
    // inside that loop, takes the active box's icon and a screenshot, and rejects the box so the
    // call returns. icon is captured by reference and checked afterwards.
    QTimer::singleShot(0, this, [&icon] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            icon = shown->iconPixmap();
            QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS));
            shown->grab().save(
                QStringLiteral(TESRA_ARTIFACTS "/messagebox-%1.png").arg(QTest::currentDataTag()));
            shown->reject();
        }
    });
    if (box == QLatin1String("about"))
        window->findChild<QAction*>(QStringLiteral("actAbout"))->trigger();
    else if (box == QLatin1String("question"))
        MessageBox::question(window.get(), QString(), QStringLiteral("?"),
                             QMessageBox::Yes | QMessageBox::No);
    else
        MessageBox::information(window.get(), QString(), QStringLiteral("!"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.devicePixelRatio(), qreal(setup.scale));
    // As many pixels as it covers on the screen.
    QCOMPARE(icon.size(), (icon.deviceIndependentSize() * setup.scale).toSize());
}

void TestScreens::fileDialogsStartInExistingFolders_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("mayNameFile");
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    const QString base = folder.path();
    // A missing folder falls back to its nearest existing ancestor: home for home's missing
    // children, and the temporary folder for a/b/c. A file name is kept only when mayNameFile is
    // set and its folder exists, and an empty path stays empty.
    QTest::newRow("missing Pictures") << home + QStringLiteral("/NoSuchPictures") << false << home;
    QTest::newRow("missing Documents for saving")
        << home + QStringLiteral("/NoSuchDocuments") << true << home;
    QTest::newRow("missing deeper") << base + QStringLiteral("/a/b/c") << false << base;
    QTest::newRow("existing folder") << base << false << base;
    QTest::newRow("project to save as")
        << base + QStringLiteral("/Trip.qvg") << true << base + QStringLiteral("/Trip.qvg");
    QTest::newRow("project in a missing folder") << base + QStringLiteral("/gone/Trip.qvg") << true << base;
    QTest::newRow("nothing") << QString() << false << QString();
}

void TestScreens::fileDialogsStartInExistingFolders()
{
    QFETCH(QString, given);
    QFETCH(bool, mayNameFile);
    QFETCH(QString, expected);
    QCOMPARE(FileDialog::startPath(given, mayNameFile), expected);
}

// The screen is set up before the application starts: the offscreen platform reads it from a file.
int main(int argc, char** argv)
{
    const TestScreen setup = testScreen();
    // config lives until main returns, after the tests run, so the file exists whenever the
    // platform reads it.
    QTemporaryDir config;
    // The screen is declared in device pixels at dpr 1, and QT_SCALE_FACTOR then divides it into
    // points. Example: 1366x768@1 writes 1366x768, and 1600x1000@2 writes 3200x2000, which Qt
    // reports as 1600x1000 at ratio 2.
    QJsonObject screen{{QStringLiteral("name"), QStringLiteral("test")},
                       {QStringLiteral("x"), 0},
                       {QStringLiteral("y"), 0},
                       {QStringLiteral("width"), setup.size.width() * setup.scale},
                       {QStringLiteral("height"), setup.size.height() * setup.scale},
                       {QStringLiteral("logicalDpi"), 96},
                       {QStringLiteral("logicalBaseDpi"), 96},
                       {QStringLiteral("dpr"), 1}};
    QFile file(config.filePath(QStringLiteral("screens.json")));
    // Without a writable file no screen can be set up, so main exits with 1 before Qt starts.
    if (!config.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson());
    file.close();
    // Both variables must be set before QApplication is constructed, since that is when the
    // platform plugin and the scale factor are read.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(setup.scale));
    QApplication app(argc, argv);
    setApplicationIdentity();
    // TestScreens parses TESRA_TEST_SCREEN again when constructed, so its setup matches the one
    // here.
    TestScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
