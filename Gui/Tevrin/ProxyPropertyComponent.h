#pragma once

#include <Gui/Tevrin/ForwardingConsumer.h>

#include <boost/function.hpp>

#include <deque>

namespace Zelnor::Gui {

/// Stands in front of a control: filters the values offered to it and converts those passing in and out.
///
/// Commit() feeds the control everything collected since the last Reset(), filtered, and selects one entry.
class TEVRIN_EXPORT ProxyPropertyComponent final : public ForwardingConsumer
{
public:
    using Values = std::deque<NamedValue>;
    /// Gives the list for the control. It may change \a selected, which starts as 0.
    using CommitFilter = boost::function<Values(const Values& offered, int& selected)>;
    using Converter = boost::function<Core::Property(const Core::Property&)>;

    /// \a target and \a commitFilter must not be empty; the converters may be.
    static Conf::ConsumerPtr Create(Conf::ConsumerPtr target, CommitFilter commitFilter,
                                    Converter setValueConverter = {}, Converter getValueConverter = {});

    void Reset() override;
    void AddValue(const std::string& name, const Core::Property& value) override;
    void Commit() override;
    Core::Property GetValue() const override;
    void SetValue(const Core::Property& value) override;

private:
    ProxyPropertyComponent(Conf::ConsumerPtr target, CommitFilter commitFilter, Converter setValueConverter,
                           Converter getValueConverter);

    Values m_collected;
    CommitFilter m_commitFilter;
    Converter m_setValueConverter;
    Converter m_getValueConverter;
};

} // namespace Zelnor::Gui
