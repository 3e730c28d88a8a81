#!/usr/bin/env bash
# Checks the links of the root README and the guides under docs/:
#   check_doc_links.sh <source tree> <most lines of the root README>
# Every link to a file of the tree leads to a file or folder that exists, and a link to a
# heading (file.md#heading, or #heading in the same file) to a heading that file has,
# named as the headings' links are made (lower case, spaces as "-", punctuation dropped).
# The root README stays a front door: the guides hold the rest, so it is at most the
# given number of lines. Prints every broken link; fails when there is one or when the
# README is longer.
set -euo pipefail

root=${1:?source tree not given}
most=${2:?most lines of the README not given}
cd "$root"

status=0
lines=$(wc -l < README.md)
if [ "$lines" -gt "$most" ]; then
  echo "check_doc_links: README.md has $lines lines (at most $most): put the rest into a guide under docs/" >&2
  status=1
fi

docs=(README.md)
for doc in docs/*.md; do
  [ -f "$doc" ] && docs+=("$doc")
done
broken=$(perl -e '
  use strict; use warnings;
  sub anchors {
    my ($file) = @_;
    my %seen; my $fence = 0;
    open(my $in, "<", $file) or return {};
    while (<$in>) {
      $fence = !$fence if /^```/;
      next if $fence || !/^#+\s+(.*?)\s*$/;
      my $a = lc $1;
      $a =~ s/[^\w\- ]//g;
      $a =~ s/ /-/g;
      $seen{$a} = 1;
    }
    return \%seen;
  }
  for my $doc (@ARGV) {
    (my $folder = $doc) =~ s{[^/]*$}{};
    open(my $in, "<", $doc) or die "$doc: $!";
    my $fence = 0;
    while (my $line = <$in>) {
      my $at = $.;
      $fence = !$fence if $line =~ /^```/;
      next if $fence;
      while ($line =~ /\]\(([^)\s]+)\)/g) {
        my $target = $1;
        next if $target =~ m{^[a-z]+:}i;
        my ($path, $anchor) = split /#/, $target, 2;
        my $file = $path eq "" ? $doc : $folder . $path;
        if (!-e $file) { print "$doc:$at: $target: no such file\n"; next; }
        next unless defined $anchor && $anchor ne "";
        print "$doc:$at: $target: no such heading\n" unless anchors($file)->{$anchor};
      }
    }
  }' "${docs[@]}")
if [ -n "$broken" ]; then
  printf '%s\n' "$broken" >&2
  status=1
fi
[ "$status" = 0 ] && echo "check_doc_links: ${#docs[@]} files, every link leads where it says; README.md $lines lines (at most $most)"
exit "$status"
