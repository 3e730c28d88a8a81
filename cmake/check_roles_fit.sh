#!/usr/bin/env bash
# Counts the roles of the amplifier that are wider than a screen needs:
#   check_roles_fit.sh <source tree> <limit>
# The roles are the classes of link/ that declare the state of the amplifier system
# (image()) or stand on such a class; a role's own members are the other virtual
# functions its class declares. Counted: each role with more than 12 own members (a
# group a folder uses is a few of them), and each folder above the link (tests and the
# composition root app/ excluded) that names a role and calls none of that role's own
# members (a folder handed a group it does not use). Prints every counted role and folder
# and the total; fails when the total is above the limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}
widest=12
cd "$root"

# "Role member member ..." for every role declared in link/.
roles=$(perl -e '
    my (%bases, %members, %state, $class);
    for my $file (@ARGV) {
        open my $in, "<", $file or die;
        while (<$in>) {
            s{//.*$}{};
            # A final class implements the roles (the amplifier); it is none itself.
            if (/^class\s+\w+\s+final\b/) { undef $class; next; }
            if (/^class\s+(\w+)\s*(?::\s*([^{]*))?\{?\s*$/) {
                $class = $1;
                $bases{$class} = [map { (split /::/)[-1] } ($2 // "") =~ /(\w+(?:::\w+)*)\s*(?:,|$)/g];
                $members{$class} = [];
                next;
            }
            next unless defined $class;
            if (/\bvirtual\b[^(]*?\b(\w+)\s*\(/) {
                if ($1 eq "image") { $state{$class} = 1 } else { push @{$members{$class}}, $1 }
            }
            undef $class if /^};/;
        }
    }
    my %role = %state;
    for my $pass (1 .. 5) {
        for my $c (keys %bases) { $role{$c} = 1 if grep { $role{$_} } @{$bases{$c}} }
    }
    for my $c (sort keys %role) {
        print "$c @{$members{$c}}\n" if @{$members{$c} // []};
    }' link/*.h)

total=0
while read -r role members; do
  [ -n "$role" ] || continue
  count=$(wc -w <<< "$members")
  if [ "$count" -gt "$widest" ]; then
    echo "link: lnk::${role} has ${count} members of its own (at most ${widest})"
    total=$((total + 1))
  fi
done <<< "$roles"

folders=$(find . -type f \( -name '*.cpp' -o -name '*.h' \) -not -path './link/*' -not -path './app/*' \
            -not -path './build*' -not -path './cmake/*' -not -path '*/tests/*' -not -path './test_support/*' \
            -not -path './bench/*' -not -path './fuzz/*' -not -path './tools/*' -printf '%h\n' | sort -u)
for folder in $folders; do
  # The folder's code without its comments.
  code=$(find "$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | sort | xargs perl -pe 's{//.*$}{}')
  while read -r role members; do
    [ -n "$role" ] || continue
    grep -qE "\blnk::${role}\b" <<< "$code" || continue
    calls=$(tr ' ' '|' <<< "$members")
    if ! grep -qE "(\.|->)\s*(${calls})\s*\(" <<< "$code"; then
      echo "${folder#./}: handed lnk::${role}, calls none of ${members}"
      total=$((total + 1))
    fi
  done <<< "$roles"
done

echo "roles_fit: ${total} (limit ${limit})"
[ "$total" -le "$limit" ]
