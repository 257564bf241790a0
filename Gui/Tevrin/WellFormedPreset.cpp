#include "WellFormedPreset.h"

#include "CodecSelectionDialog.h"
#include "Logging.h"
#include "PresetDialogCommon.h"
#include "PropertyUtils.h"

#include <Conf/IDataHelper.h>
#include <Conf/IFormatFile.h>
#include <Core/RefCounted.h>

#include <cmath>
#include <limits>
#include <set>

namespace Zelnor::Gui {

using Conf::IPreset;
using Core::Property;

namespace {

/// The constraints on the settings of one stream or of the format, by the setting's path below that node.
using Constraints = std::map<std::string, std::vector<Conf::ConstraintPtr>>;

/// Rules that lead back to their own master settle within a few rounds; this many is a loop.
constexpr int MAX_RULE_ROUNDS = 8;

/// What one constraint offers: a list of values, or a range of numbers with a step.
class Offer final : public RefCounted<Conf::IConstraintConsumer>
{
public:
    static boost::intrusive_ptr<Offer> Of(const Conf::IPropertyConstraint& constraint)
    {
        boost::intrusive_ptr<Offer> offer(new Offer);
        constraint.Apply(offer);
        return offer;
    }

    bool IsList() const { return m_isList; }
    const std::vector<Property>& Values() const { return m_values; }
    std::optional<double> Low() const { return m_low; }
    std::optional<double> High() const { return m_high; }
    std::optional<long long> LowInteger() const { return m_lowInteger; }
    std::optional<long long> HighInteger() const { return m_highInteger; }
    long long Step() const { return m_step; }
    /// The kind of value that the constraint offers: that of its first value, or of its bounds.
    std::optional<PropertyTypes> Kind() const
    {
        if (m_isList)
            return m_values.empty() ? std::nullopt : std::optional(m_values.front().GetType());
        if (!m_low && !m_high)
            return std::nullopt;
        return m_isWhole ? PropertyTypes::Int64 : PropertyTypes::Double;
    }

    void Reset() override {}
    void AddValue(const std::string& /*name*/, const Property& value) override
    {
        m_isList = true;
        m_values.push_back(value);
    }
    void Commit() override {}

    // A bound that is not a number is no bound.
    void SetMaxValue(double value) override
    {
        if (std::isnan(value))
            return;
        m_isWhole = false;
        m_high = value;
        m_highInteger = Saturated(std::floor(value));
    }
    void SetMaxValue(long long value) override
    {
        m_high = static_cast<double>(value);
        m_highInteger = value;
    }
    void SetMinValue(double value) override
    {
        if (std::isnan(value))
            return;
        m_isWhole = false;
        m_low = value;
        m_lowInteger = Saturated(std::ceil(value));
    }
    void SetMinValue(long long value) override
    {
        m_low = static_cast<double>(value);
        m_lowInteger = value;
    }
    void SetStep(double value) override
    {
        if (std::isfinite(value) && value >= 1)
            m_step = Saturated(std::round(value));
    }
    void SetStep(long long value) override { m_step = std::max(value, 1LL); }

    Property GetValue() const override { return Property(""); }
    void SetValue(const Property& /*value*/) override {}

private:
    static long long Saturated(double value)
    {
        using Limits = std::numeric_limits<long long>;
        if (value >= 9223372036854775808.0)
            return Limits::max();
        if (value <= -9223372036854775808.0)
            return Limits::min();
        return static_cast<long long>(value);
    }

