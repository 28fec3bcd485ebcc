/*
 * Qt Test suite for the advanced image settings dialog. Before every test, init makes a fresh
 * Gallery reset to its defaults and a dialog bound to it. A test seeds the gallery's settings or
 * its player settings, then shows the dialog so it loads them into sliders, value labels and the
 * transition list. It then checks either the widgets or what Ok, Cancel, accept or reject leave in
 * the gallery. Widgets are found by object name, and the tests rely on each show re-reading the
 * settings and on Ok writing values back and hiding the dialog.
 */
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "easing.h"
#include "gallery.h"
#include "imageadvanceddlg.h"

class TestImageAdvancedDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transitionList();
    void loadsEveryWidget();
    void timeSliders_data();
    void timeSliders();
    void zDistanceEnds_data();
    void zDistanceEnds();
    void unknownTweenTypeStoresLinear();
    void okWritesBack();
    void cancelDiscards();
    void reloadsWhenShownAgain();

private:
    // Ok and Cancel come from the button box named "buttonBox"; findChild returns null when no
    // such child exists, so a renamed box crashes here rather than failing a check.
    QPushButton* button(QDialogButtonBox::StandardButton which) const
    {
        return dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
    }
    // Lookups go by object name only, so these names must match the dialog's form exactly.
    QSlider* slider(const char* name) const { return dlg->findChild<QSlider*>(QLatin1String(name)); }
    QLabel* label(const char* name) const { return dlg->findChild<QLabel*>(QLatin1String(name)); }
    QListWidget* transitions() const { return dlg->findChild<QListWidget*>(QStringLiteral("lwTransitions")); }

    Gallery* gallery = nullptr;
    ImageAdvancedDlg* dlg = nullptr;
};

// init runs before each test function and each data row, so every case starts from the gallery's
// reset defaults with the dialog already attached to that gallery.
void TestImageAdvancedDlg::init()
{
    gallery = new Gallery;
    gallery->reset();
    dlg = new ImageAdvancedDlg;
    dlg->setGallery(gallery);
}

void TestImageAdvancedDlg::cleanup()
{
    // The dialog goes first because it refers to the gallery.
    delete dlg;
    delete gallery;
}

