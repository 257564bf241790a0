#pragma once

#include <Conf/IPropertyConstraint.h>
#include <Conf/IPropertyRule.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

/// What the host's constraints offer and what its rules in force allow, read as a test reads them.
namespace Zelnor::Test {

/// What one constraint offers a control: a list of values, or a range.
struct Offer
{
    std::vector<Core::Property> values;
    /// The bounds of a range; a bound given as a double is rounded to the nearest integer, and one that is no
    /// number (NaN) is no bound.
    std::optional<long long> min;
    std::optional<long long> max;
};

Offer OfferOf(const Conf::IPropertyConstraint& constraint);

/// The slave paths of the rules in force that \a settings break. The rules' paths are taken relative to
/// \a settings, as a stream holds its codec and filters. A rule is in force when it has no master, or when
/// its master is set and meets the condition; a rule whose slave is not set is kept. A size picked from a
/// list is stored as the custom mode beside the size itself: a rule on that mode judges the node that holds it.
std::vector<std::string> BrokenRules(const Conf::RuleList& rules, const Core::Property& settings);

/// The settings of the stream \a index of \a format, by their paths below the stream, that a constraint or a
/// rule in force of the host refuses: the format's, where it takes streams of the stream's type, and those of the
/// stream's codecs and filters. Nothing where the format has no such stream.
std::set<std::string> Breaches(const Core::Property& format, const std::string& index);

} // namespace Zelnor::Test
