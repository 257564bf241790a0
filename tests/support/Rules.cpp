#include "Rules.h"

#include <Conf/IConstraintConsumer.h>
#include <Core/RefCounted.h>
#include <Proc/Filters.h>

#include <cmath>

namespace Zelnor::Test {

using Core::Property;

namespace {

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
        if (std::isnan(value))
            return std::nullopt;
        return std::llround(std::clamp(value, -9.2e18, 9.2e18));
    }
};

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
        const bool inForce =
            master.empty()
            || (settings.ChildExistsByPath(master) && rule->GetCondition()->Test(settings.ChildByPath(master)));
        if (!inForce || !settings.ChildExistsByPath(slave))
            continue;
        const bool customSize = settings.ChildByPath(slave).HasSameData(Property("", Proc::IResize::FRAME_SIZE_CUSTOM));
        const std::string judged = customSize ? slave.substr(0, slave.rfind(Property::SEPARATOR)) : slave;
        if (!rule->GetConstraint()->Test(settings.ChildByPath(judged)))
            broken.push_back(slave);
    }
    return broken;
}

} // namespace Zelnor::Test