void TestImageAdvancedDlg::transitionList()
{
    // The resource must use CRLF endings with no final newline: 41 names give 40 "\r\n"
    // separators, so splitting on '\n' yields 41 parts and only the last lacks '\r'.
    QFile file(QStringLiteral(":/transitions.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.endsWith('\n'));
    const QList<QByteArray> lines = text.split('\n');
    QCOMPARE(lines.size(), 41);
    for (int i = 0; i < lines.size() - 1; ++i)
        QVERIFY2(lines.at(i).endsWith('\r'), lines.at(i).constData());

    // The name order matters because list row i must show names[i]: linear first, then the Quad
    // family as In, Out, InOut, OutIn, with easeOutInBounce last.
    const QStringList names = Easing::names();
    QCOMPARE(names.size(), 41);
    QCOMPARE(names.first(), QStringLiteral("linear"));
    QCOMPARE(names.mid(1, 4),
             (QStringList{QStringLiteral("easeInQuad"), QStringLiteral("easeOutQuad"),
                          QStringLiteral("easeInOutQuad"), QStringLiteral("easeOutInQuad")}));
    QCOMPARE(names.last(), QStringLiteral("easeOutInBounce"));

    QListWidget* list = transitions();
    QCOMPARE(list->count(), 41);
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(list->item(i)->text(), names.at(i));
        // Each row needs a non-null icon and a ":/transitions/<name>.png" resource of the same
        // name.
        QVERIFY2(!list->item(i)->icon().isNull(), qPrintable(names.at(i)));
        QVERIFY(QFile::exists(QStringLiteral(":/transitions/%1.png").arg(names.at(i))));
    }
    QVERIFY(list->maximumHeight() <= 128);
}

void TestImageAdvancedDlg::loadsEveryWidget()
{
    // ImageQuality lives in the gallery's settings, the rest in scriptSettings; all are stored as
    // text to check that loading converts strings to numbers and names.
    gallery->settings()->setProperty(QStringLiteral("ImageQuality"), QStringLiteral("75"));
    Properties& player = *gallery->scriptSettings();
    player.setProperty(QStringLiteral("TweenType"), QStringLiteral("easeOutBounce"));
    player.setProperty(QStringLiteral("ZDistance"), QStringLiteral("-120"));
    player.setProperty(QStringLiteral("Expand"), QStringLiteral("35"));
    dlg->show();

    // Each slider has a label that mirrors its value as plain text, e.g. 75 shows "75" in
    // label_14.
    QCOMPARE(slider("trImageQ")->value(), 75);
    QCOMPARE(label("label_14")->text(), QStringLiteral("75"));
    QCOMPARE(transitions()->currentItem()->text(), QStringLiteral("easeOutBounce"));
    QCOMPARE(slider("slZDistance")->value(), -120);
    QCOMPARE(label("label_23")->text(), QStringLiteral("-120"));
    QCOMPARE(slider("slExpand")->value(), 35);
    QCOMPARE(label("label_25")->text(), QStringLiteral("35"));
    // Defaults: 1.2 s and 0.1 s.
    QCOMPARE(label("lblTweenTime")->text(), QStringLiteral("1.2s"));
    QCOMPARE(label("lblTweenDelay")->text(), QStringLiteral("0.1s"));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Images - Advanced settings"));
    // The directory named by the build-defined TESRA_ARTIFACTS macro is created if needed, and a
    // grab of the shown dialog is saved there.
    QVERIFY(QDir().mkpath(QStringLiteral(TESRA_ARTIFACTS)));
    QVERIFY(dlg->grab().save(QStringLiteral(TESRA_ARTIFACTS "/imageadvanceddlg.png")));
}

void TestImageAdvancedDlg::timeSliders_data()
{
    // Time sliders count tenths of a second: 1.2 loads as 12 and shows "1.2s". A stored 2.3 times
    // ten is slightly under 23 in floating point, so it lands on 22 and writes 2.2. Values outside
    // 0..10 s clamp to 0 or 100, shown as "0s" or "10s". An invalid stored value means the key is
    // removed.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("written");

    QTest::newRow("time 1.2") << "TweenTime" << QVariant(1.2) << 12 << "1.2s" << 1.2;
    QTest::newRow("time as loaded text")
        << "TweenTime" << QVariant(QStringLiteral("0.5")) << 5 << "0.5s" << 0.5;
    QTest::newRow("delay 2.3 truncates") << "TweenDelay" << QVariant(2.3) << 22 << "2.2s" << 2.2;
    QTest::newRow("time above the range") << "TweenTime" << QVariant(14.0) << 100 << "10s" << 10.0;
    QTest::newRow("delay below the range") << "TweenDelay" << QVariant(-3.0) << 0 << "0s" << 0.0;
    QTest::newRow("delay missing") << "TweenDelay" << QVariant() << 0 << "0s" << 0.0;
}

void TestImageAdvancedDlg::timeSliders()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(double, written);

    Properties& player = *gallery->scriptSettings();
    if (stored.isValid())
        player.setProperty(key, stored);
    else
        player.remove(key);
    dlg->show();

    // The key picks which slider and label pair the row checks.
    const bool time = key == QLatin1String("TweenTime");
    QCOMPARE(slider(time ? "slTweenTime" : "slTweenDelay")->value(), position);
    QCOMPARE(this->label(time ? "lblTweenTime" : "lblTweenDelay")->text(), label);
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(player.value(key).toDouble(), written);
}

void TestImageAdvancedDlg::zDistanceEnds_data()
{
    QTest::addColumn<int>("distance");
    // -800 and 800 must be exactly the ZDistance slider's minimum and maximum, as the test below
    // checks.
    QTest::newRow("far") << -800;
    QTest::newRow("near") << 800;
}

