// The preset's rules inside one stream: while a master setting passes a condition, a slave setting may
// only take what a constraint allows.

#include "PresetDialog.h"

#include "ConstraintMerger.h"
#include "Logging.h"
#include "PresetDialogCommon.h"
#include "WellFormedPreset.h"

#include <App/AlertBox.h>
#include <Core/Localization.h>

#include <QScopedValueRollback>

namespace Zelnor::Gui {

using Core::Property;

using Mergers = std::map<std::string, boost::intrusive_ptr<ConstraintMerger>>;

void PresetDialog::Stream::ReloadRules()
{
    VLOG(VERBOSE_TRACE) << "ReloadRules()";
    google::FlushLogFiles(google::GLOG_INFO);

    m_rules.clear();
    if (m_formatDataHelper)
        m_formatDataHelper->GetRules(m_rules);
    for (const auto& [layout, filter] : m_filters) {
        if (filter.dataHelper)
            filter.dataHelper->GetRules(m_rules);
    }
}

/// A rule without master is in force whenever all rules are; any other while its master's value passes
/// the condition.
bool PresetDialog::Stream::IsActive(const Conf::IPropertyRule& rule, const std::string& path, bool logMissingMaster)
{
    const std::string& master = rule.GetMasterPath();
    if (path.empty() && master.empty())
        return true;
    if (!path.empty() && master != path)
        return false;

    const Conf::ConsumerPtr control = ControlByPath(master);
    if (!control) {
        LOG_IF(WARNING, logMissingMaster) << "Setting '" << master << "' is not found!";
        return false;
    }
    const Property value = control->GetValue();
    return !value.IsEmpty() && rule.GetCondition()->Test(value);
}

/// One merger per slave of the rules in force for \a path. Each also takes the constraints of the rules
/// on the same slave whose other masters pass their conditions, so that the slave gets what all allow.
Mergers PresetDialog::Stream::CollectConstraints(const std::string& path)
{
    Mergers mergers;
    const Conf::RuleList rules = m_rules;
    for (const auto& [helperId, rule] : rules) {
        if (!IsActive(*rule, path, true))
            continue;

        const std::string& slave = rule->GetSlavePath();
        const Conf::ConsumerPtr control = ControlByPath(slave);
        if (!control) {
            VLOG(VERBOSE_WARNING) << "Setting '" << slave << "' is not found!";
            continue;
        }

        boost::intrusive_ptr<ConstraintMerger>& merger = mergers[slave];
        if (!merger) {
            merger = ConstraintMerger::Create(control);
            // Whatever a rule allows, the chooser offers only codecs that the format takes.
            if (const std::string codecKey = PresetPaths::CodecKeyOf(slave); !codecKey.empty()) {
                if (const Conf::ConstraintPtr codecs = FormatCodecConstraint(codecKey))
                    codecs->Apply(merger);
            }
        }
        rule->GetConstraint()->Apply(merger);

        for (const auto& [otherHelperId, other] : rules) {
            if (other->GetSlavePath() != slave || other->GetMasterPath() == rule->GetMasterPath())
                continue;
            const Conf::ConsumerPtr master = ControlByPath(other->GetMasterPath());
            if (master && other->GetCondition()->Test(master->GetValue()))
                other->GetConstraint()->Apply(merger);
        }
    }
    return mergers;
}

void PresetDialog::Stream::ApplyRules(const std::string& path)
{
    Paths handled;
    ApplyRules(path, path.empty() ? Settle::Load : Settle::Edit, handled);
}

/// Re-constrains the slaves of the rules in force for \a path, all of them for the empty path, while the
/// Stream hears nothing; then carries on from every slave whose value has changed.
void PresetDialog::Stream::ApplyRules(const std::string& path, Settle settle, Paths& handled)
{
    std::map<std::string, Property> before;
    for (const auto& [helperId, rule] : Conf::RuleList(m_rules)) {
        if (const Conf::ConsumerPtr slave = ControlByPath(rule->GetSlavePath()))
            before.emplace(rule->GetSlavePath(), slave->GetValue());
    }

    {
        QScopedValueRollback quiet(m_notificationsEnabled, false);
        if (!path.empty())
            ResetSlaves(path);
        for (const auto& [slave, merger] : CollectConstraints(path))
            ConstrainSlave(slave, *merger, settle);
    }

    for (const auto& [slave, value] : before) {
        const Conf::ConsumerPtr control = ControlByPath(slave);
        if (control && !control->GetValue().HasSameData(value))
            React(slave, handled);
    }
    KeepUnshownSlavesWithinRules();
}

/// A slave that no control shows, such as the pixel aspect, takes no constraint from the rules in force as
/// a control does: where what it holds breaks one of them, it takes the allowed value nearest to it, so that
/// what the dialog keeps passes every rule also where the user cannot see it.
void PresetDialog::Stream::KeepUnshownSlavesWithinRules()
{
    std::map<std::string, std::vector<Conf::ConstraintPtr>> ruled;
    for (const auto& [helperId, rule] : Conf::RuleList(m_rules)) {
        const std::string& slave = rule->GetSlavePath();
        if (!ControlByPath(slave) && IsActive(*rule, "", false))
            ruled[slave].push_back(rule->GetConstraint());
    }

    for (auto& [slave, allowed] : ruled) {
        Filter* filter = FilterByPath(slave);
        if (!filter || !filter->dataHelper || !filter->widget)
            continue;
        const std::string tag = PresetPaths::SplitPath(slave).second;
        Property data = filter->widget->GetData();
        if (data.GetType() != PropertyTypes::Array || !data.ChildExistsByPath(tag))
            continue;
        Property& value = data.ChildByPath(tag);
        if (value.GetType() == PropertyTypes::Array)
            continue;
        Conf::ConstraintMap own;
        filter->dataHelper->GetConstraints(own);
        if (const auto constraint = own.find(tag); constraint != own.end())
            allowed.push_back(constraint->second);
        // The value itself where every constraint allows it.
        const std::optional<Property> replacement = NearestAllowed(value, allowed);
        if (!replacement || replacement->HasSameData(value))
            continue;
        LOG(WARNING) << "The setting '" << slave << "' of the " << m_type << " stream, which no control shows, holds '"
                     << Core::PropertyValueToString(value) << "', which the rules in force refuse; it takes '"
                     << Core::PropertyValueToString(*replacement) << "'.";
        value.CopyDataFrom(*replacement);
        QScopedValueRollback quiet(m_notificationsEnabled, false);
        filter->widget->SetData(data);
    }
}

void PresetDialog::Stream::ConstrainSlave(const std::string& path, ConstraintMerger& merger, Settle settle)
{
    const Conf::ConsumerPtr control = ControlByPath(path);
    if (!control)
        return;

    Property kept = control->GetValue();
    if ((settle == Settle::Load || kept.IsEmpty()) && m_data.ChildExistsByPath(path))
        kept = m_data.ChildByPath(path);

    control->Reset();
    merger.ApplyConstraints();

    // Rules that allow no codec together must not leave the stream without one.
    if (const std::string codecKey = PresetPaths::CodecKeyOf(path);
        !codecKey.empty() && control->GetValue().IsEmpty()) {
        if (const Conf::ConstraintPtr codecs = FormatCodecConstraint(codecKey)) {
            control->Reset();
            codecs->Apply(control);
        }
    }

    if (!kept.IsEmpty())
        control->SetValue(kept);
}

/// Every slave of a rule on \a path returns to its own constraint, whether the rule is still in force or
/// not; the rules in force then narrow it again.
void PresetDialog::Stream::ResetSlaves(const std::string& path)
{
    for (const auto& [helperId, rule] : Conf::RuleList(m_rules)) {
        if (rule->GetMasterPath() != path || !ControlByPath(path))
            continue;
        const std::string& slavePath = rule->GetSlavePath();
        const Conf::ConsumerPtr slave = ControlByPath(slavePath);
        if (!slave)
            continue;

        const Property kept = slave->GetValue();
        slave->Reset();
        ResetControlData(slavePath, kept);
    }
}

/// Gives the control at \a path its own constraint, and \a value or else its default.
void PresetDialog::Stream::ResetControlData(const std::string& path, const Property& value)
{
    if (const std::string codecKey = PresetPaths::CodecKeyOf(path); !codecKey.empty()) {
        if (const Conf::ConstraintPtr codecs = FormatCodecConstraint(codecKey))
            codecs->Apply(m_codecControl);
        if (!value.IsEmpty())
            m_codecControl->SetValue(value);
        return;
    }

    Filter* filter = FilterByPath(path);
    if (!filter || !filter->dataHelper || !filter->widget)
        return;

    const std::string tag = PresetPaths::SplitPath(path).second;
    Conf::ConstraintMap constraints;
    filter->dataHelper->GetConstraints(constraints);
    Conf::ConstraintMap own;
    if (const auto constraint = constraints.find(tag); constraint != constraints.end())
        own.insert(*constraint);
    filter->widget->SetConstraints(own);

    // Only this control takes the value: the others, the master among them, may be in the middle of an edit.
    Property kept = value;
    if (kept.IsEmpty()) {
        const Property defaults = filter->dataHelper->GetDefaultData();
        if (defaults.ChildExistsByPath(tag))
            kept = defaults.ChildByPath(tag);
    }
    const Conf::ConsumerPtr control = filter->widget->GetControl(tag);
    if (control && !kept.IsEmpty())
        control->SetValue(kept);
}

bool PresetDialog::Stream::CheckRules(bool alert, const std::string& path)
{
    for (const auto& [helperId, rule] : Conf::RuleList(m_rules)) {
        if (!IsActive(*rule, path, false))
            continue;
        const Conf::ConsumerPtr slave = ControlByPath(rule->GetSlavePath());
        if (!slave)
            continue;

        bool holds = false;
        std::string description;
        try {
            const Conf::ConstraintPtr constraint = rule->GetConstraint();
            holds = constraint->Test(slave->GetValue());
            if (!holds && alert)
                description = constraint->GetDescription(rule->GetSlavePath());
        } catch (const Exception& error) {
            VLOG(VERBOSE_EXCEPTION) << boost::diagnostic_information(error);
        }
        if (holds)
            continue;
        if (!alert)
            return false;

        const std::string text = description.empty()
                                     ? std::string()
                                     : Core::GetLocalizationManagerForDomain(MESSAGE_DOMAIN).Translate(description);
        if (text.empty()) {
            LOG(ERROR) << "Rule (" << rule->GetMasterPath() << "->" << rule->GetSlavePath()
                       << ") does not contains a constraint description.";
        } else {
            App::AlertBox::Exec(App::AlertBox::Level::Warning, QString(),
                                PresetDialog::tr("Invalid preset settings: %1").arg(QString::fromStdString(text)),
                                QMessageBox::NoButton, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        }
        return false;
    }
    return true;
}

bool PresetDialog::Stream::IsAcceptable()
{
    return CheckRules(true, "");
}

} // namespace Zelnor::Gui
