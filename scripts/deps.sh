#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need (as root), skipping what is there.
set -euo pipefail
PAKETI=(
  g++ cmake make ccache dpkg-dev
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-liberation fonts-dejavu-core fonts-crosextra-carlito
  unzip python3 libxml2-utils
  libpng-dev zlib1g-dev libboost-dev
  python3-docx python3-ezdxf python3-pil pandoc libreoffice-writer libreoffice-math libreoffice-draw poppler-utils
  xvfb xauth
  locales
)
NEDOSTAJE=()
for p in "${PAKETI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || NEDOSTAJE+=("$p")
done
if [ ${#NEDOSTAJE[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${NEDOSTAJE[@]}"
fi

# A Croatian locale (decimal comma), so the tests can show that numbers never follow the locale.
if ! locale -a 2>/dev/null | grep -qi '^hr_HR\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO sed -i 's/^# *hr_HR.UTF-8 UTF-8/hr_HR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^hr_HR.UTF-8 UTF-8' /etc/locale.gen || echo 'hr_HR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
