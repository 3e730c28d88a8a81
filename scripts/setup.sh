#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, quietly and only what is
# missing. Run as root (or with sudo available).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config ccache lld
          qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev
          fonts-noto-cjk fonts-liberation2 lrzsz xdg-utils qt6-translations-l10n
          xvfb xdotool desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
fi
