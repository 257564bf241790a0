#pragma once

#include "Json.h"

#include <Conf/IPropertyRule.h>

namespace Zelnor::Conf {

/// `{"values": [...]}` or `{"min": a, "max": b, "step": s}`, with an optional "description".
ConstraintPtr MakeConstraint(const Json& constraint);

/// A constraint on the path "then" that holds "when" another path "is" one of some values,
/// or always when there is no "when".
RulePtr MakeRule(const Json& rule);

} // namespace Zelnor::Conf
