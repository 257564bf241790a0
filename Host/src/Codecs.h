#pragma once

#include <string>

namespace Zelnor {

/// The file extension of a picture in an image codec; empty for any other codec.
std::string ImageExtension(const std::string& codecId);

} // namespace Zelnor
