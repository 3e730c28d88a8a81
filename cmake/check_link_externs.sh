#!/usr/bin/env bash
# Counts the link's state still kept in globals:
#   check_link_externs.sh <source tree> <limit>
# The state of the amplifier system belongs to the amplifier (lnk::Amplifier holds it as
# lnk::SystemImage, link/system_image.h); every `extern` declaration of a variable left in
# the link's headers and sources (link/*.h, link/*.cpp; `extern "C"` blocks are no state)
# is counted. Prints every counted line and the total; fails when the total is above the
# limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

cd "$root"
total=0
for file in link/*.h link/*.cpp; do
  [ -e "$file" ] || continue
  while IFS= read -r line; do
    echo "  $file: $line"
    total=$((total + 1))
  done < <(sed 's#//.*##' "$file" | grep -E '^[[:space:]]*extern[[:space:]]' | grep -vE '^[[:space:]]*extern[[:space:]]+"C"' || true)
done

echo "check_link_externs: $total declarations of the link's state in globals (limit $limit)"
if [ "$total" -gt "$limit" ]; then
  echo "check_link_externs: keep the amplifier system's state in the amplifier (lnk::SystemImage)" >&2
  exit 1
fi
