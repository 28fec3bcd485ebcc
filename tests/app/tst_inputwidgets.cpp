/*
 * Exercises the small input widgets on their own, without the main window: the hint text of the
 * line and plain-text editors, the adapter that maps a fractional range onto an integer slider,
 * the two formatters, colour parsing and the web colour picker, and the clickable label. Hints are
 * checked by their effect on the painted picture, grabbing the widget with and without the hint,
 * rather than through an accessor. Each data-driven slot is paired with the _data table of the
 * same name and fetches one row at a time.
 */
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "qdoubleformatter.h"
#include "qintegerformatter.h"
#include "qlabelex.h"
#include "qlineeditex.h"
#include "qplaintexteditex.h"
#include "qsliderrationaladapter.h"
#include "qwebcolorpicker.h"

class TestInputWidgets : public QObject
{
    Q_OBJECT

private slots:
    void lineEditHint();
    void plainTextHint();
    void sliderAdapter_data();
    void sliderAdapter();
    void sliderAdapterIgnoresBadSteps();
    void formatters();
    void colorFromString_data();
    void colorFromString();
    void colorPickerTyping_data();
    void colorPickerTyping();
    void labelClicks();
};

namespace {

// Whether the hint is what the widget shows: its picture differs from the one without a hint.
bool showsHint(QLineEditEx* edit)
{
    // The hint is saved, cleared for the second grab and put back, so calling this leaves the
    // widget as it found it; equal pictures mean the hint is not drawn in the current state.
    const QString hint = edit->defaultText();
    const QImage with = edit->grab().toImage();
    edit->setDefaultText(QString());
    const QImage without = edit->grab().toImage();
    edit->setDefaultText(hint);
    return with != without;
}

} // namespace

void TestInputWidgets::lineEditHint()
{
    QWidget window;
    QLineEditEx edit(&window);
    // A second field gives the focus somewhere to go, since the hint is expected only while the
    // edit has no focus.
    QLineEdit other(&window);
    other.move(0, 40);
    edit.resize(200, 24);
    edit.setDefaultText(QStringLiteral("none (default)"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other.setFocus();
    QVERIFY(showsHint(&edit));

    edit.setFocus();
    // QTRY_VERIFY polls because focus changes arrive through the event loop after setFocus
    // returns.
    QTRY_VERIFY(edit.hasFocus());
    QVERIFY(!showsHint(&edit));

    other.setFocus();
    QTRY_VERIFY(!edit.hasFocus());
    QVERIFY(showsHint(&edit));
    // keyClick delivers the key to the edit directly, whichever widget holds the focus; once the
    // field holds text the hint stays hidden even without focus.
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), QStringLiteral("x"));
    QVERIFY(!showsHint(&edit));
}

void TestInputWidgets::plainTextHint()
{
    // QPointer turns null when the label is deleted, which lets the end of the test see whether
    // the editor took the parentless label with it when its scope closed.
    QPointer<QLabel> label = new QLabel(QStringLiteral("Add headline"));
    {
        QPlainTextEditEx edit;
        edit.resize(200, 80);
        // The editor's picture before any hint is attached is the baseline for the painted check
        // below.
        const QImage plain = edit.grab().toImage();
        edit.setDefaultLabel(label);
        QVERIFY(edit.showsDefaultLabel());
        // The hint is painted into the empty editor.
        QVERIFY(edit.grab().toImage() != plain);
        // Any text hides the label and clearing brings it back, so the state follows the editor's
        // emptiness rather than a one-way flag.
        edit.setPlainText(QStringLiteral("Trip"));
        QVERIFY(!edit.showsDefaultLabel());
        edit.clear();
        QVERIFY(edit.showsDefaultLabel());
    }
    // A hint without a parent belongs to the editor.
    QVERIFY(label.isNull());
}

void TestInputWidgets::sliderAdapter_data()
{
    QTest::addColumn<double>("set");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    // Positions truncate rather than round, so 2.3 lands on 22.
    QTest::newRow("inside") << 2.3 << 22 << 2.2;
    // Values outside 0 to 10 are clamped: 12 pins the slider at its maximum of 100 and reads back
    // as 10, while -3 pins it at 0.
    QTest::newRow("above range") << 12.0 << 100 << 10.0;
    QTest::newRow("below range") << -3.0 << 0 << 0.0;
    QTest::newRow("maximum is exact") << 10.0 << 100 << 10.0;
}

void TestInputWidgets::sliderAdapter()
{
    QFETCH(double, set);
    QFETCH(int, position);
    QFETCH(double, value);
    QSlider slider;
    auto* adapter = new QSliderRationalAdapter(&slider);
    // With range 0 to 10 and step 0.1 the slider gets 10 / 0.1 = 100 integer positions, which the
    // next two checks confirm.
    adapter->setRange(0, 10);
    adapter->setSingleStep(0.1);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 100);
    QSignalSpy spy(adapter, &QSliderRationalAdapter::valueChanged);
    adapter->setValue(set);
    QCOMPARE(slider.value(), position);
    QCOMPARE(adapter->value(), value);
    // A QSlider starts at 0, so a row that lands on position 0 may emit nothing, and last() must
    // not be called on an empty spy.
    if (position != 0)
        QCOMPARE(spy.last().at(0).toDouble(), value);
}

