#pragma once

#include <Conf/IPropertyConstraint.h>
#include <Core/Interfaces/Property.h>

#include <optional>
#include <vector>

namespace Zelnor::Gui {

/// The format node of a preset as the preset dialog shows it, so that what a control shows is what the
/// preset holds. Every setting that the host's defaults name for the format, for a stream's codec or for
/// one of its filters ends up holding a value of the default's own kind that the constraints and the
/// rules in force allow:
/// - a value that is the same value in another kind takes the setting's kind (the text "320" as 320);
/// - any other value gives way to the allowed value nearest to it where it is a number (130 kbps becomes
///   128 kbps, 1281 pixels 1280 where only even widths pass), else to the host's default for the setting;
/// - a setting that is missing, or a leaf that stands where the default is a node, takes the default;
/// - a stream whose codec the format does not take or that cannot be encoded here gets the first codec that
///   the chooser offers, keeping every setting that the new codec allows as it is.
/// The codecs and filters of a stream that the format does not take, or of a format that the host does not
/// know, still take their settings' kinds; only a codec that the host does not know stays as it is, and so do
/// the settings that the defaults do not name.
Core::Property WellFormedFormat(const Core::Property& format);

/// \a value where every constraint allows it, else the allowed value of its kind nearest to it where it is a
/// number, else the first that a list among them offers; nothing where none of its kind is allowed.
std::optional<Core::Property> NearestAllowed(const Core::Property& value,
                                             const std::vector<Conf::ConstraintPtr>& constraints);

} // namespace Zelnor::Gui
