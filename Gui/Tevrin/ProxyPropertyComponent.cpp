#include "ProxyPropertyComponent.h"

namespace Zelnor::Gui {

Conf::ConsumerPtr ProxyPropertyComponent::Create(Conf::ConsumerPtr target, CommitFilter commitFilter,
                                                 Converter setValueConverter, Converter getValueConverter)
{
    return new ProxyPropertyComponent(std::move(target), std::move(commitFilter), std::move(setValueConverter),
                                      std::move(getValueConverter));
}

ProxyPropertyComponent::ProxyPropertyComponent(Conf::ConsumerPtr target, CommitFilter commitFilter,
                                               Converter setValueConverter, Converter getValueConverter)
    : ForwardingConsumer(std::move(target))
    , m_commitFilter(std::move(commitFilter))
    , m_setValueConverter(std::move(setValueConverter))
    , m_getValueConverter(std::move(getValueConverter))
{}

void ProxyPropertyComponent::Reset()
{
    ForwardingConsumer::Reset();
    m_collected.clear();
}

void ProxyPropertyComponent::AddValue(const std::string& name, const Core::Property& value)
{
    m_collected.emplace_back(name, value);
}

void ProxyPropertyComponent::Commit()
{
    int selected = 0;
    const Values values = m_commitFilter(m_collected, selected);

    // The target is not committed: a combo box would drop the selection made here.
    int index = 0;
    for (const auto& [name, value] : values) {
        Target()->AddValue(name, value);
        if (index++ == selected)
            SetValue(value);
    }
}

Core::Property ProxyPropertyComponent::GetValue() const
{
    Core::Property value = ForwardingConsumer::GetValue();
    return m_getValueConverter ? m_getValueConverter(value) : std::move(value);
}

void ProxyPropertyComponent::SetValue(const Core::Property& value)
{
    ForwardingConsumer::SetValue(m_setValueConverter ? m_setValueConverter(value) : value);
}

} // namespace Zelnor::Gui
