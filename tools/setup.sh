#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, asking apt only for the missing ones.
# Usage: tools/setup.sh [play|test]   (test adds the tools the test suite runs)
set -euo pipefail
mode=${1:-play}

play_pkgs=(cmake g++ make pkg-config libsdl2-dev libopenal-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libglm-dev libassimp-dev libstb-dev libgtest-dev libbenchmark-dev fonts-dejavu-core)
test_pkgs=(xvfb xauth libgl1-mesa-dri libegl-dev libgles-dev mesa-utils sox libsox-fmt-all
  espeak-ng mono-mcs clang-16 libclang-rt-16-dev python3)

want=("${play_pkgs[@]}")
[ "$mode" = test ] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == *"ok installed"* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