    bool m_isList = false;
    /// No bound was given as a double.
    bool m_isWhole = true;
    std::vector<Property> m_values;
    std::optional<double> m_low;
    std::optional<double> m_high;
    std::optional<long long> m_lowInteger;
    std::optional<long long> m_highInteger;
    long long m_step = 1;
};

const std::vector<Conf::ConstraintPtr>& ConstraintsAt(const Constraints& constraints, const std::string& path)
{
    static const std::vector<Conf::ConstraintPtr> none;
    const auto found = constraints.find(path);
    return found != constraints.end() ? found->second : none;
}

void AddConstraints(Constraints& to, const Conf::ConstraintMap& constraints, const std::string& prefix)
{
    for (const auto& [path, constraint] : constraints) {
        if (constraint)
            to[prefix.empty() ? path : JoinPath(prefix, path)].push_back(constraint);
    }
}

bool PassesAll(const Property& value, const std::vector<Conf::ConstraintPtr>& constraints)
{
    return std::all_of(constraints.begin(), constraints.end(), [&value](const Conf::ConstraintPtr& constraint) {
        try {
            return constraint->Test(value);
        } catch (const std::exception& error) {
            VLOG(VERBOSE_EXCEPTION) << boost::diagnostic_information(error);
            return false;
        }
    });
}

/// The value as a number, where it is a finite number of any kind.
std::optional<double> NumberOf(const Property& value)
{
    switch (value.GetType()) {
    case PropertyTypes::Int64:
        return static_cast<double>(value.GetInt64());
    case PropertyTypes::Double:
        return std::isfinite(value.GetDouble()) ? std::optional(value.GetDouble()) : std::nullopt;
    case PropertyTypes::Ratio:
        return boost::rational_cast<double>(value.GetRatio());
    default:
        return std::nullopt;
    }
}

/// A value as a log line names it: long texts are cut short.
std::string Described(const Property& value)
{
    if (value.GetType() == PropertyTypes::Array)
        return "a node";
    if (value.GetType() == PropertyTypes::None)
        return "no value";
    constexpr std::size_t shown = 40;
    const std::string text = Core::PropertyValueToString(value);
    return "'" + (text.size() > shown ? text.substr(0, shown) + "..." : text) + "'";
}

/// The whole number in [low, high] on the step's grid from \a base that is nearest to \a wanted, the lower
/// of two that are as near.
std::optional<long long> NearestOnGrid(double wanted, long long low, long long high, long long base, long long step)
{
    if (low > high)
        return std::nullopt;
    // Wider than a double where the platform has it, so that large bounds stay exact.
    using Wide = long double;
    const Wide clamped = std::clamp<Wide>(wanted, low, high);
    // Halfway between two steps, the lower one.
    Wide nearest = base + std::ceil((clamped - base) / step - 0.5L) * step;
    if (nearest > high)
        nearest -= step;
    if (nearest < low)
        nearest += step;
    if (nearest < low || nearest > high)
        return std::nullopt;
    return static_cast<long long>(nearest);
}

/// The value of \a kind that every constraint allows and that lies nearest to \a wanted, the lower of two
/// that are as near.
std::optional<Property> Nearest(double wanted, PropertyTypes kind, const std::vector<Conf::ConstraintPtr>& constraints)
{
    std::vector<boost::intrusive_ptr<Offer>> offers;
    offers.reserve(constraints.size());
    for (const Conf::ConstraintPtr& constraint : constraints)
        offers.push_back(Offer::Of(*constraint));

    const auto list = std::find_if(offers.begin(), offers.end(), [](const auto& offer) { return offer->IsList(); });
    if (list != offers.end()) {
        std::optional<Property> best;
        double bestNumber = 0;
        for (const Property& value : (*list)->Values()) {
            const std::optional<Property> candidate = SameValueAs(kind, value);
            const std::optional<double> number = candidate ? NumberOf(*candidate) : std::nullopt;
            if (!number || !PassesAll(*candidate, constraints))
                continue;
            const double distance = std::abs(*number - wanted);
            const double bestDistance = std::abs(bestNumber - wanted);
            if (!best || distance < bestDistance || (distance == bestDistance && *number < bestNumber)) {
                best = candidate;
                bestNumber = *number;
            }
        }
        return best;
    }

    if (offers.empty())
        return std::nullopt;
    if (kind == PropertyTypes::Double) {
        double low = -std::numeric_limits<double>::infinity();
        double high = std::numeric_limits<double>::infinity();
        for (const auto& offer : offers) {
            low = std::max(low, offer->Low().value_or(low));
            high = std::min(high, offer->High().value_or(high));
        }
        const Property candidate("", std::clamp(wanted, low, std::max(low, high)));
        return PassesAll(candidate, constraints) ? std::optional(candidate) : std::nullopt;
    }
    if (kind != PropertyTypes::Int64)
        return std::nullopt;

    using Limits = std::numeric_limits<long long>;
    long long low = Limits::min();
    long long high = Limits::max();
    const Offer* stepped = offers.front().get();
    for (const auto& offer : offers) {
        low = std::max(low, offer->LowInteger().value_or(low));
        high = std::min(high, offer->HighInteger().value_or(high));
        if (offer->Step() > stepped->Step())
            stepped = offer.get();
    }
    const long long base = stepped->LowInteger().value_or(0);
    const std::optional<long long> nearest = NearestOnGrid(wanted, low, high, base, stepped->Step());
    if (!nearest)
        return std::nullopt;
    const Property candidate("", *nearest);
    return PassesAll(candidate, constraints) ? std::optional(candidate) : std::nullopt;
}

/// The first value of \a kind that a list among \a constraints offers and that they all allow.
std::optional<Property> FirstAllowed(PropertyTypes kind, const std::vector<Conf::ConstraintPtr>& constraints)
{
    for (const Conf::ConstraintPtr& constraint : constraints) {
        const boost::intrusive_ptr<Offer> offer = Offer::Of(*constraint);
        for (const Property& value : offer->Values()) {
            std::optional<Property> candidate = SameValueAs(kind, value);
            if (candidate && PassesAll(*candidate, constraints))
                return candidate;
        }
    }
    return std::nullopt;
}

/// What a setting takes in place of a value that it cannot hold: the allowed value nearest to it where it
/// is a number and \a nearest is set, else the default, else the allowed value nearest to the default,
/// else the first value offered. Nothing where no value of the default's kind is allowed.
std::optional<Property> Replacement(const Property& value, const Property& fallback,
                                    const std::vector<Conf::ConstraintPtr>& constraints, bool nearest)
{
    const PropertyTypes kind = fallback.GetType();
    const std::optional<double> number = nearest ? NumberOf(value) : std::nullopt;
    if (number) {
        if (std::optional<Property> candidate = Nearest(*number, kind, constraints))
            return candidate;
    }
    Property data("");
    data.CopyDataFrom(fallback);
    if (PassesAll(data, constraints))
        return data;
    if (const std::optional<double> fallbackNumber = NumberOf(fallback)) {
        if (std::optional<Property> candidate = Nearest(*fallbackNumber, kind, constraints))
            return candidate;
    }
    return FirstAllowed(kind, constraints);
}

/// What a setting whose default its constraints refuse takes in place of a value that they refuse: a value of
/// the kind that they offer, found as Replacement() finds one. Nothing where they offer no value.
std::optional<Property> AllowedReplacement(const Property& value, const std::vector<Conf::ConstraintPtr>& constraints,
                                           bool nearest)
{
    std::optional<PropertyTypes> kind;
    for (const Conf::ConstraintPtr& constraint : constraints) {
        if ((kind = Offer::Of(*constraint)->Kind()))
            break;
    }
    if (!kind)
        return std::nullopt;
    std::optional<Property> fallback = FirstAllowed(*kind, constraints);
    if (!fallback)
        fallback = Nearest(0, *kind, constraints);
    return fallback ? Replacement(value, *fallback, constraints, nearest) : std::nullopt;
}

/// Whether the constraints name a setting below \a path, so that a node there holds settings.
bool HoldsSettings(const Constraints& constraints, const std::string& path)
{
    const std::string below = path + Property::SEPARATOR;
    const auto first = constraints.lower_bound(below);
    return first != constraints.end() && first->first.compare(0, below.size(), below) == 0;
}

/// Whether a setting keeps a value of its own kind: not where a double is not a finite number.
bool CanHold(const Property& value)
{
    return value.GetType() != PropertyTypes::Double || std::isfinite(value.GetDouble());
}

/// How a node that the defaults describe is made well formed.
enum class Keep {
    /// What the node holds beside the defaults' settings stays, and a number that is not allowed takes the
    /// allowed value nearest to it.
    Everything,
    /// The node carries settings over to another codec: only the settings that the defaults name, and only
    /// values that are allowed as they are.
    AllowedAsTheyAre,
};

class WellFormer
{
public:
    explicit WellFormer(const std::string& where)
        : m_where(where)
    {}