void TestInputWidgets::sliderAdapterIgnoresBadSteps()
{
    QSlider slider;
    auto* adapter = new QSliderRationalAdapter(&slider);
    adapter->setRange(0, 10);
    adapter->setSingleStep(0.5);
    QCOMPARE(slider.maximum(), 20);
    // A step of zero or below would give no usable number of positions, so both calls must leave
    // the step at 0.5 and the maximum at 10 / 0.5 = 20.
    adapter->setSingleStep(0);
    adapter->setSingleStep(-1);
    QCOMPARE(adapter->singleStep(), 0.5);
    QCOMPARE(slider.maximum(), 20);
    // An empty range leaves the slider alone.
    QSlider still;
    auto* empty = new QSliderRationalAdapter(&still);
    // The slider's own value of 7 is set after the adapter is attached, so the check shows the
    // adapter's setValue did not overwrite it.
    still.setValue(7);
    empty->setValue(3);
    QCOMPARE(still.value(), 7);
}

void TestInputWidgets::formatters()
{
    // The second value carries floating-point noise in its last digit, yet the expected text is
    // 1.2s, so the formatter must not print every stored digit.
    QDoubleFormatter seconds(QStringLiteral("%1s"), 'g', -1);
    QSignalSpy doubleSpy(&seconds, &QDoubleFormatter::provide);
    seconds.put(0.5);
    seconds.put(1.2000000000000002);
    QCOMPARE(doubleSpy.at(0).at(0).toString(), QStringLiteral("0.5s"));
    QCOMPARE(doubleSpy.at(1).at(0).toString(), QStringLiteral("1.2s"));

    // Only %1 is filled: the expected text keeps %2 as it stands and the percent sign that follows
    // the number.
    QIntegerFormatter percent(QStringLiteral("%2 of %1%"));
    QSignalSpy intSpy(&percent, &QIntegerFormatter::provide);
    percent.put(90);
    QCOMPARE(intSpy.at(0).at(0).toString(), QStringLiteral("%2 of 90%"));
}

void TestInputWidgets::colorFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("bare hex") << "ff8000" << QColor(255, 128, 0);
    QTest::newRow("with sign") << "#ff8000" << QColor(255, 128, 0);
    QTest::newRow("name") << "red" << QColor(Qt::red);
    // Three hex digits are read as the short form with each digit doubled: a, d, d become aa, dd,
    // dd.
    QTest::newRow("hex that is also a name") << "add" << QColor(QStringLiteral("#aadddd"));
    // Text that is neither hex nor a known name yields an invalid, default-constructed QColor.
    QTest::newRow("unknown") << "xyz" << QColor();
}

void TestInputWidgets::colorFromString()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    // The leading :: reaches the free function rather than this slot, which has the same name.
    QCOMPARE(::colorFromString(text), color);
}

void TestInputWidgets::colorPickerTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("swatch");
    QTest::newRow("green") << "00ff00" << QColor(Qt::green);
    QTest::newRow("unknown") << "xyz" << QColor();
}

void TestInputWidgets::colorPickerTyping()
{
    QFETCH(QString, typed);
    QFETCH(QColor, swatch);
    // The picker starts from white, so its field first shows #ffffff, in lower case and with the
    // sign.
    QWebColorPicker picker(nullptr, Qt::white, QStringLiteral("Background"));
    QCOMPARE(picker.textField()->text(), QStringLiteral("#ffffff"));
    // The field is cleared before typing so that the typed characters make up its whole text.
    picker.textField()->clear();
    QTest::keyClicks(picker.textField(), typed);
    QCOMPARE(picker.color(), swatch);
    // An unknown entry leaves the picker's colour invalid but keeps the text as typed, so the user
    // can go on typing.
    QCOMPARE(picker.textField()->text(), typed);
    // The swatch is kept square, as wide as the field is high.
    QCOMPARE(picker.swatch()->width(), picker.textField()->height());

    // Setting the colour from code writes it back into the field as six lower-case hex digits with
    // the sign.
    picker.setColor(QColor(0, 0x12, 0x34));
    QCOMPARE(picker.textField()->text(), QStringLiteral("#001234"));
    QCOMPARE(picker.color(), QColor(0, 0x12, 0x34));
}

void TestInputWidgets::labelClicks()
{
    QLabelEx label(QStringLiteral("swatch"));
    QSignalSpy clicked(&label, &QLabelEx::clicked);
    QSignalSpy doubled(&label, &QLabelEx::dblclicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    // A double click also delivers press and release events that can count as single clicks, so
    // clicked only gets a lower bound while dblclicked must fire exactly once.
    QVERIFY(clicked.size() >= 1);
    QCOMPARE(doubled.size(), 1);
}

QTEST_MAIN(TestInputWidgets)
#include "tst_inputwidgets.moc"
