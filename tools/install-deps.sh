#!/usr/bin/env bash
# Installs everything needed to build, run and test Plaitwork Box on Debian 12.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-image-formats-plugins
  libgif-dev
  libhunspell-dev hunspell-en-us
  libhpdf-dev libpng-dev
  xdg-utils
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  clang
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
