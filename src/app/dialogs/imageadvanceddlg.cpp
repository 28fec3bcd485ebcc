/*
 * Builds and runs the gallery-wide advanced image dialog: five caption, slider and value rows, a
 * wrapping grid of transition icons read from a resource list, and OK/Cancel buttons. The three
 * integer sliders write their own value labels. The two time sliders go through rational adapters
 * set to 0 to 10 seconds in tenths, and then through formatters that turn the seconds into label
 * text. showEvent reloads every control from the gallery's project and player property sets
 * through setProjSettings, and accept writes them back through getProjSettings before closing, so
 * Cancel leaves the properties as they were. With no gallery set, loading and saving both do
 * nothing.
 */
#include "imageadvanceddlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include <cmath>

#include "gallery.h"
#include "qdoubleformatter.h"
#include "qsliderrationaladapter.h"

namespace {

// Creates a horizontal slider owned by parent, with an object name so findChild can reach it and
// an inclusive range.
QSlider* makeSlider(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    return slider;
}

// Creates a label owned by parent with an object name; the caption labels start empty and get
// their text in retranslateUi.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

ImageAdvancedDlg::ImageAdvancedDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageAdvancedDlg"));
    setModal(true);
    // Room for four transitions a row.
    setMinimumWidth(520);

    lblImageQ = makeLabel(this, "lblImageQ");
    trImageQ = makeSlider(this, "trImageQ", 0, 100);
    label_14 = makeLabel(this, "label_14", QStringLiteral("0"));
    lblTweenTimeCaption = makeLabel(this, "lblTweenTimeCaption");
    // These are raw slider positions; the seconds the user sees come from adTweenTime, which is
    // set up below.
    slTweenTime = makeSlider(this, "slTweenTime", 0, 99);
    lblTweenTime = makeLabel(this, "lblTweenTime", QStringLiteral("0"));
    // A minimum width of 3em keeps the slider from shifting as the seconds text grows or shrinks.
    lblTweenTime->setStyleSheet(QStringLiteral("*{min-width:3em;}"));
    lblTweenDelayCaption = makeLabel(this, "lblTweenDelayCaption");
    slTweenDelay = makeSlider(this, "slTweenDelay", 0, 99);
    lblTweenDelay = makeLabel(this, "lblTweenDelay", QStringLiteral("0"));
    lblZDistance = makeLabel(this, "lblZDistance");
    // The range is symmetric around 0, and with a tick interval of 800 the ticks fall at -800, 0
    // and 800, which marks the centre.
    slZDistance = makeSlider(this, "slZDistance", -800, 800);
    slZDistance->setTickPosition(QSlider::TicksBelow);
    slZDistance->setTickInterval(800);
    label_23 = makeLabel(this, "label_23", QStringLiteral("0"));
    lblExpand = makeLabel(this, "lblExpand");
    slExpand = makeSlider(this, "slExpand", 0, 100);
    label_25 = makeLabel(this, "label_25", QStringLiteral("0"));
    lblTransitions = makeLabel(this, "lblTransitions");

