#!/bin/sh
# Installs the build into a temporary prefix and starts the installed programs as a user
# would, without a display: the files land where they belong, the launchers give each
# user a program folder of his own, --help and --version answer in the user's language,
# and nothing is written into the prefix.
#   install_test.sh <cmake> <build dir>
set -eu
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A prefix with a blank, as a user may choose one.
prefix="$work/pre fix"
home="$work/home"
mkdir -p "$home"
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

lib="$prefix/lib/qeltools"
for file in QelMonitor Sondrel regsvr; do
  [ -x "$lib/$file" ] || fail "$lib/$file is not an installed program"
  [ -x "$prefix/bin/$file" ] || [ "$file" = regsvr ] || fail "no launcher $prefix/bin/$file"
done
for file in libQuillet.so libFWRESJPN.so libFWRESENG.so TYPE.INI AppConfigENG.ini AppConfigJPN.ini \
            DefaultBankConfigENG.ini ParameterJPN.ini LabelENG.ini ObjectInfoDefJPN.ini SpecialCharacter.ini \
            docs/user-guide.md; do
  [ -f "$lib/$file" ] || fail "$lib/$file is missing"
done
# The user's guide that Help > Contents names, with every file it links to beside it.
for link in $(grep -o '](\([^)#]*\)' "$lib/docs/user-guide.md" | sed 's/^](//' | sort -u); do
  case "$link" in *://*) continue ;; esac
  [ -f "$lib/docs/$link" ] || fail "the user's guide links to $link, which is not installed beside it"
done
# Test equipment and the build's folders stay out.
[ ! -e "$lib/ampsim" ] || fail "the emulator was installed"
[ ! -e "$prefix/bin/regsvr" ] || fail "regsvr is on the user's path"
for entry in qeltools-qelmonitor:QelMonitor qeltools-sondrel:Sondrel; do
  desktop="$prefix/share/applications/${entry%%:*}.desktop"
  [ -f "$desktop" ] || fail "no menu entry $desktop"
  grep -qxF "Exec=\"$prefix/bin/${entry#*:}\"" "$desktop" || fail "$desktop does not start $prefix/bin/${entry#*:}"
  # Docks tie a window to its entry by the window's class, the program's name.
  grep -qx "StartupWMClass=${entry#*:}" "$desktop" || fail "$desktop names no window class ${entry#*:}"
  grep -qx "Icon=${entry%%:*}" "$desktop" || fail "$desktop names no icon"
  [ -f "$prefix/share/icons/hicolor/scalable/apps/${entry%%:*}.svg" ] || fail "no icon for $desktop"
  if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$desktop" || fail "$desktop is not a valid menu entry"
  fi
done

# A prefix with characters the Exec key escapes (a backslash is left out: the installation
# itself refuses it): the entry is still valid and names the launcher whole, each
# character escaped as desktop menu entries require.
odd="$work"'/odd "q" $d `t` %p'
"$cmake" --install "$build" --prefix "$odd" > "$work/install-odd.log" 2>&1 || { cat "$work/install-odd.log" >&2; fail "cmake --install into \"$odd\" failed"; }
escaped="$work"'/odd \\"q\\" \\$d \\`t\\` %%p'
grep -qxF "Exec=\"$escaped/bin/QelMonitor\"" "$odd/share/applications/qeltools-qelmonitor.desktop" \
  || fail "the entry under \"$odd\" reads $(grep '^Exec=' "$odd/share/applications/qeltools-qelmonitor.desktop")"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$odd/share/applications/qeltools-qelmonitor.desktop" || fail "the entry under \"$odd\" is not valid"
fi
rm -rf "$odd"

find "$prefix" | sort > "$work/before"
# A user's start: a clean environment, no display, the launcher found on the path.
run() {
  env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" LANG="$1" QEL_RUNTIME_DIR="$work" "$2" "$3"
}
[ "$(run C.UTF-8 QelMonitor --version)" = "QelMonitor 1.000" ] || fail "QelMonitor --version: $(run C.UTF-8 QelMonitor --version)"
run C.UTF-8 Sondrel --version | grep -q '^Sondrel ver[0-9]' || fail "Sondrel --version"
help=$(run C.UTF-8 QelMonitor --help) || fail "QelMonitor --help failed"
for word in "Usage: QelMonitor [-l]" "  -l " "QEL_COM<n>" "QEL_PROGRAM_DIR" "QEL_DOCUMENTS_DIR" "QEL_REGISTRY" "QEL_RUNTIME_DIR"; do
  printf '%s\n' "$help" | grep -qF -- "$word" || fail "QelMonitor --help lacks \"$word\""
done
run ja_JP.UTF-8 QelMonitor --help | grep -q '^使い方: QelMonitor' || fail "QelMonitor --help in Japanese"
run C.UTF-8 Sondrel --help | grep -q '^Usage: Sondrel' || fail "Sondrel --help"
run ja_JP.UTF-8 Sondrel --help | grep -q '^使い方: Sondrel' || fail "Sondrel --help in Japanese"

# The user's program folder: every installed file by name, the graph control's library
# as a copy of its own; nothing written into the prefix.
folder="$home/.local/share/QelTools"
for file in QelMonitor Sondrel TYPE.INI libFWRESENG.so docs/user-guide.md; do
  [ "$(readlink -f "$folder/$file")" = "$(readlink -f "$lib/$file")" ] || fail "$folder/$file does not lead to the installed file"
done
[ -f "$folder/libQuillet.so" ] && [ ! -L "$folder/libQuillet.so" ] || fail "libQuillet.so is not the user's own copy"
cmp -s "$folder/libQuillet.so" "$lib/libQuillet.so" || fail "libQuillet.so differs from the installed one"
# A start of the window program (offscreen, on a port without a device): it registers the
# graph control at the user's copy and waits in the connection dialog.
status=0
env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" LANG=C.UTF-8 QEL_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
  QEL_COM1="$work/no-such-port" timeout 5 QelMonitor > "$work/start.log" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$work/start.log" >&2; fail "QelMonitor ended at its start (status $status)"; }
grep -qF "$folder/libQuillet.so" "$home/.config/QelTools/registry.reg" || fail "the graph control was not registered at $folder"
find "$prefix" | sort > "$work/after"
cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after" >&2; fail "a start wrote into the prefix"; }
echo "install_test: installed into $prefix and started from $folder"
