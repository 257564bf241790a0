/*
 * Turns JSON descriptions of allowed values into constraint and rule objects. MakeConstraint picks
 * a list or a range by the keys present, and Rule calls it twice, once for the condition on its
 * master path and once for the limit on its slave path. A constraint passes what it allows to a
 * consumer through Apply and judges a single value through Test. RecordingConsumer is a consumer
 * that keeps the values a list offers, so that they can be read back as one property.
 */
#include "Constraints.h"

#include <Conf/IFormatCodecVideo.h>
#include <Core/RefCounted.h>
#include <Proc/Filters.h>

#include <QString>

namespace Zelnor::Conf {

using Core::Property;

namespace {

// Works for a property of any kind, because one without children finds neither tag.
bool IsFrameSize(const Property& value)
{
    return value.ChildExists(IFormatCodecVideo::TAG_WIDTH) && value.ChildExists(IFormatCodecVideo::TAG_HEIGHT);
}

// Both arguments must have passed IsFrameSize, since indexing throws when a child is missing.
bool SameSize(const Property& a, const Property& b)
{
    return a[IFormatCodecVideo::TAG_WIDTH].HasSameData(b[IFormatCodecVideo::TAG_WIDTH])
           && a[IFormatCodecVideo::TAG_HEIGHT].HasSameData(b[IFormatCodecVideo::TAG_HEIGHT]);
}

std::string NameOf(const Property& value)
{
    if (IsFrameSize(value))
        return NameOf(value[IFormatCodecVideo::TAG_WIDTH]) + " x " + NameOf(value[IFormatCodecVideo::TAG_HEIGHT]);
    // Shows a ratio as a decimal with five significant digits, so 30000/1001 reads 29.97.
    if (value.GetType() == PropertyTypes::Ratio)
        return QString::number(boost::rational_cast<double>(value.GetRatio()), 'g', 5).toStdString();
    return Core::PropertyValueToString(value);
}

class DescribedConstraint : public RefCounted<IPropertyConstraint>
{
public:
    explicit DescribedConstraint(const Json& constraint)
        : m_description(constraint.value("description", ""))
    {}

    std::string GetDescription(const std::string& /*path*/) const override { return m_description; }

private:
    std::string m_description;
};

class ListConstraint final : public DescribedConstraint
{
public:
    explicit ListConstraint(const Json& constraint)
        : DescribedConstraint(constraint)
    {
        for (const Json& value : constraint.at("values"))
            m_values.push_back(ToProperty("", value));
    }

    void Apply(const ConsumerPtr& consumer) const override
    {
        for (const Property& value : m_values)
            consumer->AddValue(NameOf(value), value);
        consumer->Commit();
    }

    bool Test(const Property& value) const override
    {
        // A frame size picked from a list is stored as the custom mode, beside its width and height: a
        // value that holds a width and a height, such as that node, is judged by them. The mode alone is
        // what the resize widget reports for whichever listed size it shows, and it offers no other.
        const bool isCustomSize = value.HasSameData(Property("", Proc::IResize::FRAME_SIZE_CUSTOM));
        return std::any_of(m_values.begin(), m_values.end(), [&](const Property& allowed) {
            // Only width and height are compared here; HasSameData on the whole nodes would also
            // fail on an extra child such as the stored mode.
            if (IsFrameSize(allowed) && IsFrameSize(value))
                return SameSize(allowed, value);
            return allowed.HasSameData(value) || (isCustomSize && IsFrameSize(allowed));
        });
    }

private:
    std::vector<Property> m_values;
};

class RangeConstraint final : public DescribedConstraint
{
public:
    // A step below 1 is raised to 1, because Test divides by it; min and max have no default and
    // must be present.
    explicit RangeConstraint(const Json& constraint)
        : DescribedConstraint(constraint)
        , m_min(constraint.at("min"))
        , m_max(constraint.at("max"))
        , m_step(std::max(constraint.value("step", 1LL), 1LL))
    {}

    void Apply(const ConsumerPtr& consumer) const override
    {
        consumer->SetMinValue(m_min);
        consumer->SetMaxValue(m_max);
        consumer->SetStep(m_step);
        consumer->Commit();
    }

    bool Test(const Property& value) const override
    {
        if (value.GetType() != PropertyTypes::Int64)
            return false;
        const long long number = value.GetInt64();
        // The distance from the minimum may exceed the signed range; it always fits the unsigned one.
        const auto distance = static_cast<unsigned long long>(number) - static_cast<unsigned long long>(m_min);
        // With a minimum of -10 and a step of 4, the value 2 lies 12 away and passes, while 3 lies
        // 13 away and leaves a remainder of 1. Below the minimum the unsigned distance wraps
        // around, but the first comparison has already failed by then.
        return number >= m_min && number <= m_max && distance % static_cast<unsigned long long>(m_step) == 0;
    }

private:
    long long m_min;
    long long m_max;
    long long m_step;
};

class Rule final : public RefCounted<IPropertyRule>
{
public:
    // Without "is" the condition becomes an empty list, whose Test rejects every value. The rule
    // object itself also serves as the constraint description, so its values or limits sit beside
    // "when" and "then".
    explicit Rule(const Json& rule)
        : m_masterPath(rule.value("when", ""))
        , m_slavePath(rule.at("then"))
        , m_condition(MakeConstraint({{"values", rule.value("is", Json::array())}}))
        , m_constraint(MakeConstraint(rule))
    {}

    const std::string& GetMasterPath() const override { return m_masterPath; }
    const std::string& GetSlavePath() const override { return m_slavePath; }
    ConstraintPtr GetCondition() const override { return m_condition; }
    ConstraintPtr GetConstraint() const override { return m_constraint; }

private:
    std::string m_masterPath;
    std::string m_slavePath;
    ConstraintPtr m_condition;
    ConstraintPtr m_constraint;
};

// A range offers no single values, so its limits are ignored and GetValue stays empty for it.
class RecordingConsumer final : public RefCounted<IConstraintConsumer>
{
public:
    void Reset() override { m_offered = Property(""); }
    void AddValue(const std::string& /*name*/, const Property& value) override { m_offered.Add(value); }
    Property GetValue() const override { return m_offered; }

    void Commit() override {}
    void SetMaxValue(double) override {}
    void SetMaxValue(long long) override {}
    void SetMinValue(double) override {}
    void SetMinValue(long long) override {}
    void SetStep(double) override {}
    void SetStep(long long) override {}
    void SetValue(const Property&) override {}

private:
    Property m_offered{""};
};

} // namespace

ConstraintPtr MakeConstraint(const Json& constraint)
{
    // The values key wins over any range keys; without it, min and max must exist or the
    // constructor throws.
    if (constraint.contains("values"))
        return new ListConstraint(constraint);
    return new RangeConstraint(constraint);
}

RulePtr MakeRule(const Json& rule)
{
    return new Rule(rule);
}

ConsumerPtr FakeConstraintConsumer::Create()
{
    return new RecordingConsumer;
}

} // namespace Zelnor::Conf
