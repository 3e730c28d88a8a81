#!/usr/bin/env bash
# Counts the program's parts kept in function statics of the composition root:
#   check_app_statics.sh <source tree> <limit>
# The program's parts (the graph screen, the hosts, the locks, the services, the links)
# are members of the object the entry makes on its stack (app/program.h), so that a test
# makes its own. Counted, in the product files of app/ (tests excluded): each `static`
# variable declared inside a function body (constants, `static constexpr` and
# `static const`, are not parts and are not counted). Prints every counted line and the
# total; fails when the total is above the limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

cd "$root"
total=0
if [ -d app ]; then
  files=$(find app -type f \( -name '*.cpp' -o -name '*.h' \) -not -path '*/tests/*' | sort)
  if [ -n "$files" ]; then
    report=$(printf '%s\n' "$files" | xargs perl -e '
      my $total = 0;
      for my $file (@ARGV) {
        open my $in, "<", $file or die "$file: $!";
        local $/;
        my $text = <$in>;
        close $in;
        # Comments and literals hold no code; their line breaks are kept for the numbers.
        $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'"'"'(?:\\.|[^'"'"'\\\n])*'"'"'}{
          my $m = $&; $m =~ tr/\n//cd; $m eq "" && $& =~ /^"/ ? q("") : $m }gse;
        # Each block is a scope of code (a function body, a lambda, a statement) or not
        # (a namespace, a class, an enumeration, an initializer list).
        my @blocks;
        my $line = 1;
        my $since = "";
        my $inCode = sub { for (@blocks) { return 1 if $_ } 0 };
        while ($text =~ /\G(\n|\{|\}|;|[^\n{};]+)/gc) {
          my $t = $1;
          if ($t eq "\n") { $line++; $since .= " "; next }
          if ($t eq "{") {
            my $code = $since !~ /\b(?:namespace|class|struct|union|enum)\b/ && $since !~ /=\s*$/
                       && ($since =~ /\)/ || $inCode->());
            push @blocks, $code ? 1 : 0;
            $since = "";
            next;
          }
          if ($t eq "}") { pop @blocks; $since = ""; next }
          if ($t eq ";") { $since = ""; next }
          if ($inCode->() && $since =~ /^\s*$/ && $t =~ /^\s*static\s+(?!constexpr\b|const\b)(.*)/) {
            my $declared = $1;
            $declared =~ s/\s+/ /g;
            print "  $file:$line: static $declared\n";
            $total++;
          }
          $since .= $t;
        }
      }
      print "TOTAL $total\n";')
    printf '%s\n' "$report" | grep -v '^TOTAL ' || true
    total=$(printf '%s\n' "$report" | sed -n 's/^TOTAL //p')
  fi
fi

echo "check_app_statics: $total parts of the program kept in function statics of app/ (limit $limit)"
if [ "$total" -gt "$limit" ]; then
  echo "check_app_statics: make the part a member of the program's composition (startup::Program)" >&2
  exit 1
fi
