#!/usr/bin/env bash
# Installs the Debian 12 packages tesra needs to build, test and benchmark. Idempotent and quiet:
# apt runs only when something is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-5compat-dev qt6-webengine-dev qt6-webchannel-dev qt6-image-formats-plugins qt6-qpa-plugins
    libcrypto++-dev
    libssh-dev qtkeychain-qt6-dev
    openssh-server openssh-client
    gnome-keyring dbus dbus-user-session libsecret-tools
    xvfb xauth
    python3-pyftpdlib python3-openssl python3-cryptography openssl vsftpd
    chromium firefox-esr
    libvips-tools imagemagick time bc
    tidy
    qt6-svg-dev
    qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

# The machine image may bring its own Node.js with npm, which Debian's npm package conflicts with.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(nodejs npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    # With recommends: the Qt GUI library only recommends its platform plugins (offscreen included).
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