void TestImageAdvancedDlg::zDistanceEnds()
{
    QFETCH(int, distance);
    gallery->scriptSettings()->setProperty(QStringLiteral("ZDistance"), distance);
    dlg->show();
    QSlider* z = slider("slZDistance");
    QCOMPARE(z->value(), distance);
    QCOMPARE(z->value(), distance < 0 ? z->minimum() : z->maximum());
    QCOMPARE(label("label_23")->text(), QString::number(distance));
}

void TestImageAdvancedDlg::unknownTweenTypeStoresLinear()
{
    // A TweenType missing from the list selects row 0, and Ok then stores "linear" in its place.
    gallery->scriptSettings()->setProperty(QStringLiteral("TweenType"), QStringLiteral("easeSideways"));
    dlg->show();
    QCOMPARE(transitions()->currentRow(), 0);
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("TweenType")).toString(),
             QStringLiteral("linear"));
}

void TestImageAdvancedDlg::okWritesBack()
{
    dlg->show();
    // Clearing the changed flag after show ensures only Ok's write-back can set it again.
    gallery->setChanged(false);
    slider("trImageQ")->setValue(60);
    slider("slTweenTime")->setValue(25);
    slider("slTweenDelay")->setValue(100);
    slider("slZDistance")->setValue(-400);
    slider("slExpand")->setValue(0);
    transitions()->setCurrentItem(
        transitions()->findItems(QStringLiteral("easeInCirc"), Qt::MatchExactly).first());
    // Labels follow programmatic setValue too: 25 tenths reads "2.5s", and 100 reads "10s" with no
    // decimal.
    QCOMPARE(label("lblTweenTime")->text(), QStringLiteral("2.5s"));
    QCOMPARE(label("lblTweenDelay")->text(), QStringLiteral("10s"));
    QTest::mouseClick(button(QDialogButtonBox::Ok), Qt::LeftButton);

    QVERIFY(gallery->hasChanges());
    QCOMPARE(gallery->settings()->value(QStringLiteral("ImageQuality")).toInt(), 60);
    const Properties& player = *gallery->scriptSettings();
    QCOMPARE(player.value(QStringLiteral("TweenTime")).toDouble(), 2.5);
    QCOMPARE(player.value(QStringLiteral("TweenDelay")).toDouble(), 10.0);
    QCOMPARE(player.value(QStringLiteral("ZDistance")).toInt(), -400);
    QCOMPARE(player.value(QStringLiteral("Expand")).toInt(), 0);
    QCOMPARE(player.value(QStringLiteral("TweenType")).toString(), QStringLiteral("easeInCirc"));
}

void TestImageAdvancedDlg::cancelDiscards()
{
    dlg->show();
    gallery->setChanged(false);
    slider("trImageQ")->setValue(10);
    transitions()->setCurrentRow(5);
    // Cancel must write nothing: ImageQuality stays at its reset default of 90 and TweenType at
    // easeInOutBack, and the gallery stays unchanged.
    QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!gallery->hasChanges());
    QCOMPARE(gallery->settings()->value(QStringLiteral("ImageQuality")).toInt(), 90);
    QCOMPARE(gallery->scriptSettings()->value(QStringLiteral("TweenType")).toString(),
             QStringLiteral("easeInOutBack"));
}

void TestImageAdvancedDlg::reloadsWhenShownAgain()
{
    dlg->show();
    slider("trImageQ")->setValue(10);
    // reject hides the dialog without writing, so the value 10 is lost; showing again must load
    // the new value 42 stored meanwhile.
    dlg->reject();
    gallery->settings()->setProperty(QStringLiteral("ImageQuality"), 42);
    dlg->show();
    QCOMPARE(slider("trImageQ")->value(), 42);
    // Accepting unchanged defaults leaves the gallery as it was.
    gallery->setChanged(false);
    dlg->accept();
    QVERIFY(!gallery->hasChanges());
}

QTEST_MAIN(TestImageAdvancedDlg)
#include "tst_imageadvanceddlg.moc"