    void Node(Property& node, const Property& defaults, const std::string& path, const Constraints& constraints,
              Keep keep) const
    {
        if (node.GetType() != PropertyTypes::Array) {
            Log(path, node, "its defaults");
            node.CopyDataFrom(defaults);
            return;
        }
        for (const Property& setting : defaults) {
            if (setting.GetType() == PropertyTypes::None)
                continue;
            const std::string settingPath = path.empty() ? setting.GetName() : JoinPath(path, setting.GetName());
            const std::vector<Conf::ConstraintPtr>& allowed = ConstraintsAt(constraints, settingPath);
            const auto own = node.FindChild(setting.GetName());
            if (!allowed.empty() && !PassesAll(setting, allowed)) {
                // The default is no guide to what the setting holds, and never takes the place of what they allow.
                LogOddDefault(settingPath, setting, "which its constraints refuse");
                OddDefault(node, setting.GetName(), settingPath, allowed, keep);
            } else if (own == node.end()) {
                node.Add(setting);
            } else if (setting.GetType() != PropertyTypes::Array && own->GetType() == PropertyTypes::Array
                       && own->Count() > 0 && HoldsSettings(constraints, settingPath)) {
                LogOddDefault(settingPath, setting, "where its settings stand");
            } else if (setting.GetType() == PropertyTypes::Array)
                Node(*own, setting, settingPath, constraints, keep);
            else
                Leaf(*own, setting, settingPath, ConstraintsAt(constraints, settingPath), keep);
        }
        if (keep == Keep::AllowedAsTheyAre) {
            Property named(node.GetName());
            for (const Property& setting : node) {
                if (defaults.ChildExists(setting.GetName()))
                    named.Add(setting);
            }
            node = std::move(named);
        }
    }

