#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/ForwardingConsumer.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <deque>
#include <memory>

class Ui_CodecSelectionDialog;

namespace Zelnor::Core {
class ICodecFactory;
}

namespace Zelnor::Gui {

/// The chooser of one stream's codec: a settings widget, despite its name, with the one setting
/// IFormatCodec::TAG_CODEC_ID under the key given to it.
///
/// Of the codecs that a constraint offers it lists those that the host can encode: the automatic codec, those
/// for which the codec factory finds an encoder, and those of external encoders. While the automatic codec is
/// selected, a button beside the list explains it.
class TEVRIN_EXPORT CodecSelectionDialog : public SettingsWidget<>
{
    Q_OBJECT

public:
    CodecSelectionDialog(const std::string& settingsKey, const std::string& localizationDomain,
                         QWidget* parent = nullptr);
    ~CodecSelectionDialog() override;

    /// The commit filter of the codec control: the offered codecs that can be encoded, in the order offered.
    /// Without a codec factory every codec can. \a selected is left as it is.
    std::deque<NamedValue> FilterUnavailableCodecs(const std::deque<NamedValue>& offered, int& selected);

    /// Whether a chooser made now offers \a codecId where a format takes it: the automatic choice, a codec that
    /// can be encoded here, or one of an external encoder. Without a codec factory every codec is offered.
    static bool Offers(const std::string& codecId);

protected:
    void Retranslate() override;

private slots:
    void onCodecBoxCurrentIndexChanged(int index);
    void onShowCodecInfo();

private:
    std::unique_ptr<Ui_CodecSelectionDialog> m_ui;
    Core::LocalizationHandle m_localization;
    boost::intrusive_ptr<Core::ICodecFactory> m_codecFactory;
    Conf::ConsumerPtr m_codecBoxControl;
};

} // namespace Zelnor::Gui
