# Sourced by the checks that count a pattern in the product code above the link.
#
# above_link_count: run in the source tree; counts, in the product files of frame/,
# texts/ and the screen folders (tests excluded; $DIRS, when set, names the folders
# instead), each match of the Perl pattern
# $PATTERN on a line without its comment, and one more for a line that matches both
# $PAIR_A and $PAIR_B when those are set. Prints every counted line and sets total.
above_link_count() {
  local files=() dir f report
  for dir in ${DIRS:-frame texts settings_screen settings_files monitoring wizards}; do
    [ -d "$dir" ] || continue
    while IFS= read -r f; do
      files+=("$f")
    done < <(find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \) -not -path '*/tests/*' | sort)
  done
  total=0
  [ ${#files[@]} -gt 0 ] || return 0
  report=$(PATTERN="$PATTERN" PAIR_A="${PAIR_A:-}" PAIR_B="${PAIR_B:-}" perl -ne '
    BEGIN { $total = 0 }
    my $code = $_;
    $code =~ s{//.*$}{};
    my $n = () = $code =~ /$ENV{PATTERN}/g;
    $n += 1 if length $ENV{PAIR_A} && $code =~ /$ENV{PAIR_A}/ && $code =~ /$ENV{PAIR_B}/;
    if ($n) { $total += $n; s/^\s+//; print "$ARGV:$.: $_"; }
    close ARGV if eof;
    END { print "TOTAL $total\n" }' "${files[@]}")
  printf '%s\n' "$report" | grep -v '^TOTAL ' || true
  total=$(printf '%s\n' "$report" | sed -n 's/^TOTAL //p')
}

# above_link_verdict <check> <what is counted> <limit> <what to do instead>: prints the
# total against the limit and fails when the total is above it.
above_link_verdict() {
  echo "$1: $total $2 above the link (limit $3)"
  if [ "$total" -gt "$3" ]; then
    echo "$1: $4" >&2
    exit 1
  fi
}
