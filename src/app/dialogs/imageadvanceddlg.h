#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QShowEvent;
class QSlider;
class Gallery;
class QDoubleFormatter;
class QSliderRationalAdapter;

// "Images - Advanced settings": JPEG quality of the published pictures and the player's transition
// timing, distances and curve, for the whole gallery. Reloads from the gallery whenever it is shown;
// OK writes back, Cancel discards.
class ImageAdvancedDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ImageAdvancedDlg(QWidget* parent = nullptr);

    void setGallery(Gallery* gallery) { m_gallery = gallery; }
    Gallery* gallery() const { return m_gallery; }

    void setProjSettings();
    void getProjSettings();

    QSliderRationalAdapter* tweenTimeAdapter() const { return adTweenTime; }
    QSliderRationalAdapter* tweenDelayAdapter() const { return adTweenDelay; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    Gallery* m_gallery = nullptr;

    QLabel* lblImageQ;
    QSlider* trImageQ;
    QLabel* label_14;
    QLabel* lblTweenTimeCaption;
    QSlider* slTweenTime;
    QLabel* lblTweenTime;
    QLabel* lblTweenDelayCaption;
    QSlider* slTweenDelay;
    QLabel* lblTweenDelay;
    QLabel* lblZDistance;
    QSlider* slZDistance;
    QLabel* label_23;
    QLabel* lblExpand;
    QSlider* slExpand;
    QLabel* label_25;
    QLabel* lblTransitions;
    QListWidget* lwTransitions;
    QDialogButtonBox* buttonBox;

    QSliderRationalAdapter* adTweenTime;
    QSliderRationalAdapter* adTweenDelay;
    QDoubleFormatter* fmTweenTime;
    QDoubleFormatter* fmTweenDelay;
};
