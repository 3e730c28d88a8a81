#!/usr/bin/env bash
# Checks the call rule of the floors over the built libraries:
#   check_layer_calls.sh <manifest> <allowed-list> [nm]
# The manifest (written by qel_layer_calls_manifest, cmake/QelLayerCalls.cmake) has one
# line per library, fields separated by tabs:
#   <name>  <archive>  <forbidden library names, separated by blanks>
# and, where static libraries of the checked folders have no place on the floors, a line
#   #unplaced  -  <their names>
# A library whose objects leave a symbol undefined that neither it nor a library it may
# use defines, but a forbidden one does, calls where it must not: the check lists every
# such call, every unplaced library and every symbol two libraries define, and fails.
#
# The allowed list names calls that are known and not yet moved, one a line:
#   <library> <demangled symbol>
# with '#' starting a comment line. An entry that no longer matches a call fails the
# check as well, so that the list only shrinks.
set -euo pipefail

manifest=${1:?manifest not given}
allowed=${2:?allowed list not given}
nm=${3:-nm}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One nm over every archive gives, per object, an "archive[object]:" line and then
# "symbol type [value size]" lines. Turned into "D <library> <symbol>" (strong global
# definitions), "W <library> <symbol>" (weak ones: inline functions, templates, vtables
# of classes without a key function) and "U <library> <object> <symbol>" (undefined
# references), mangled.
archives=()
unplaced=""
while IFS=$'\t' read -r name archive rest; do
  [ -n "$name" ] || continue
  if [ "$name" = "#unplaced" ]; then
    unplaced=$rest
    continue
  fi
  if [ ! -f "$archive" ]; then
    echo "check_layer_calls: $name: $archive not built" >&2
    exit 2
  fi
  archives+=("$archive")
  printf '%s\t%s\n' "$archive" "$name" >> "$work/archives"
done < "$manifest"

"$nm" -P -g "${archives[@]}" |
  awk 'FILENAME == ARGV[1] { split($0, field, "\t"); library[field[1]] = field[2]; next }
       /\[[^]]*\]:$/ {
         archive = $0; sub(/\[[^]]*\]:$/, "", archive); lib = library[archive]
         object = $0; sub(/^.*\[/, "", object); sub(/\]:$/, "", object)
         next
       }
       $2 == "U" { print "U", lib, object, $1; next }
       $2 ~ /^[TDBRGSC]$/ { print "D", lib, $1; next }
       $2 ~ /^[VWu]$/ { print "W", lib, $1 }' "$work/archives" - > "$work/symbols"

# A library of which nm gave no definition was not read (or holds nothing to check).
awk 'FILENAME == ARGV[1] { if ($0 !~ /^#/) { split($0, field, "\t"); names[field[1]] = 1 }; next }
     $1 == "D" || $1 == "W" { delete names[$2] }
     END { for (name in names) { print "check_layer_calls: no symbols read from " name; bad = 1 }
           exit bad }' "$manifest" "$work/symbols" >&2 || exit 2

# Violations as "<library>\t<defining library>\t<object>\t<mangled symbol>" (a weak
# definition counts: the call still lands in that library); symbols that two libraries
# define strongly (whichever archive the linker meets first would win, and a
# call into the forbidden one would pass for a call into the other) go to "twice".
awk -v twice="$work/twice" '
  FILENAME == ARGV[1] {
    if ($0 ~ /^#/) next
    split($0, field, "\t")
    count = split(field[3], names, " ")
    for (i = 1; i <= count; i++) forbidden[field[1] SUBSEP names[i]] = 1
    next
  }
  $1 == "D" {
    if (!(($2 SUBSEP $3) in strong)) strongDefs[$3] = strongDefs[$3] " " $2
    strong[$2 SUBSEP $3] = 1
  }
  $1 == "D" || $1 == "W" {
    if (!(($2 SUBSEP $3) in ownDef)) defs[$3] = defs[$3] " " $2
    ownDef[$2 SUBSEP $3] = 1
    next
  }
  $1 == "U" { n++; ulib[n] = $2; uobj[n] = $3; usym[n] = $4 }
  END {
    for (i = 1; i <= n; i++) {
      lib = ulib[i]; sym = usym[i]
      if ((lib SUBSEP sym) in ownDef) continue
      if (!(sym in defs)) continue
      count = split(defs[sym], owners, " ")
      usable = 0; bad = ""
      for (j = 1; j <= count; j++) {
        if ((lib SUBSEP owners[j]) in forbidden) { if (bad == "") bad = owners[j] }
        else usable = 1
      }
      if (!usable && bad != "") printf "%s\t%s\t%s\t%s\n", lib, bad, uobj[i], sym
    }
    for (sym in strongDefs)
      if (split(strongDefs[sym], owners, " ") > 1) printf "%s\t%s\n", sym, substr(strongDefs[sym], 2) > twice
  }' "$manifest" "$work/symbols" | LC_ALL=C sort -u > "$work/mangled"

touch "$work/twice"
LC_ALL=C sort "$work/twice" -o "$work/twice"

# Demangle the symbol column only (an object name could look mangled to c++filt).
cut -f4 "$work/mangled" | c++filt > "$work/demangled"
cut -f1-3 "$work/mangled" | paste - "$work/demangled" > "$work/calls"

# Entries of the allowed list as "<library>\t<symbol>". The awk runs below read an empty
# first file as well, hence FILENAME rather than FNR == NR.
awk '/^[ \t]*(#|$)/ { next }
     { lib = $1; sub(/^[ \t]*[^ \t]+[ \t]+/, ""); sub(/[ \t]+$/, ""); print lib "\t" $0 }' \
  "$allowed" | LC_ALL=C sort -u > "$work/allowed"

awk -F '\t' 'FILENAME == ARGV[1] { allowed[$1 "\t" $2] = 1; next }
             !(($1 "\t" $4) in allowed)' "$work/allowed" "$work/calls" > "$work/refused"
awk -F '\t' 'FILENAME == ARGV[1] { used[$1 "\t" $4] = 1; next }
             !(($1 "\t" $2) in used)' "$work/calls" "$work/allowed" > "$work/stale"

status=0
if [ -n "$unplaced" ]; then
  echo "Static libraries that no floor or island of the check places:"
  echo "  $unplaced"
  status=1
fi
if [ -s "$work/refused" ]; then
  echo "Calls into a higher floor, a sibling or an island:"
  awk -F '\t' '{ printf "  %s (%s) calls %s, defined in %s\n", $1, $3, $4, $2 }' "$work/refused"
  status=1
fi
if [ -s "$work/twice" ]; then
  echo "Symbols that more than one library defines:"
  cut -f1 "$work/twice" | c++filt | paste - <(cut -f2 "$work/twice") |
    awk -F '\t' '{ printf "  %s, defined in %s\n", $1, $2 }'
  status=1
fi
if [ -s "$work/stale" ]; then
  echo "Entries of $allowed that match no call any more (delete them):"
  awk -F '\t' '{ printf "  %s %s\n", $1, $2 }' "$work/stale"
  status=1
fi
if [ "$status" -eq 0 ]; then
  echo "check_layer_calls: ${#archives[@]} libraries, every call stays on its floor or below" \
       "($(grep -c . "$work/allowed") known calls still allowed)"
fi
exit "$status"
