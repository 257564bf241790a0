#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <string>
#include <type_traits>

class QWidget;

namespace Zelnor::Gui {

/// Makes a new settings widget, a child of the given parent where there is one; null stands for an item that
/// has nothing to set.
template <class Interface>
using WidgetMaker = boost::intrusive_ptr<Interface> (*)(const std::string& localizationDomain, QWidget* parent);

/// The WidgetMaker of a class. A widget whose constructor takes no localization domain is made without one.
template <class Interface, class Widget>
boost::intrusive_ptr<Interface> MakeWidget(const std::string& localizationDomain, QWidget* parent)
{
    if constexpr (std::is_constructible_v<Widget, const std::string&, QWidget*>)
        return new Widget(localizationDomain, parent);
    else
        return new Widget(parent);
}

} // namespace Zelnor::Gui