    void Leaf(Property& value, const Property& fallback, const std::string& path,
              const std::vector<Conf::ConstraintPtr>& constraints, Keep keep) const
    {
        const std::optional<Property> same =
            value.GetType() == PropertyTypes::Array ? std::nullopt : SameValueAs(fallback.GetType(), value);
        if (same && CanHold(*same) && PassesAll(*same, constraints)) {
            value.CopyDataFrom(*same);
            return;
        }
        const std::optional<Property> replacement =
            Replacement(same ? *same : value, fallback, constraints, keep == Keep::Everything);
        const Property& taken = replacement ? *replacement : fallback;
        Log(path, value, Described(taken));
        value.CopyDataFrom(taken);
    }

    /// Where the default of a setting is refused by \a constraints: a value that they allow stays as it is,
    /// any other gives way to one of the kind that they offer, and a missing setting stays missing.
    void OddDefault(Property& node, const std::string& name, const std::string& path,
                    const std::vector<Conf::ConstraintPtr>& constraints, Keep keep) const
    {
        const auto own = node.FindChild(name);
        if (own == node.end()
            || (own->GetType() != PropertyTypes::Array && CanHold(*own) && PassesAll(*own, constraints)))
            return;
        if (const std::optional<Property> replacement =
                AllowedReplacement(*own, constraints, keep == Keep::Everything)) {
            Log(path, *own, Described(*replacement));
            own->CopyDataFrom(*replacement);
        }
    }

    /// Gives each slave of a rule in force a value that all of them allow.
    void Rules(Property& stream, const Conf::RuleList& rules, const Constraints& constraints,
               const Property& defaults) const
    {
        std::set<std::string> slaves;
        for (const auto& [helperId, rule] : rules)
            slaves.insert(rule->GetSlavePath());

        for (int round = 0; round < MAX_RULE_ROUNDS; ++round) {
            bool changed = false;
            for (const std::string& slave : slaves) {
                // The codec's own settings follow the codec, which the chooser's offer decides.
                if (!PresetPaths::CodecKeyOf(slave).empty() || !stream.ChildExistsByPath(slave))
                    continue;
                Property& value = stream.ChildByPath(slave);
                std::vector<Conf::ConstraintPtr> allowed = ConstraintsAt(constraints, slave);
                bool ruled = false;
                for (const auto& [helperId, rule] : rules) {
                    if (rule->GetSlavePath() == slave && InForce(stream, *rule)) {
                        allowed.push_back(rule->GetConstraint());
                        ruled = true;
                    }
                }
                if (!ruled || value.GetType() == PropertyTypes::Array || PassesAll(value, allowed))
                    continue;
                // A default that the constraints refuse gives the setting no kind: the value keeps its own.
                const bool hasDefault = defaults.ChildExistsByPath(slave)
                                        && PassesAll(defaults.ChildByPath(slave), ConstraintsAt(constraints, slave));
                const Property& fallback = hasDefault ? defaults.ChildByPath(slave) : value;
                // Where no value of the setting's kind passes every rule, the controls that show it decide.
                const std::optional<Property> replacement = Replacement(value, fallback, allowed, true);
                if (!replacement || replacement->HasSameData(value))
                    continue;
                Log(slave, value, Described(*replacement) + ", as the rules require");
                value.CopyDataFrom(*replacement);
                changed = true;
            }
            if (!changed)
                return;
        }
        LOG(WARNING) << "The rules of the " << m_where << " do not settle.";
    }

private:
    static bool InForce(const Property& stream, const Conf::IPropertyRule& rule)
    {
        const std::string& master = rule.GetMasterPath();
        if (master.empty())
            return true;
        if (!stream.ChildExistsByPath(master))
            return false;
        const Property& value = stream.ChildByPath(master);
        return !value.IsEmpty() && PassesAll(value, {rule.GetCondition()});
    }

