#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine: the
# packages (only when one is missing) and the decimal-comma test locale.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config qt6-base-dev libqt6opengl6-dev
  libmlt-dev libmlt++-dev melt libtinyxml2-dev libsqlcipher-dev liblz4-dev libpng-dev
  libjsoncpp-dev python3-glad zlib1g-dev libavcodec-dev libavutil-dev libavformat-dev libswscale-dev ffmpeg
  libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libcurl4-openssl-dev libgtest-dev libgmock-dev
  libbenchmark-dev xvfb xauth libxcb1-dev libxcb-xtest0-dev libxcb-shape0-dev fonts-dejavu-core
  fonts-nanum fonts-ipafont-gothic python3-fonttools locales libgif-dev libfontconfig-dev libssl-dev openbox
  # The certificate authorities HTTPS requests verify their peers with.
  ca-certificates
  # The loader's symbols: tests/lsan.supp names its functions, which a
  # stripped loader leaves unnamed in the leak reports.
  libc6-dbg
  # Open Folder and Play after an export; the checks of the desktop files.
  xdg-utils desktop-file-utils appstream shared-mime-info
  # The voice service: speech by espeak-ng, resampled for the MP3 encoder.
  libespeak-ng-dev libswresample-dev
)
# The benchmarks (VX_BENCH=ON) also run Debian's movit as a reference.
if [ "${VX_BENCH:-OFF}" = ON ]; then
  PACKAGES+=(libmovit-dev espeak-ng)
fi

# --list prints the packages and changes nothing (tests check the list).
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# One question to the package database for all of them; a package it does
# not know is missing too.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Tests check that number texts ignore a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "setup: generating de_DE.UTF-8"
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
