#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the simulator need, and nothing when
# they are all there already. Extra package names may be given as arguments. Run as a normal
# user it asks sudo for the install only; as root it installs directly.
set -euo pipefail

packages=(cmake ninja-build g++ pkgconf libgtest-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n libfontconfig-dev libgif-dev libwebp-dev libxcb1-dev
          xvfb xauth xdotool x11-utils imagemagick fonts-liberation poppler-utils valgrind
          desktop-file-utils appstream lintian devscripts dbus-daemon locales time
          python3-pyatspi at-spi2-core dbus-bin qt6-wayland weston
          emscripten googletest python3 chromium chromium-driver python3-selenium xdg-utils
          firefox-esr python3-websocket webkit2gtk-driver esbuild nodejs "$@")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
# The Czech locale, for the tests that the program speaks Czech and that its output for
# scripts is the same in every locale.
needs_locale=0
locale -a 2>/dev/null | grep -qix 'cs_CZ.utf8' || needs_locale=1
[[ ${#missing[@]} -eq 0 && $needs_locale -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}. sudo is not available: run" \
            "su -c 'bash scripts/install-deps.sh' once as root, then this again as yourself." >&2
        exit 1
    fi
    echo "Installing with sudo: ${missing[*]}"
    as_root=(sudo)
else
    echo "Installing: ${missing[*]}"
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [[ $needs_locale -eq 1 ]]; then
    "${as_root[@]}" localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8
fi
