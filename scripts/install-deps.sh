#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the simulator need, and nothing when
# they are all there already. Extra package names may be given as arguments.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev qt6-base-dev xvfb xauth xdotool x11-utils
          imagemagick fonts-liberation valgrind libxcb1-dev "$@")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}; run this as root or install them first." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
