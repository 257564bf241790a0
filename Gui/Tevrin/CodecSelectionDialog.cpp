/*
 * Shows the codec list of one stream and filters what is offered before it reaches the box: the
 * box control is wrapped in a proxy whose filter is FilterUnavailableCodecs(). The filter and the
 * static Offers() share CanBeOffered() and so apply the same test, but the filter uses the factory
 * stored at construction, while Offers() asks for it on each call. A change of the selection first
 * calls Notify() and then sets whether the information button is visible.
 */
#include "CodecSelectionDialog.h"
#include "ui_CodecSelectionDialog.h"

#include "PropertyComboBox.h"
#include "ProxyPropertyComponent.h"

#include <Conf/IFormatCodec.h>
#include <Core/CoreManager.h>

#include <QStyle>
#include <QToolTip>

namespace Zelnor::Gui {

using Conf::IFormatCodec;

namespace {

bool CanBeOffered(const Core::ICodecFactory& factory, const std::string& codecId)
{
    // The automatic codec and external encoders are accepted before the factory is asked, so
    // neither needs an encoder there.
    return codecId == IFormatCodec::CODEC_ID_AUTO || Conf::IsExternalEncoder(codecId)
           || !factory.FindCodecs(codecId, true, true).empty();
}

} // namespace

CodecSelectionDialog::CodecSelectionDialog(const std::string& settingsKey, const std::string& localizationDomain,
                                           QWidget* parent)
    : SettingsWidget(settingsKey, parent)
    , m_ui(std::make_unique<Ui_CodecSelectionDialog>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
    , m_codecFactory(Core::CoreManager::Instance().GetCodecFactory())
{
    m_ui->setupUi(this);
    // The button has no text; the host's style sheet may give it an icon of its own.
    m_ui->moreCodecInfoButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));

    m_codecBoxControl = PropertyComboBox::Create(m_ui->codecBox, m_localization.domain);
    RegisterControl(IFormatCodec::TAG_CODEC_ID,
                    ProxyPropertyComponent::Create(m_codecBoxControl, [this](const auto& offered, int& selected) {
                        return FilterUnavailableCodecs(offered, selected);
                    }));
    RegisterLabel(m_ui->codecLabel);

    connect(m_ui->moreCodecInfoButton, &QPushButton::clicked, this, &CodecSelectionDialog::onShowCodecInfo);
    m_ui->horizontalLayout_2->insertSpacing(1, 7);
}

CodecSelectionDialog::~CodecSelectionDialog() = default;

std::deque<NamedValue> CodecSelectionDialog::FilterUnavailableCodecs(const std::deque<NamedValue>& offered,
                                                                     int& /*selected*/)
{
    if (!m_codecFactory)
        return offered;

    std::deque<NamedValue> available;
    // The type test guards GetString(), and entries that are not strings are dropped. If the
    // factory finds an encoder for B but not for A, and neither is external, the offer automatic,
    // A, B becomes automatic, B.
    std::copy_if(offered.begin(), offered.end(), std::back_inserter(available), [this](const NamedValue& entry) {
        return entry.second.GetType() == PropertyTypes::String
               && CanBeOffered(*m_codecFactory, entry.second.GetString());
    });
    return available;
}

bool CodecSelectionDialog::Offers(const std::string& codecId)
{
    const boost::intrusive_ptr<Core::ICodecFactory> factory = Core::CoreManager::Instance().GetCodecFactory();
    return !factory || CanBeOffered(*factory, codecId);
}

void CodecSelectionDialog::Retranslate()
{
    m_ui->retranslateUi(this);
}

void CodecSelectionDialog::onCodecBoxCurrentIndexChanged(int /*index*/)
{
    Notify(IFormatCodec::TAG_CODEC_ID);

    const Core::Property codec = GetControl(IFormatCodec::TAG_CODEC_ID)->GetValue();
    // A value that is not a string also hides the button, and the type test keeps GetString() from
    // being called on it.
    m_ui->moreCodecInfoButton->setVisible(codec.GetType() == PropertyTypes::String
                                          && codec.GetString() == IFormatCodec::CODEC_ID_AUTO);
}

void CodecSelectionDialog::onShowCodecInfo()
{
    QPushButton* button = m_ui->moreCodecInfoButton;
    // Shows the button's tool tip at once on a click, without waiting for the mouse to hover.
    QToolTip::showText(button->mapToGlobal(QPoint(0, 0)), button->toolTip());
}

} // namespace Zelnor::Gui