    // Icons flow left to right and wrap. With 112×64 grid cells and a maximum height of 128, about
    // two rows of transitions are visible before the list scrolls.
    lwTransitions = new QListWidget(this);
    lwTransitions->setObjectName(QStringLiteral("lwTransitions"));
    lwTransitions->setViewMode(QListView::IconMode);
    lwTransitions->setFlow(QListView::LeftToRight);
    lwTransitions->setWrapping(true);
    lwTransitions->setResizeMode(QListView::Adjust);
    lwTransitions->setMovement(QListView::Static);
    lwTransitions->setIconSize(QSize(40, 40));
    lwTransitions->setGridSize(QSize(112, 64));
    lwTransitions->setMaximumHeight(128);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto* grid = new QGridLayout(this);
    // Each entry fills one grid row: caption in column 0, slider in column 1, value label in
    // column 2. The order of the array is the order on screen.
    const struct
    {
        QLabel* caption;
        QSlider* slider;
        QLabel* value;
    } rows[] = {{lblImageQ, trImageQ, label_14},
                {lblTweenTimeCaption, slTweenTime, lblTweenTime},
                {lblTweenDelayCaption, slTweenDelay, lblTweenDelay},
                {lblZDistance, slZDistance, label_23},
                {lblExpand, slExpand, label_25}};
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(r.caption, row, 0);
        grid->addWidget(r.slider, row, 1);
        grid->addWidget(r.value, row, 2);
        ++row;
    }
    // With five slider rows, the transitions caption, the list and the buttons land on rows 5, 6
    // and 7, each spanning all three columns.
    grid->addWidget(lblTransitions, row++, 0, 1, 3);
    grid->addWidget(lwTransitions, row++, 0, 1, 3);
    grid->addWidget(buttonBox, row, 0, 1, 3);
    // Only the slider column stretches, so extra dialog width goes to the sliders.
    grid->setColumnStretch(1, 1);

    // The integer sliders show their position as is. The two time sliders are left out here
    // because their labels show seconds through the adapters.
    connect(trImageQ, &QSlider::valueChanged, label_14, qOverload<int>(&QLabel::setNum));
    connect(slZDistance, &QSlider::valueChanged, label_23, qOverload<int>(&QLabel::setNum));
    connect(slExpand, &QSlider::valueChanged, label_25, qOverload<int>(&QLabel::setNum));

    // Both adapters are limited to 0 to 10 seconds with a step of 0.1.
    adTweenTime = new QSliderRationalAdapter(slTweenTime);
    adTweenTime->setRange(0.0, 10.0);
    adTweenTime->setSingleStep(0.1);
    adTweenDelay = new QSliderRationalAdapter(slTweenDelay);
    adTweenDelay->setRange(0.0, 10.0);
    adTweenDelay->setSingleStep(0.1);

    // The formatters start with an empty pattern; retranslateUi gives them their translated
    // pattern, so it must run before the dialog is shown.
    fmTweenTime = new QDoubleFormatter(QString(), 'g', -1, this);
    fmTweenDelay = new QDoubleFormatter(QString(), 'g', -1, this);
    // The chain is: adapter valueChanged, then formatter put, then formatter provide, then label
    // setText.
    connect(adTweenTime, &QSliderRationalAdapter::valueChanged, fmTweenTime, &QDoubleFormatter::put);
    connect(fmTweenTime, &QDoubleFormatter::provide, lblTweenTime, &QLabel::setText);
    connect(adTweenDelay, &QSliderRationalAdapter::valueChanged, fmTweenDelay, &QDoubleFormatter::put);
    connect(fmTweenDelay, &QDoubleFormatter::provide, lblTweenDelay, &QLabel::setText);

    // Names in the resource list are separated by CRLF. Each name is both the item text, which
    // setProjSettings matches exactly against TweenType, and the name of its icon under
    // :/transitions. If the file cannot be opened, the list stays empty.
    QFile list(QStringLiteral(":/transitions.txt"));
    if (list.open(QIODevice::ReadOnly)) {
        const QStringList names = QString::fromLatin1(list.readAll()).split(QLatin1String("\r\n"));
        for (const QString& name : names) {
            // Empty entries, such as the one after a trailing CRLF, are skipped.
            if (name.isEmpty())
                continue;
            new QListWidgetItem(QIcon(QStringLiteral(":/transitions/%1.png").arg(name)), name, lwTransitions);
        }
    }

    // accepted goes to the overridden accept, which saves the settings before closing.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ImageAdvancedDlg::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &ImageAdvancedDlg::reject);

    // This runs last because it writes the formatters' patterns, and they only exist from this
    // point.
    retranslateUi();
}

