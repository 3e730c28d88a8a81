#!/usr/bin/env bash
# Counts the places that reach the amplifier, or a screen's service, by asking for it
# instead of being handed it:
#   check_amplifier_reach.sh <source tree> <limit>
# The composition root (app/) makes the amplifier and registers the screens once; what
# lies above the link is handed the amplifier, the role or the service it uses. Counted,
# in the product code of frame/, texts/, the screen folders and updater/ (tests
# excluded): each call of the registry's amplifier or settings role (ScreenRegistry::
# amplifier, setAmplifier, settings, setSettings), each use of a scope or a slot the
# message boxes take their amplifier from (BoxesAnswerTo, setBoxAnswerNotes), each
# re-pointing of a screen to another amplifier (useAmplifier), each reach for the
# digital display by its mode number (modeScreen(ScreenMain)) and each include of the
# link's transport fields (link/transport.h, the link's own). In app/, outside the
# program's parts (program.*) and the screen wiring, each line that names the program's
# screens (ProgramScreens: registering them again). Prints every counted line and the
# total; fails when the total is above the limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

source "$(dirname "${BASH_SOURCE[0]}")/above_link_count.sh"
cd "$root"
DIRS="frame texts settings_screen settings_files monitoring wizards updater" \
  PATTERN='\b(?:screenRegistry\s*\(\s*\)|registry)\s*(?:\.|->)\s*(?:amplifier|setAmplifier|settings|setSettings)\s*\(|\bBoxesAnswerTo\b|\bsetBoxAnswerNotes\b|\buseAmplifier\s*\(|#\s*include\s*"link/transport\.h"' \
  above_link_count
above=$total
# The shell keeps the mode screens and switches them; a screen folder does not.
DIRS="texts settings_screen settings_files monitoring wizards" \
  PATTERN='\bmodeScreen\s*\(\s*ScreenMain\s*\)' \
  above_link_count
above=$((above + total))

registrations=0
if [ -d app ]; then
  report=$(find app -type f \( -name '*.cpp' -o -name '*.h' \) -not -path '*/tests/*' \
             -not -name 'program.*' -not -name 'screen_wiring.*' | sort \
           | xargs -r perl -ne 's{//.*$}{}; if (/\bProgramScreens\b/) { s/^\s+//; print "$ARGV:$.: $_"; } close ARGV if eof;')
  if [ -n "$report" ]; then
    printf '%s\n' "$report"
    registrations=$(printf '%s\n' "$report" | wc -l)
  fi
fi
total=$((above + registrations))

echo "check_amplifier_reach: $total places ask for the amplifier or a screen instead of being handed it (limit $limit)"
if [ "$total" -gt "$limit" ]; then
  echo "check_amplifier_reach: hand the place the amplifier, the role or the service it uses" >&2
  exit 1
fi
