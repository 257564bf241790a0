#pragma once

#include <Conf/IFormatCodec.h>
#include <Gui/Tevrin/PropertyUtils.h>

namespace Zelnor::Gui {

/// The tag of an encoder option, which lives in the options node below a codec's root.
inline std::string CodecOptionPath(const std::string& option)
{
    return JoinPath(Conf::IFormatCodec::TAG_CODEC_OPTIONS_ENCODE, option);
}

} // namespace Zelnor::Gui
