#pragma once

#include <support/Support.h>

#include <Core/RefCounted.h>

#include <QComboBox>
#include <QLabel>

namespace Zelnor::Test {

/// The constraints and the default data that the stand-in host gives a filter.
inline Conf::ConstraintMap ConstraintsOf(const std::string& filterKey)
{
    Conf::ConstraintMap constraints;
    CreateDataHelperAuto(filterKey, "")->GetConstraints(constraints);
    return constraints;
}

inline Property DefaultsOf(const std::string& filterKey)
{
    return CreateDataHelperAuto(filterKey, "")->GetDefaultData();
}

/// What an owner does when it shows a tree.
inline void Load(Gui::ISettingsWidget& widget, const Conf::ConstraintMap& constraints, const Property& data)
{
    widget.ResetControls();
    widget.SetConstraints(constraints);
    widget.SetData(data);
}

/// Offers exactly the given values, under the given names.
class OfferedValues : public RefCounted<Conf::IPropertyConstraint>
{
public:
    explicit OfferedValues(std::vector<std::pair<std::string, Property>> values)
        : m_values(std::move(values))
    {}

    void Apply(const Conf::ConsumerPtr& consumer) const override
    {
        for (const auto& [name, value] : m_values)
            consumer->AddValue(name, value);
        consumer->Commit();
    }

    bool Test(const Property& /*value*/) const override { return true; }
    std::string GetDescription(const std::string& /*path*/) const override { return {}; }

private:
    std::vector<std::pair<std::string, Property>> m_values;
};

inline QString CurrentText(const QObject* widget, const QString& box)
{
    return Find<QComboBox>(widget, box)->currentText();
}

} // namespace Zelnor::Test
