#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. Extra package
# names given as arguments are installed the same way (tools/fuzz asks for clang and libFuzzer).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libbox2d-dev libglm-dev nlohmann-json3-dev
          libsqlite3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
          libcurl4-openssl-dev libpng-dev
          # the network tests' local servers: SMTP with STARTTLS and its certificates
          python3 python3-aiosmtpd openssl
          # the desktop front end, and the virtual display its window test starts
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
          libx11-dev
          xvfb xauth
          "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
