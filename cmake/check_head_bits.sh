#!/usr/bin/env bash
# Counts the places above the link that take a head word apart themselves:
#   check_head_bits.sh <source tree> <limit>
# The layout of a head word (the kind, decimals, judgement bits and output of a
# measurement record; the unit, channel and flags of a waveform sample) is known to the
# link only: code above it reads a head word through lnk::HeadWord or lnk::Reading.
# Counted, in the product code of frame/, texts/ and the screen folders (tests excluded):
#   - a head-word expression shifted or masked by a number, in either order:
#     "head >> 16", "(static_cast<uint32_t>(h) & 0xFF)", "0x800000 & head[i]";
#   - a head-word expression on a line that multiplies by a place of the layout (32768,
#     65536, 8388608, 16777216 or their hexadecimal forms): "head = ch * 65536 + ...".
# A head-word expression is a name beginning with head (head, headValue, headWord), a
# member .head with an optional index, or the one-letter h; constants (kResetHead) are
# values, not words taken apart. Prints every counted line and the total; fails when the
# total is above the limit.
set -euo pipefail

root=${1:?source tree not given}
limit=${2:?limit not given}

index='(?:\[(?:[^\[\]()]|\((?:[^()]|\([^()]*\))*\))*\])?'
name="(?:(?<![\\w])(?:head(?!er|ing)\\w*|h)\\b|\\.head\\b)${index}"
cast='(?:(?:static_cast<[\w:]+>|int64_t|uint32_t|int32_t)\s*\(\s*)*'
head_expr="${cast}${name}\\s*\\)*"
number='(?:0[xX][0-9a-fA-F]+[uUlL]*|\d+[uUlL]*)'
op='(?:>>|<<|&(?![&=])|\|(?![|=])|\^(?!=))'
layout_number='\b(?:32768|65536|8388608|16777216|0[xX]0*(?:8000|10000|800000|1000000))[uUlL]*\b'
multiplier="\\*\\s*${layout_number}|${layout_number}\\s*\\*"
pattern="${head_expr}\\s*${op}\\s*\\(?\\s*${number}|${number}\\s*${op}\\s*\\(?\\s*${head_expr}"

# Each shift or mask found is one count, and a line that multiplies by a place of the
# layout beside a head word counts once.
source "$(dirname "${BASH_SOURCE[0]}")/above_link_count.sh"
cd "$root"
PATTERN="$pattern" PAIR_A="$multiplier" PAIR_B="$name" above_link_count

above_link_verdict check_head_bits "head words taken apart" "$limit" \
  "read the field through lnk::HeadWord (link/head_word.h) instead"
