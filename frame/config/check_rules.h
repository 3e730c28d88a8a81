#pragma once
// A small evaluator for the check rules of the Parameter file. A rule is a list of
// tokens forming one expression over numbers (the values of a row's parameters are
// already put in place of their key tokens): arithmetic, comparisons and the logical
// operators And, Or, Xor, Not, Eqv, Imp with the usual precedence; True is -1 and False
// is 0. Nothing is ever run: an expression that does not parse or cannot be computed
// simply fails its rule.
#include <QStringList>
#include <cstdint>
#include <optional>

// The value of the expression formed by the tokens, rounded to a whole number; empty
// when the expression is malformed or cannot be computed (division by zero, overflow).
namespace cfg {
std::optional<int32_t> checkRuleValue(const QStringList& tokens);
// The rule's result as a whole number: -1 when the rule holds; anything else (0 for an
// expression that cannot be computed) means it fails.
int32_t evaluateCheckRule(const QStringList& tokens);
} // namespace cfg
