#pragma once

#include <Core/DataStreams.h>
#include <Core/Interfaces/Property.h>

namespace Zelnor::Core {

/// Writes a property tree as JSON and reads exactly that tree back.
///
/// A property is `{"name": value}`. An array is an object, or a list of one-member objects where
/// names repeat; a rational is `[30000, 1001]`; a double that JSON lacks is `["inf"]` or `["nan"]`.
struct ZELNOR_HOST_EXPORT PropertySerializer
{
    /// Throws PropertyException for what could not be read back: text that is not UTF-8, or absurd depth.
    static void Serialize(const Property& property, const boost::intrusive_ptr<IDataOutput>& output, bool indented);

    /// Throws PropertyException or IOException on bad input, and then leaves \a property as it was.
    /// Indented and compact text are read alike.
    static void Deserialize(Property& property, const boost::intrusive_ptr<IDataInput>& input, bool indented);
};

} // namespace Zelnor::Core
