#pragma once

#include "PropertyUtils.h"

#include <Conf/IFormatCodec.h>
#include <Conf/IPreset.h>
#include <Gui/ISettingsWidget.h>

#include <QAbstractButton>
#include <QVariant>

#include <array>

/// The localization domain of everything that the preset dialog translates through the host or hands to
/// the settings-widget factories.
inline const std::string MESSAGE_DOMAIN = "core";

/// The setting paths that the preset dialog builds from the host's keys.
namespace Zelnor::Gui::PresetPaths {

/// The path of a stream's codec identifier, below the stream node.
inline std::string CodecIdPath(const std::string& codecKey)
{
    return codecKey + Core::Property::SEPARATOR + Conf::IFormatCodec::TAG_CODEC_ID;
}

/// The codec key of a codec-id path of either stream type; empty for any other path.
inline std::string CodecKeyOf(const std::string& path)
{
    for (const std::string* key : {&Conf::IPreset::KEY_FILTER_AUDIO_CODEC, &Conf::IPreset::KEY_FILTER_VIDEO_CODEC}) {
        if (path == CodecIdPath(*key))
            return *key;
    }
    return {};
}

inline std::string CodecKeyOfType(const std::string& streamType)
{
    return streamType == Conf::IPreset::STREAM_TYPE_AUDIO ? Conf::IPreset::KEY_FILTER_AUDIO_CODEC
                                                          : Conf::IPreset::KEY_FILTER_VIDEO_CODEC;
}

/// The key under which a format's data helper lists the codecs that it takes in a stream of that type.
inline std::string CodecConstraintKey(const std::string& streamType)
{
    return Conf::IPreset::KEY_STREAMS + Conf::IPreset::INDEX + streamType + Core::Property::SEPARATOR
           + CodecIdPath(CodecKeyOfType(streamType));
}

/// The codec settings that a change of codec carries over to the new codec, below the codec node.
inline const std::array<const std::string*, 3>& CarriedOverTags()
{
    static const std::array<const std::string*, 3> tags{
        &Conf::IFormatCodec::TAG_BITRATE_MODE, &Conf::IFormatCodec::TAG_BITRATE, &Conf::IFormatCodec::TAG_QUALITY};
    return tags;
}

/// The part of a path before its first separator, and the part after it; both empty without separator.
inline std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    const std::size_t separator = path.find(Core::Property::SEPARATOR);
    if (separator == std::string::npos)
        return {};
    return {path.substr(0, separator), path.substr(separator + Core::Property::SEPARATOR.size())};
}

} // namespace Zelnor::Gui::PresetPaths

namespace Zelnor::Gui {

inline bool HasAdvancedSettings(const QWidget* widget)
{
    const QVariant flag = widget->property(ISettingsWidget::HAS_ADVANCED_SETTINGS);
    return flag.isValid() && flag.toBool();
}

/// A settings widget with advanced settings shows them as the toggle stands, and from then on as the user
/// clicks it.
inline void FollowAdvancedToggle(QAbstractButton* toggle, QWidget* widget)
{
    if (!toggle || !HasAdvancedSettings(widget))
        return;
    QMetaObject::invokeMethod(widget, "showAdvancedSettings", Q_ARG(bool, toggle->isChecked()));
    QObject::connect(toggle, SIGNAL(clicked(bool)), widget, SLOT(showAdvancedSettings(bool)));
}

/// The codec identifier of a filter node; empty when it has none.
inline std::string TypeId(const Core::Property& filter)
{
    return TextAt(filter, Conf::IFormatCodec::TAG_CODEC_ID);
}

/// For a handler of whatever the preset storage threw: logs it as an ERROR and tells the user, over \a parent,
/// what went wrong.
void ShowStorageFailure(QWidget* parent);

} // namespace Zelnor::Gui
