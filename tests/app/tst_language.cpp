/*
 * Checks how the main window builds its language menu from the files in the resources folder and
 * swaps translations at run time, between .ts files read when chosen and compiled .qm files.
 * initTestCase fills a temporary copy of the shipped language folder and points the
 * TESRA_RESOURCES variable at it; each test then builds its own MainWindow, and init and cleanup
 * clear QSettings so that a stored language cannot leak between tests. Helpers find a menu entry
 * by the file name in its data, read the properties action's text as the mark of the active
 * language, and count the translators the application holds.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "fixtures.h"
#include "imageview.h"
#include "mainwindow.h"
#include "qimagelistitemdelegate.h"
#include "settingskeys.h"
#include "translator.h"

// The language menu and switching between languages read at run time and compiled ones. The
// resources folder is a copy with the shipped languages, so that a test can add broken files.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuFromFolder();
    void startsInStoredLanguage();
    void switching_data();
    void switching();
    void sameLanguageAgain();
    void brokenFilesChangeNothing_data();
    void brokenFilesChangeNothing();
    void effectFieldKeepsDirection_data();
    void effectFieldKeepsDirection();
    void menuMnemonics_data();
    void menuMnemonics();

private:
    // Looks the language up by the file name each menu action carries in its data; the result is
    // nullptr when no entry carries that name.
    QAction* languageAction(const QString& file) const
    {
        for (QAction* action : window->findChild<QMenu*>(QStringLiteral("menuLanguage"))->actions())
            if (action->data().toString() == file)
                return action;
        return nullptr;
    }
    // The text without its mnemonic marker, which each language places on a letter of its own.
    QString windowText() const
    {
        return window->findChild<QAction*>(QStringLiteral("actProp"))->text().remove(QLatin1Char('&'));
    }
    // How many of the window's two translators the application holds; each is asked once.
    int installedTranslators() const
    {
        // removeTranslator succeeds only for a translator that is installed, so a true result both
        // counts it and calls for the reinstall right after, putting it back. The static_cast
        // gives the braced list a single element type.
        int installed = 0;
        for (QTranslator* t :
             {static_cast<QTranslator*>(window->runtimeTranslator()), window->compiledTranslator()})
            if (t && QCoreApplication::removeTranslator(t)) {
                ++installed;
                QCoreApplication::installTranslator(t);
            }
        return installed;
    }

    QTemporaryDir resources;
    std::unique_ptr<MainWindow> window;
};

void TestLanguage::initTestCase()
{
    QVERIFY(resources.isValid());
    // The menu is built from this folder, so it must exist before any window is made.
    QVERIFY(QDir().mkpath(resources.filePath(QStringLiteral("language"))));
    const QDir shipped(QStringLiteral(TESRA_SOURCE_BUNDLE "/language"));
    // Four languages are read as text and Russian only in compiled form, so both loading paths are
    // covered.
    for (const QString& name :
         {QStringLiteral("english.ts"), QStringLiteral("german.ts"), QStringLiteral("french.ts"),
          QStringLiteral("spanish.ts"), QStringLiteral("russian.qm")})
        QVERIFY2(QFile::copy(shipped.filePath(name), resources.filePath(QStringLiteral("language/") + name)),
                 qPrintable(name));
    // Not a language: other suffixes and folders are left out of the menu.
    QFile other(resources.filePath(QStringLiteral("language/readme.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // A folder named like a language file must be skipped just like the text file above.
    QVERIFY(QDir().mkpath(resources.filePath(QStringLiteral("language/old.ts"))));
    // The variable is set once for the whole run; every window created afterwards is expected to
    // read its languages from this copy.
    qputenv("TESRA_RESOURCES", resources.path().toLocal8Bit());
}

void TestLanguage::init()
{
    // Every test starts without a stored language, as on a first start.
    QSettings().clear();
}

void TestLanguage::cleanup()
{
    // The window is destroyed before clearing because destroying it writes the language to the
    // settings, as startsInStoredLanguage shows.
    window.reset();
    QSettings().clear();
}

void TestLanguage::menuFromFolder()
{
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    const QList<QAction*> actions = window->findChild<QMenu*>(QStringLiteral("menuLanguage"))->actions();
    QStringList texts;
    for (QAction* action : actions) {
        texts << action->text();
        QVERIFY(action->isCheckable());
    }
    // The order follows the file names sorted alphabetically (english, french, german, russian,
    // spanish) whatever their suffix, while each entry is named in its own language.
    QCOMPARE(texts,
             (QStringList{QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
                          QStringLiteral("Русский"), QStringLiteral("Español")}));
    // An exclusive group keeps exactly one language checked.
    QVERIFY(window->languageActions()->isExclusive());
    // First start: English, read at run time.
    QCOMPARE(window->language(), QStringLiteral("english.ts"));
    QVERIFY(languageAction(QStringLiteral("english.ts"))->isChecked());
    // With English active only one of the window's two translators is installed.
    QCOMPARE(installedTranslators(), 1);
}

void TestLanguage::startsInStoredLanguage()
{
    QSettings().setValue(SettingsKey::Language, QStringLiteral("german.ts"));
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    // The stored German applies from construction on, before the window is shown.
    QCOMPARE(windowText(), QStringLiteral("Eigenschaften"));
    QVERIFY(languageAction(QStringLiteral("german.ts"))->isChecked());
    // The title is translated too, including the name of an unsaved gallery.
    QCOMPARE(window->windowTitle(), QStringLiteral("tesra 1.8 - Neue Galerie[*]"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS)));
    // The screenshot is kept among the build's artifacts for a look at the translated layout; it
    // is not compared with anything.
    QVERIFY(window->grab().save(QStringLiteral(TESRA_ARTIFACTS "/mainwindow-de.png")));
    window.reset();
    // Destroying the window writes the active language back, so it is there at the next start.
    QCOMPARE(QSettings().value(SettingsKey::Language).toString(), QStringLiteral("german.ts"));
}

void TestLanguage::switching_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("texts");
    // Each row switches in order, so the first row goes from text to compiled and back to text,
    // and the second ends on English, the language of the source strings.
    QTest::newRow("read to compiled and back")
        << QStringList{QStringLiteral("german.ts"), QStringLiteral("russian.qm"), QStringLiteral("french.ts")}
        << QStringList{QStringLiteral("Eigenschaften"), QStringLiteral("Свойства"),
                       QStringLiteral("Propriétés")};
    QTest::newRow("back to English") << QStringList{QStringLiteral("spanish.ts"),
                                                    QStringLiteral("english.ts")}
                                     << QStringList{QStringLiteral("Propiedades"),
                                                    QStringLiteral("Properties")};
}

void TestLanguage::switching()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, texts);
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    for (int i = 0; i < files.size(); ++i) {
        // Every step must leave just one translator installed, whichever kind the previous
        // language used.
        languageAction(files.at(i))->trigger();
        QCOMPARE(window->language(), files.at(i));
        QCOMPARE(windowText(), texts.at(i));
        QVERIFY(languageAction(files.at(i))->isChecked());
        QCOMPARE(installedTranslators(), 1);
    }
}

void TestLanguage::sameLanguageAgain()
{
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    languageAction(QStringLiteral("german.ts"))->trigger();
    // Triggering the checked entry again must neither uncheck it in the exclusive group nor
    // install a second translator.
    languageAction(QStringLiteral("german.ts"))->trigger();
    QVERIFY(languageAction(QStringLiteral("german.ts"))->isChecked());
    QCOMPARE(windowText(), QStringLiteral("Eigenschaften"));
    QCOMPARE(installedTranslators(), 1);
}

void TestLanguage::brokenFilesChangeNothing_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("activeText");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // The malformed file stops inside an open message element, so the parser fails after reading
    // part of it.
    const QByteArray malformed("<TS><context><name>MainWindow</name><message><source>Properties</source>"
                               "<translation>Half read</translation></message><message>");
    // Each bad file is tried once with a compiled and once with a text language active, since the
    // window has to keep either kind.
    for (const auto& [active, text] :
         {std::pair{"russian.qm", "Свойства"}, std::pair{"german.ts", "Eigenschaften"}}) {
        const QString a = QLatin1String(active);
        const QString t = QString::fromUtf8(text);
        // Empty content means no file is written, so these names point at nothing.
        QTest::addRow("%s, missing .ts", active) << a << t << "missing.ts" << QByteArray();
        QTest::addRow("%s, missing .qm", active) << a << t << "missing.qm" << QByteArray();
        QTest::addRow("%s, malformed", active) << a << t << "broken.ts" << malformed;
        QTest::addRow("%s, not compiled", active) << a << t << "broken.qm" << QByteArray("not a translation");
    }
}

void TestLanguage::brokenFilesChangeNothing()
{
    QFETCH(QString, active);
    QFETCH(QString, activeText);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    const QString path = resources.filePath(QStringLiteral("language/") + file);
    // Only rows with content create a file; the missing rows rely on the path not existing.
    if (!content.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    // The active language is chosen through the menu first, so there is a working translation to
    // keep.
    languageAction(active)->trigger();
    // ignoreMessage hides the parser's report of line and column, and also fails the test if no
    // such message comes.
    if (file == QLatin1String("broken.ts"))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("line \\d+ column \\d+")));
    window->setupLanguage(file);
    QCOMPARE(window->language(), active);
    QCOMPARE(windowText(), activeText);
    // Processing events lets any deferred retranslation run; the text must still be the active
    // language's afterwards.
    QCoreApplication::processEvents();
    QCOMPARE(windowText(), activeText);
    QVERIFY(languageAction(active)->isChecked());
    QCOMPARE(installedTranslators(), 1);
    // The bad file is removed so the next row starts with only the copied languages; for the
    // missing rows the call finds nothing to delete.
    QFile::remove(path);
}

void TestLanguage::effectFieldKeepsDirection_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"english.ts", "german.ts", "french.ts", "spanish.ts", "russian.qm"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// The per-picture effect shows the stored direction in every language, and neither passing through
// the field nor closing its list unchosen changes what is stored.
void TestLanguage::effectFieldKeepsDirection()
{
    QFETCH(QString, file);
    struct Name
    {
        const char* value;
        const char* text;
    };
    // Each stored value is listed with the English source text it is shown as; shown() translates
    // these in the MainWindow context, so the expected text follows whichever language is active.
    const Name names[] = {
        {"down", "Down"}, {"left", "Left"}, {"random", "Random"}, {"right", "Right"}, {"up", "Up"}};
    auto shown = [&](const QString& direction) {
        for (const Name& name : names) {
            if (direction == QLatin1String(name.value)) {
                QString text = QCoreApplication::translate("MainWindow", name.text);
                // "left" is the gallery's direction below.
                if (direction == QLatin1String("left"))
                    text += QStringLiteral(" (") + QCoreApplication::translate("MainWindow", "default") +
                            QLatin1Char(')');
                return text;
            }
        }
        return QString();
    };

    QTemporaryDir pictures;
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    // With the gallery's direction set to left, left is the entry marked as the default and an
    // empty item effect falls back to it.
    window->gallery()->scriptSettings()->setProperty(QStringLiteral("RDirection"), QStringLiteral("left"));
    // The first picture keeps no effect of its own; the others cover every direction once.
    const QStringList stored{QString(),
                             QStringLiteral("down"),
                             QStringLiteral("left"),
                             QStringLiteral("random"),
                             QStringLiteral("right"),
                             QStringLiteral("up")};
    QStringList paths;
    // Each written path is collected so all six pictures go in with a single addImages call, in
    // the same order as stored.
    for (int i = 0; i < stored.size(); ++i)
        paths << writePicture(pictures.filePath(QStringLiteral("p%1.png").arg(i)));
    window->addImages(paths);
    ImageListModel* model = window->gallery()->images();
    for (int i = 0; i < stored.size(); ++i)
        model->item(i)->setEffect(stored.at(i));
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The language is switched after the effects are stored, so the field must present existing
    // items in the new language.
    window->setupLanguage(file);
    // The flag is cleared so that hasChanges at the end reflects only the walk through the field.
    window->gallery()->setChanged(false);

    auto* effects = window->findChild<QComboBox*>(QStringLiteral("cbEffects"));
    ImageView* view = window->imageView();
    for (int i = 0; i < stored.size(); ++i) {
        // An empty stored effect is expected to show as the gallery's own direction.
        const QString direction = stored.at(i).isEmpty() ? QStringLiteral("left") : stored.at(i);
        view->setCurrentIndex(model->index(i, 0));
        QCOMPARE(effects->currentText(), shown(direction));
        QCOMPARE(effects->currentData(QImageListItemDelegate::EffectDirectionRole).toString(), direction);

        // Focus goes in, out and in again, then the popup opens and is dismissed with Escape; none
        // of these may write a value to the item.
        effects->setFocus();
        view->setFocus();
        effects->setFocus();
        effects->showPopup();
        QTRY_VERIFY(effects->view()->isVisible());
        QTest::keyClick(effects->view(), Qt::Key_Escape);
        QTRY_VERIFY(!effects->view()->isVisible());
        view->setFocus();
        // The item still holds exactly what was stored, including an empty effect.
        QCOMPARE(model->item(i)->effect(), stored.at(i));
    }
    QVERIFY(!window->gallery()->hasChanges());

    // Choosing stores the direction; choosing the gallery's own stores no effect of the item's own.
    view->setCurrentIndex(model->index(1, 0));
    effects->setFocus();
    // From Down one step lands on the gallery's own left, which clears the item's effect instead
    // of storing left; the next step lands on random.
    QTest::keyClick(effects, Qt::Key_Down);
    QCOMPARE(model->item(1)->effect(), QString());
    QTest::keyClick(effects, Qt::Key_Down);
    QCOMPARE(model->item(1)->effect(), QStringLiteral("random"));
    // Clearing the flag leaves no pending change when cleanup destroys the window.
    window->gallery()->setChanged(false);
}

void TestLanguage::menuMnemonics_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"english.ts", "german.ts", "french.ts", "spanish.ts", "russian.qm"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// Every menu and every entry of a menu can be reached with Alt and a letter, and no two in one menu
// share their letter, in every language.
void TestLanguage::menuMnemonics()
{
    QFETCH(QString, file);
    window = std::make_unique<MainWindow>(QStringList{QStringLiteral("tesra")});
    window->setupLanguage(file);
    QCOMPARE(window->language(), file);
    // Takes the character after the first ampersand, lower-cased so that Alt+E and Alt+e count as
    // one letter; a text with no ampersand, or one at its very end, gives a null QChar.
    const auto mnemonicOf = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    QStringList problems;
    // Problems are collected rather than asserted one by one, so a single run lists every clash in
    // every menu.
    const auto check = [&](const QString& menu, const QList<QAction*>& actions) {
        QHash<QChar, QString> taken;
        for (QAction* action : actions) {
            // Recent files carry their number; language names are the same in every language.
            if (action->isSeparator() || action->objectName().startsWith(QLatin1String("actRecentFile")) ||
                window->languageActions()->actions().contains(action))
                continue;
            // A marker on a character that is neither a letter nor a digit counts as missing.
            const QChar letter = mnemonicOf(action->text());
            if (letter.isNull() || !letter.isLetterOrNumber())
                problems << menu + QLatin1String(": no mnemonic in ") + action->text();
            else if (taken.contains(letter))
                problems << menu + QLatin1String(": ") + action->text() + QLatin1String(" and ") +
                                taken.value(letter);
            else
                taken.insert(letter, action->text());
        }
    };
    QMenuBar* bar = window->menuBar();
    // The menu bar's own titles form one group, then each menu's entries, then the entries of
    // submenus one level down.
    check(QStringLiteral("menu bar"), bar->actions());
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        check(top->text(), menu->actions());
        // The language and recent-file submenus are skipped; their entries are the ones the check
        // leaves out anyway.
        for (QAction* inner : menu->actions())
            if (inner->menu() && inner->menu()->objectName() != QLatin1String("menuLanguage") &&
                inner->menu()->objectName() != QLatin1String("menuRecent"))
                check(inner->text(), inner->menu()->actions());
    }
    // Joining the list makes the failure message name every clash at once.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The undo entries are named by the language too, with their mnemonic.
    QVERIFY(!mnemonicOf(window->findChild<QAction*>(QStringLiteral("actUndo"))->text()).isNull());
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
