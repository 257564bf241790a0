#pragma once

#include <Conf/IConstraintConsumer.h>
#include <Core/RefCounted.h>
#include <Gui/Tevrin/TevrinExport.h>

namespace Zelnor::Gui {

/// The base of the adapters that bind a Qt control to a setting. It ignores every offer of a
/// constraint; an adapter overrides the forms that fit its control.
///
/// An adapter never owns its Qt control, and writes to no tree: its widget pulls GetValue().
class TEVRIN_EXPORT PropertyControl : public RefCounted<Conf::IConstraintConsumer>
{
public:
    void Reset() override {}
    void AddValue(const std::string& /*name*/, const Core::Property& /*value*/) override {}
    void Commit() override {}
    void SetMaxValue(double /*value*/) override {}
    void SetMaxValue(long long /*value*/) override {}
    void SetMinValue(double /*value*/) override {}
    void SetMinValue(long long /*value*/) override {}
    void SetStep(double /*value*/) override {}
    void SetStep(long long /*value*/) override {}

protected:
    /// Logs that \a control shows no value of the kind of \a value, and so does not show it.
    static void LogValueOfAnotherKind(const char* control, const Core::Property& value);
};

} // namespace Zelnor::Gui
