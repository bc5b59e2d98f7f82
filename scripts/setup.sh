#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need.
set -euo pipefail

# qt6-translations-l10n: Qt's own texts (box buttons, file and print dialogs,
# context menus) in Japanese, which every Qt program of the system loads. The
# message boxes need nothing more: the build makes their dialog program. lld
# links the test executables several times faster than the default linker.
packages=(cmake ninja-build g++ lld libgtest-dev libgmock-dev qt6-base-dev qt6-translations-l10n fonts-noto-cjk xvfb xauth poppler-utils)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
  # The downloaded packages are not needed once installed; the build needs the disk.
  "${sudo_cmd[@]}" apt-get clean
fi
