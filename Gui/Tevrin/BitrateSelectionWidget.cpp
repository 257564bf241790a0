/*
 * Drives the bitrate form that codec widgets share: the visible frames follow from the selected
 * mode and from the choice of audio or video, which is fixed at construction. Bind() hands the
 * controls and labels to the embedding or deriving widget and connects that widget's slots, so
 * that values are then read and written through the registered controls. UpdateControls() brings
 * the frames in line with the mode, and the quality label is computed anew from the slider, also
 * after a change of language.
 */
#include "BitrateSelectionWidget.h"
#include "ui_BitrateSelectionWidget.h"

#include "ControlAlignmentImpl.h"
#include "PropertyComboBox.h"
#include "PropertyEditBox.h"
#include "PropertySlider.h"
#include "SettingsWidgetImpl.h"

#include <Conf/IFormatCodec.h>
#include <Gui/UIValueFormatter.h>
#include <Util/RemoveMacFocusBorder.h>

#include <array>

namespace Zelnor::Gui {

using Conf::IFormatCodec;

namespace {

bool HoldsMode(const QVariant& data, const std::string& mode)
{
    // The type is checked first because toString() would also convert an integer item: the number
    // 128 would then equal a mode spelled "128".
    return data.type() == QVariant::String && data.toString() == QString::fromStdString(mode);
}

} // namespace

BitrateSelectionWidget::BitrateSelectionWidget(bool audio, const std::string& localizationDomain, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_BitrateSelectionWidget>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
    , m_audio(audio)
{
    m_ui->setupUi(this);

    m_ui->qualityFrame->hide();
    m_ui->bitrateAudioFrame->setVisible(m_audio);
    m_ui->bitrateVideoFrame->setVisible(!m_audio);

    m_bitrateFormatter.reset(CreateBitrateUIValueFormatter());
    UpdateControls();
    Util::RemoveMacFocusBorder(m_ui->bitrateEdit);
}

// Defined here, where Ui_BitrateSelectionWidget and UIValueFormatter are complete types, which the
// unique_ptr members need to delete them.
BitrateSelectionWidget::~BitrateSelectionWidget() = default;

void BitrateSelectionWidget::Bind(QObject* receiver, SettingsWidgetImpl& settings, ControlAlignmentImpl& alignment,
                                  const BitrateBinding& binding)
{
    const bool bindsQuality = !binding.quality.empty();
    // SIGNAL and SLOT are matched by name at run time, so the receiver needs no common base class,
    // but a renamed or missing slot shows up only as a warning while the program runs.
    connect(m_ui->bitrateTypeBox, SIGNAL(currentIndexChanged(int)), receiver, SLOT(onBitrateModeChanged()));
    if (m_audio)
        connect(m_ui->audioBitrateBox, SIGNAL(currentIndexChanged(int)), receiver, SLOT(onBitrateValueChanged()));
    else
        connect(m_ui->bitrateEdit, SIGNAL(textChanged(QString)), receiver, SLOT(onBitrateValueChanged()));
    if (bindsQuality)
        connect(m_ui->qualitySlider, SIGNAL(valueChanged(int)), receiver, SLOT(onQualityChanged()));

    const std::string& domain = m_localization.domain;
    // Only integer items are formatted, which an audio codec's mode list may hold.
    settings.RegisterControl(
        binding.mode, PropertyComboBox::Create(m_ui->bitrateTypeBox, domain, m_audio ? BitrateFormatter() : nullptr));
    if (m_audio)
        settings.RegisterControl(binding.bitrate,
                                 PropertyComboBox::Create(m_ui->audioBitrateBox, domain, BitrateFormatter()));
    else
        settings.RegisterControl(binding.bitrate, PropertyEditBox::Create(m_ui->bitrateEdit, BitrateFormatter()));
    if (bindsQuality)
        settings.RegisterControl(binding.quality, PropertySlider::Create(m_ui->qualitySlider));

    alignment.RegisterLabel(m_ui->bitrateTypeLabel);
    alignment.RegisterLabel(m_audio ? m_ui->label : m_ui->bitrateLabel);
    if (binding.alignQualityLabels) {
        alignment.RegisterLabel(m_ui->qualityLabel);
        alignment.RegisterLabel(m_ui->qualityValueLabel);
    }
}

void BitrateSelectionWidget::UpdateControls()
{
    const std::string mode = m_ui->bitrateTypeBox->currentData(Qt::UserRole).toString().toStdString();
    if (mode.empty())
        return;

    // For CBR, audio shows the combo box and video the edit. For CBR_AUTO, audio shows neither and
    // video the disabled edit. For VBR, both show the quality frame alone.
    if (m_audio) {
        m_ui->bitrateVideoDisableFrame->hide();
        m_ui->bitrateVideoFrame->hide();
        m_ui->bitrateAudioFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_CBR);
    } else {
        m_ui->bitrateAudioFrame->hide();
        m_ui->bitrateVideoDisableFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
        m_ui->bitrateVideoFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_CBR);
        LabelAutomaticModes();
    }
    m_ui->qualityFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_VBR);

    if (layout())
        layout()->update();
    // The set of visible frames may have changed, so the block takes the size that its contents
    // now ask for.
    adjustSize();
}

void BitrateSelectionWidget::LabelAutomaticModes()
{
    QComboBox* box = m_ui->bitrateTypeBox;
    // Changing an item's data leaves the current index alone, so no currentIndexChanged is emitted
    // from here.
    for (int i = 0; i < box->count(); ++i) {
        // The item keeps its data, so that the mode read back is still the host's constant.
        if (HoldsMode(box->itemData(i, Qt::UserRole), IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO))
            box->setItemData(i, tr("Auto"), Qt::DisplayRole);
    }
}

void BitrateSelectionWidget::setCompact(bool compact)
{
    m_ui->spacer->setVisible(!compact);
}

void BitrateSelectionWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;

    m_ui->retranslateUi(this);
    // The form's text of the value label only holds its place: the label always tells the slider's value.
    // The mode items, like every filled list, keep the language they were filled in until the mode changes.
    onQualitySliderValueChanged();
}

void BitrateSelectionWidget::onBitrateTypeBoxCurrentIndexChanged(int /*index*/)
{
    UpdateControls();
}

void BitrateSelectionWidget::onQualitySliderValueChanged()
{
    const QSlider* slider = m_ui->qualitySlider;
    // The upper end of both the marks and the number. Position 0 is the best quality and the
    // number shown runs the other way: with maxQuality 51 the middle mark is at 25, so position 12
    // is nearer to High and reads "39 (High)", while position 13 is nearer to Medium and reads "38
    // (Medium)".
    const int maxQuality = std::min(slider->maximum(), IFormatCodec::MAX_QUALITY);
    const int value = slider->value();

    // On a tie the earlier mark wins.
    const std::array<std::pair<int, QString>, 3> marks{
        {{0, tr("High")}, {maxQuality / 2, tr("Medium")}, {maxQuality, tr("Low")}}};
    // Widened to long long so that the difference of two ints cannot overflow.
    const auto distance = [value](int position) { return std::abs(static_cast<long long>(value) - position); };
    const auto* nearest = &marks.front();
    for (const auto& mark : marks) {
        if (distance(mark.first) < distance(nearest->first))
            nearest = &mark;
    }

    const QString number = QString::number(static_cast<long long>(maxQuality) - value);
    m_ui->qualityValueLabel->setText(QStringLiteral("%1 (%2)").arg(number, nearest->second));
}

} // namespace Zelnor::Gui
