#!/usr/bin/env bash
# Counts the graph's state still kept in globals:
#   check_graph_externs.sh <source tree> <limit>
# The graph's settings, run state, wave rings and what its windows show belong to the
# graph model (monitoring/shared/graph/graph_model.h) the graph screen owns; every
# `extern` declaration left in the graph unit (monitoring/shared/graph/) or the graph
# screen's folder (monitoring/graph/, its headers and sources; its tests aside) is
# counted. Prints every counted line and the total; fails when the total is above the
# limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

cd "$root"
total=0
for file in monitoring/shared/graph/*.h monitoring/shared/graph/*.cpp monitoring/graph/*.h monitoring/graph/*.cpp; do
  [ -e "$file" ] || continue
  while IFS= read -r line; do
    echo "  $file: $line"
    total=$((total + 1))
  done < <(sed 's#//.*##' "$file" | grep -E '^[[:space:]]*extern[[:space:]]' | grep -vE '^[[:space:]]*extern[[:space:]]+"C"' || true)
done

echo "check_graph_externs: $total declarations of the graph's state in globals (limit $limit)"
if [ "$total" -gt "$limit" ]; then
  echo "check_graph_externs: keep the graph's state in its model (mon::GraphModel)" >&2
  exit 1
fi