    void LogOddDefault(const std::string& path, const Property& value, const std::string& why) const
    {
        LOG(WARNING) << "The host's default of the setting '" << path << "' of the " << m_where << " is "
                     << Described(value) << ", " << why << "; it takes no value's place.";
    }

    void Log(const std::string& path, const Property& value, const std::string& taken) const
    {
        LOG(WARNING) << "The setting '" << path << "' of the " << m_where << " holds " << Described(value)
                     << ", which it cannot take, and takes " << taken << ".";
    }

    std::string m_where;
};

/// The constraints of the format that concern one stream, by their paths below the stream node: those
/// under the stream's own index and those under its type.
Constraints StreamConstraints(const Conf::ConstraintMap& formatConstraints, const std::string& index,
                              const std::string& type)
{
    const std::string byIndex = JoinPath(IPreset::KEY_STREAMS, index) + Property::SEPARATOR;
    const std::string byType = IPreset::KEY_STREAMS + IPreset::INDEX + type + Property::SEPARATOR;
    Constraints constraints;
    for (const auto& [path, constraint] : formatConstraints) {
        for (const std::string* prefix : {&byIndex, &byType}) {
            if (constraint && path.size() > prefix->size() && path.compare(0, prefix->size(), *prefix) == 0)
                constraints[path.substr(prefix->size())].push_back(constraint);
        }
    }
    return constraints;
}

/// The codecs that the stream's chooser offers, in its order.
std::vector<std::string> OfferedCodecs(const std::vector<Conf::ConstraintPtr>& constraints)
{
    std::vector<std::string> codecs;
    if (constraints.empty())
        return codecs;
    const boost::intrusive_ptr<Offer> offer = Offer::Of(*constraints.front());
    for (const Property& codec : offer->Values()) {
        if (codec.GetType() == PropertyTypes::String && CodecSelectionDialog::Offers(codec.GetString())
            && PassesAll(codec, constraints))
            codecs.push_back(codec.GetString());
    }
    return codecs;
}

/// Gives the stream's codec node of \a codecKey a codec and its settings: where the format takes streams of this
/// type, one that the chooser offers; elsewhere the codec that the node names, where the host knows it. Adds the
/// codec's constraints, rules and defaults to the stream's.
void WellFormCodec(Property& stream, const std::string& codecKey, Constraints& constraints, Conf::RuleList& rules,
                   Property& defaults, const WellFormer& former)
{
    const std::vector<std::string> offered =
        OfferedCodecs(ConstraintsAt(constraints, PresetPaths::CodecIdPath(codecKey)));
    const auto node = stream.FindChild(codecKey);
    if (offered.empty() && node == stream.end())
        return;

    // A text in place of the codec's node names the codec.
    Property codec(codecKey);
    if (node != stream.end() && node->GetType() == PropertyTypes::Array)
        codec.CopyDataFrom(*node);
    else if (node != stream.end() && node->GetType() == PropertyTypes::String)
        codec.SetChildT(Conf::IFormatCodec::TAG_CODEC_ID, node->GetString());
    const std::string id = TypeId(codec);

    const bool isOffered = offered.empty() || std::find(offered.begin(), offered.end(), id) != offered.end();
    const std::string& chosen = isOffered ? id : offered.front();
    const Conf::DataHelperPtr helper = chosen.empty() ? nullptr : CreateDataHelperAuto(codecKey, chosen);
    if (!helper)
        return;
    if (!isOffered)
        LOG(WARNING) << "The codec '" << id << "' in '" << codecKey << "' cannot be offered; '" << chosen
                     << "' takes its place.";
    codec.SetChildT(Conf::IFormatCodec::TAG_CODEC_ID, chosen);

    Conf::ConstraintMap own;
    helper->GetConstraints(own);
    AddConstraints(constraints, own, codecKey);
    helper->GetRules(rules);
    const Property codecDefaults = helper->GetDefaultData();
    defaults.SetChild(codecKey, codecDefaults);

    former.Node(codec, codecDefaults, codecKey, constraints, isOffered ? Keep::Everything : Keep::AllowedAsTheyAre);
    stream.SetChild(codecKey, codec);
}

/// The codecs and filters of a stream take the settings that the host knows for them; where the format takes
/// streams of the stream's type, its codec is one that the chooser offers, and the format's constraints and
/// rules hold too.
void WellFormStream(Property& stream, const Conf::ConstraintMap& formatConstraints, const Conf::RuleList& formatRules)
{
    if (stream.GetType() != PropertyTypes::Array)
        return;
    const std::string type = TextAt(stream, IPreset::KEY_TYPE_ID);
    const bool isStream = type == IPreset::STREAM_TYPE_AUDIO || type == IPreset::STREAM_TYPE_VIDEO;
    Constraints constraints = isStream ? StreamConstraints(formatConstraints, stream.GetName(), type) : Constraints();
    const bool isTaken = isStream && constraints.count(PresetPaths::CodecIdPath(PresetPaths::CodecKeyOfType(type)));

    const WellFormer former("stream '" + stream.GetName() + "'");
    Conf::RuleList rules = isTaken ? formatRules : Conf::RuleList();
    Property defaults(stream.GetName());
    for (const std::string* codecKey : {&IPreset::KEY_FILTER_VIDEO_CODEC, &IPreset::KEY_FILTER_AUDIO_CODEC})
        WellFormCodec(stream, *codecKey, constraints, rules, defaults, former);

    const std::set<std::string> notFilters{IPreset::KEY_TYPE_ID, IPreset::KEY_FILTER_AUDIO_CODEC,
                                           IPreset::KEY_FILTER_VIDEO_CODEC};
    for (Property& filter : stream) {
        const std::string key = filter.GetName();
        const Conf::DataHelperPtr helper = notFilters.count(key) ? nullptr : CreateDataHelperAuto(key, "");
        if (!helper)
            continue;
        Conf::ConstraintMap own;
        helper->GetConstraints(own);
        AddConstraints(constraints, own, key);
        helper->GetRules(rules);
        const Property filterDefaults = helper->GetDefaultData();
        defaults.SetChild(key, filterDefaults);
        former.Node(filter, filterDefaults, key, constraints, Keep::Everything);
    }

    former.Rules(stream, rules, constraints, defaults);
}

} // namespace

std::optional<Property> NearestAllowed(const Property& value, const std::vector<Conf::ConstraintPtr>& constraints)
{
    return Replacement(value, value, constraints, true);
}

Property WellFormedFormat(const Property& format)
{
    if (format.GetType() != PropertyTypes::Array)
        return format;
    Property wellFormed(format);

    // A container that the host does not know brings no settings, constraints or rules of its own.
    const std::string container = TextAt(format, Conf::IFormatFile::TAG_CONTAINER);
    const Conf::DataHelperPtr helper =
        container.empty() ? nullptr : CreateDataHelperAuto(IPreset::KEY_FORMAT, container);
    Conf::ConstraintMap formatConstraints;
    Conf::RuleList rules;
    if (helper) {
        helper->GetConstraints(formatConstraints);
        helper->GetRules(rules);
        Constraints own;
        AddConstraints(own, formatConstraints, "");
        // The streams hold settings of their own, which their codecs and filters describe.
        Property defaults(IPreset::KEY_FORMAT);
        for (const Property& setting : helper->GetDefaultData()) {
            if (setting.GetName() != IPreset::KEY_STREAMS)
                defaults.Add(setting);
            else
                LOG(WARNING) << "The host's defaults of the format '" << container << "' hold '" << IPreset::KEY_STREAMS
                             << "', which the streams' own settings describe; they take "
                             << "no stream's place.";
        }
        WellFormer("format").Node(wellFormed, defaults, "", own, Keep::Everything);
    }

    const auto streams = wellFormed.FindChild(IPreset::KEY_STREAMS);
    if (streams != wellFormed.end() && streams->GetType() == PropertyTypes::Array) {
        for (Property& stream : *streams)
            WellFormStream(stream, formatConstraints, rules);
    }
    return wellFormed;
}

} // namespace Zelnor::Gui
