/*
 * Finds out which settings of a stream the host's own constraints and rules refuse, and what a
 * single constraint offers. Breaches asks the data helpers of the format, the codecs and the
 * filters for their constraints and rules, brings the constraint paths to one form relative to the
 * stream, and tests the stream's values. BrokenRules does the part for rules and can be used
 * alone. OfferOf works apart from both, by applying a constraint to a consumer that only records.
 */
#include "Rules.h"

#include <Conf/IConstraintConsumer.h>
#include <Conf/IDataHelper.h>
#include <Conf/IFormatCodec.h>
#include <Conf/IFormatFile.h>
#include <Conf/IPreset.h>
#include <Core/RefCounted.h>
#include <Proc/Filters.h>

#include <cmath>

namespace Zelnor::Test {

using Core::Property;

namespace {

// Stands in for a control while a constraint is applied. Values add up, since Reset clears
// nothing, and a later bound replaces an earlier one; so each reading needs a fresh recorder.
class OfferRecorder final : public RefCounted<Conf::IConstraintConsumer>
{
public:
    void Reset() override {}
    void AddValue(const std::string& /*name*/, const Property& value) override { offer.values.push_back(value); }
    void Commit() override {}
    void SetMaxValue(double value) override { offer.max = Rounded(value); }
    void SetMaxValue(long long value) override { offer.max = value; }
    void SetMinValue(double value) override { offer.min = Rounded(value); }
    void SetMinValue(long long value) override { offer.min = value; }
    void SetStep(double /*value*/) override {}
    void SetStep(long long /*value*/) override {}
    Property GetValue() const override { return Property(""); }
    void SetValue(const Property& /*value*/) override {}

    Offer offer;

private:
    static std::optional<long long> Rounded(double value)
    {
        // NaN would pass through the clamp, and llround has no defined result for it.
        if (std::isnan(value))
            return std::nullopt;
        // The limits lie just inside the 64-bit range, which ends near 9.22e18, so an infinite
        // bound becomes 9.2e18 in size instead of overflowing. Halves round away from zero: 2.5
        // gives 3.
        return std::llround(std::clamp(value, -9.2e18, 9.2e18));
    }
};

/// The text that \a node holds under \a name; empty where it holds none.
std::string TextOf(const Property& node, const std::string& name)
{
    if (node.GetType() != PropertyTypes::Array)
        return {};
    // A child of another kind counts as no text, so a damaged tree with a number in this place
    // does not reach GetString.
    const auto child = node.FindChild(name);
    return child != node.end() && child->GetType() == PropertyTypes::String ? child->GetString() : std::string();
}

// An empty path leaves the separator at the end, which Breaches uses to build prefixes.
std::string Joined(const std::string& prefix, const std::string& path)
{
    return prefix.empty() ? path : prefix + Property::SEPARATOR + path;
}

} // namespace

Offer OfferOf(const Conf::IPropertyConstraint& constraint)
{
    const boost::intrusive_ptr<OfferRecorder> recorder(new OfferRecorder);
    constraint.Apply(recorder);
    return recorder->offer;
}

std::vector<std::string> BrokenRules(const Conf::RuleList& rules, const Property& settings)
{
    std::vector<std::string> broken;
    for (const auto& [name, rule] : rules) {
        const std::string& master = rule->GetMasterPath();
        const std::string& slave = rule->GetSlavePath();
        // The order of the checks matters: the condition is asked for only when there is a master
        // path and a value at it.
        const bool inForce =
            master.empty()
            || (settings.ChildExistsByPath(master) && rule->GetCondition()->Test(settings.ChildByPath(master)));
        if (!inForce || !settings.ChildExistsByPath(slave))
            continue;
        const bool customSize = settings.ChildByPath(slave).HasSameData(Property("", Proc::IResize::FRAME_SIZE_CUSTOM));
        // The parent node is judged, but the slave path is what gets reported. A slave path
        // without a separator is left whole, because rfind then gives npos.
        const std::string judged = customSize ? slave.substr(0, slave.rfind(Property::SEPARATOR)) : slave;
        if (!rule->GetConstraint()->Test(settings.ChildByPath(judged)))
            broken.push_back(slave);
    }
    return broken;
}

std::set<std::string> Breaches(const Property& format, const std::string& index)
{
    using Conf::IPreset;
    const std::string streamPath = Joined(IPreset::KEY_STREAMS, index);
    if (format.GetType() != PropertyTypes::Array || !format.ChildExistsByPath(streamPath))
        return {};
    const Property& stream = format.ChildByPath(streamPath);
    if (stream.GetType() != PropertyTypes::Array)
        return {};

    Conf::ConstraintMap constraints;
    Conf::RuleList rules;
    // Constraint paths get the name of the child in front, while rules are kept as they come and
    // must already name their paths from the stream down.
    const auto add = [&constraints, &rules](const Conf::DataHelperPtr& helper, const std::string& prefix) {
        if (!helper)
            return;
        Conf::ConstraintMap own;
        helper->GetConstraints(own);
        for (const auto& [path, constraint] : own)
            constraints[Joined(prefix, path)] = constraint;
        helper->GetRules(rules);
    };
    const std::string type = TextOf(stream, IPreset::KEY_TYPE_ID);
    const Conf::DataHelperPtr formatHelper =
        CreateDataHelperAuto(IPreset::KEY_FORMAT, TextOf(format, Conf::IFormatFile::TAG_CONTAINER));
    if (formatHelper && (type == IPreset::STREAM_TYPE_AUDIO || type == IPreset::STREAM_TYPE_VIDEO)) {
        Conf::ConstraintMap own;
        formatHelper->GetConstraints(own);
        formatHelper->GetRules(rules);
        // By the stream's index, and by its type.
        const std::string byType = IPreset::KEY_STREAMS + IPreset::INDEX + type;
        // The separator at the end keeps stream 1 from matching stream 10. The type comes second,
        // so where both set the same path, the constraint by type replaces the one by index; those
        // of codecs and filters, added later, replace either.
        for (const std::string& prefix : {Joined(streamPath, ""), Joined(byType, "")}) {
            for (const auto& [path, constraint] : own) {
                if (path.rfind(prefix, 0) == 0)
                    constraints[path.substr(prefix.size())] = constraint;
            }
        }
    }
    // A codec's helper depends on the codec id inside the node, while other children are looked up
    // by name alone.
    for (const Property& node : stream) {
        const std::string& key = node.GetName();
        if (key == IPreset::KEY_FILTER_AUDIO_CODEC || key == IPreset::KEY_FILTER_VIDEO_CODEC)
            add(CreateDataHelperAuto(key, TextOf(node, Conf::IFormatCodec::TAG_CODEC_ID)), key);
        else if (key != IPreset::KEY_TYPE_ID)
            add(CreateDataHelperAuto(key, ""), key);
    }

    std::set<std::string> breaches;
    for (const auto& [path, constraint] : constraints) {
        try {
            if (stream.ChildExistsByPath(path) && !constraint->Test(stream.ChildByPath(path)))
                breaches.insert(path);
        } catch (const std::exception&) {
            // A constraint may throw on a value of a kind that it does not expect; that counts as
            // a refusal.
            breaches.insert(path);
        }
    }
    // A slave path that breaks several rules, or a constraint as well, appears once in the set.
    for (const std::string& path : BrokenRules(rules, stream))
        breaches.insert(path);
    return breaches;
}

} // namespace Zelnor::Test
