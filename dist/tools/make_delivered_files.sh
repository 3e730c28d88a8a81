#!/usr/bin/env bash
# Regenerates the delivered configuration files of the program folder from their UTF-8
# sources in dist/tools/src/: converts each one to CP932 and ends every line with CR LF.
# Run it after editing a source and commit both the source and the generated file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../files"
mkdir -p "$out"
for src in "$here"/src/*; do
  name=$(basename "$src")
  tmp=$(mktemp)
  # Strip any CR first so that a source edited on either platform converts the same way.
  tr -d '\r' < "$src" | iconv -f UTF-8 -t CP932 | sed 's/$/\r/' > "$tmp"
  chmod 644 "$tmp"
  mv "$tmp" "$out/$name"
done
