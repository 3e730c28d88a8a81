#!/usr/bin/env bash
# Counts the windows found by their name, or by walking the application's windows,
# outside the shell:
#   check_window_lookups.sh <source tree> <limit>
# A screen folder reaches its own windows through the handles its registration was given
# (shell::WindowHandle) and another screen's, or the main window, through the services the
# composition root hands it; finding a window by its name is the shell's business
# (frame/). Counted, in the product code of the screen folders, texts/, app/ and
# test_support/ (tests excluded): each call of shell::screenWindow or
# shell::screenIfCreated, and each walk of the application's widgets
# (QApplication::allWidgets or topLevelWidgets, also through qApp). The controls' own
# machinery in platform/ walks the windows to paint and to place focus, which is no
# screen finding another: platform/ is not counted, nor is frame/. Prints every counted
# line and the total; fails when the total is above the limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

source "$(dirname "${BASH_SOURCE[0]}")/above_link_count.sh"
cd "$root"
DIRS="texts settings_screen settings_files monitoring wizards app test_support" \
  PATTERN='\b(?:screenWindow|screenIfCreated)\s*\(|(?:\bQApplication\s*::|\bqApp\s*->)\s*(?:allWidgets|topLevelWidgets)\s*\(' \
  above_link_count

echo "check_window_lookups: $total windows found by their name or by a walk outside the shell (limit $limit)"
if [ "$total" -gt "$limit" ]; then
  echo "check_window_lookups: hand the screen the window's handle or a service instead" >&2
  exit 1
fi
