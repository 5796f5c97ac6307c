#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed: installs them
# when run as root, otherwise prints the exact command and fails.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config lld
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  nlohmann-json3-dev libsqlite3-dev libtweeny-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
  xvfb xauth python3 python3-matplotlib
  # Mesa's software OpenGL: the battle bench draws on SDL's OpenGL renderer under Xvfb
  libgl1-mesa-dri libglx-mesa0
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  $command
else
  echo "Missing Debian packages. Run as root:"
  echo "  sudo $command"
  exit 1
fi