// Sets every visible string. The same tooltip text goes on each caption and its slider, so
// hovering either one explains the setting.
void ImageAdvancedDlg::retranslateUi()
{
    setWindowTitle(tr("Images - Advanced settings"));
    lblImageQ->setText(tr("Image quality"));
    lblTweenTimeCaption->setText(tr("Transition time"));
    lblTweenDelayCaption->setText(tr("Segment transition delay"));
    lblZDistance->setText(tr("Z-Distance"));
    lblExpand->setText(tr("Segments distance"));
    lblTransitions->setText(tr("Transition type"));

    const QString timeTip = tr("Number of seconds for each element to be turned");
    lblTweenTimeCaption->setToolTip(timeTip);
    slTweenTime->setToolTip(timeTip);
    const QString delayTip =
        tr("Number of seconds from one element starting to turn to the next element starting");
    lblTweenDelayCaption->setToolTip(delayTip);
    slTweenDelay->setToolTip(delayTip);
    const QString zTip = tr("Segments are moving closer or further to the camera");
    lblZDistance->setToolTip(zTip);
    slZDistance->setToolTip(zTip);
    const QString expandTip = tr("Distance between segments during transition");
    lblExpand->setToolTip(expandTip);
    slExpand->setToolTip(expandTip);

    fmTweenTime->format = tr("%1s");
    fmTweenDelay->format = tr("%1s");
    // The labels were written in the old language's format.
    if (lblTweenTime->text() != QLatin1String("0"))
        fmTweenTime->put(adTweenTime->value());
    // A label still reading its initial "0" has never been formatted, so there is no old-language
    // text to redo.
    if (lblTweenDelay->text() != QLatin1String("0"))
        fmTweenDelay->put(adTweenDelay->value());
}

// A language switch re-runs retranslateUi before the base class handles the event.
void ImageAdvancedDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// The base class runs first, then every control is reloaded. Edits left after a Cancel are
// therefore replaced on the next show.
void ImageAdvancedDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setProjSettings();
}

// Image quality comes from the project set and everything else from the player set. A missing key
// reads as 0, 0.0 or an empty name.
void ImageAdvancedDlg::setProjSettings()
{
    if (!m_gallery)
        return;
    const Properties& project = *m_gallery->settings();
    const Properties& player = *m_gallery->scriptSettings();

    trImageQ->setValue(project.value(QStringLiteral("ImageQuality")).toInt());

    // TweenType must match an item text exactly. An unknown or missing name selects the first
    // transition instead.
    const QList<QListWidgetItem*> found =
        lwTransitions->findItems(player.value(QStringLiteral("TweenType")).toString(), Qt::MatchExactly);
    if (!found.isEmpty())
        lwTransitions->setCurrentItem(found.first());
    else
        lwTransitions->setCurrentRow(0);

    adTweenTime->setValue(player.value(QStringLiteral("TweenTime")).toDouble());
    adTweenDelay->setValue(player.value(QStringLiteral("TweenDelay")).toDouble());
    // The label must show the value even when the slider did not move.
    fmTweenTime->put(adTweenTime->value());
    fmTweenDelay->put(adTweenDelay->value());

    slZDistance->setValue(player.value(QStringLiteral("ZDistance")).toInt());
    slExpand->setValue(player.value(QStringLiteral("Expand")).toInt());
    // The value labels are set directly because valueChanged does not fire when the stored value
    // equals the slider's current position.
    label_14->setNum(trImageQ->value());
    label_23->setNum(slZDistance->value());
    label_25->setNum(slExpand->value());
}

// Mirrors setProjSettings: image quality goes into the project set and the transition values into
// the player set.
void ImageAdvancedDlg::getProjSettings()
{
    if (!m_gallery)
        return;
    Properties& project = *m_gallery->settings();
    Properties& player = *m_gallery->scriptSettings();

    project.setProperty(QStringLiteral("ImageQuality"), trImageQ->value());
    // If no transition is current, the key is removed rather than written as empty text.
    if (QListWidgetItem* current = lwTransitions->currentItem())
        player.setProperty(QStringLiteral("TweenType"), current->text());
    else
        player.remove(QStringLiteral("TweenType"));
    // Position times step gives 1.2000000000000002 for 1.2; the nearest tenth keeps an untouched value equal.
    const auto tenths = [](double seconds) { return std::round(seconds * 10) / 10; };
    // For example, a stored 1.2 gives back 1.2 here instead of 1.2000000000000002.
    player.setProperty(QStringLiteral("TweenTime"), tenths(adTweenTime->value()));
    player.setProperty(QStringLiteral("TweenDelay"), tenths(adTweenDelay->value()));
    player.setProperty(QStringLiteral("ZDistance"), slZDistance->value());
    player.setProperty(QStringLiteral("Expand"), slExpand->value());
}

// The settings are saved before the base class closes the dialog, so they are already in the
// gallery when exec returns Accepted.
void ImageAdvancedDlg::accept()
{
    getProjSettings();
    QDialog::accept();
}
