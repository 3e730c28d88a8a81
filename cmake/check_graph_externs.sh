#!/usr/bin/env bash
# Counts the graph's state still kept in globals:
#   check_graph_externs.sh <source tree> <limit>
# The graph's settings, run state and wave rings belong to the graph model
# (monitoring/shared/graph/graph_model.h) the graph screen owns; every `extern` declaration
# left in the graph unit's headers (monitoring/shared/graph/*.h) is counted. Prints every
# counted line and the total; fails when the total is above the limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

cd "$root"
total=0
for header in monitoring/shared/graph/*.h; do
  [ -e "$header" ] || continue
  while IFS= read -r line; do
    echo "  $header: $line"
    total=$((total + 1))
  done < <(sed 's#//.*##' "$header" | grep -E '^[[:space:]]*extern[[:space:]]' || true)
done

echo "check_graph_externs: $total declarations of the graph's state in globals (limit $limit)"
if [ "$total" -gt "$limit" ]; then
  echo "check_graph_externs: keep the graph's state in its model (mon::GraphModel)" >&2
  exit 1
fi
