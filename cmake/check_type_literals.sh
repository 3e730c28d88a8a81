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

cd "$root"
files=()
for dir in frame texts settings_screen settings_files monitoring wizards; do
  [ -d "$dir" ] || continue
  while IFS= read -r f; do
    files+=("$f")
  done < <(find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \) -not -path '*/tests/*' | sort)
done

# Each line without its comment; one comparison found is one count.
total=0
if [ ${#files[@]} -gt 0 ]; then
  report=$(PATTERN="$pattern" perl -ne '
    BEGIN { $total = 0 }
    my $code = $_;
    $code =~ s{//.*$}{};
    my $n = () = $code =~ /$ENV{PATTERN}/g;
    if ($n) { $total += $n; s/^\s+//; print "$ARGV:$.: $_"; }
    close ARGV if eof;
    END { print "TOTAL $total\n" }' "${files[@]}")
  printf '%s\n' "$report" | grep -v '^TOTAL ' || true
  total=$(printf '%s\n' "$report" | sed -n 's/^TOTAL //p')
fi

echo "check_type_literals: $total literal amplifier-type comparisons above the link (limit $limit)"
if [ "$total" -gt "$limit" ]; then
  echo "check_type_literals: read the fact from lnk::ampTypeRow() or an lnk::AmpTypeColumn instead" >&2
  exit 1
fi
