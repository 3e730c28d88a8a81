#!/usr/bin/env bash
# Counts the literal amplifier-type comparisons of the floors above the link:
#   check_type_literals.sh <source tree> <limit>
# Facts that differ by amplifier type are read from the link's catalogue (AmpTypeRow) or
# from a per-type column (lnk::AmpTypeColumn) beside the code that uses them; a type
# compared with a number in code is a fact that escaped them. Counted, in the product
# code of frame/, texts/ and the screen folders (tests excluded):
#   - each comparison (== != < <= > >=) of an amplifier-type expression with a number
#     or a type name (KQ_MV1 ...), in either order: "ty == 1 || ty == 2" counts two;
#   - each switch on an amplifier-type expression.
# An amplifier-type expression is a variable named type, type_, ty or ampType (members
# too; a one-letter name is not told apart from other counters, so types are not called t),
# the calls type(), currentType() and ampTypeOf(...), or an element of gAryAmpType.
# Prints every counted line and the total; fails when the total is above the limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

type_expr='(?:\b(?:ty|type|type_|ampType)\b(?!\s*\()|\b(?:type|currentType)\(\)|\bampTypeOf\([^()]*\)|\bgAryAmpType\[[^\]]*\])'
literal='(?:-?\d+\b|\b(?:KQ|KR|KS)_MV\w*)'
op='(?:==|!=|<=|>=|<(?![<=])|>(?![>=]))'
pattern="${type_expr}\s*${op}\s*${literal}|(?<![\w.])${literal}\s*${op}\s*${type_expr}|\bswitch\s*\(\s*${type_expr}\s*\)"

# One comparison found is one count.
source "$(dirname "${BASH_SOURCE[0]}")/above_link_count.sh"
cd "$root"
PATTERN="$pattern" above_link_count

above_link_verdict check_type_literals "literal amplifier-type comparisons" "$limit" \
  "read the fact from lnk::ampTypeRow() or an lnk::AmpTypeColumn instead"
