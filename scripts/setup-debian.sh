#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing, fuzzing and
# running KAVRO needs. Safe to run again: apt-get skips what is installed.
# The tests compile the LaTeX handouts (pdflatex with Cyrillic and Greek
# fonts, LuaLaTeX with a font for Chinese and Japanese names) and recompute
# the spreadsheets in LibreOffice, headless.
# With --capturas it also installs what scripts/captura.sh needs beyond that
# (a headless browser for the screenshot of an exported page).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-dev clang-format-14
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libqt6opengl6-dev
  qt6-qpa-plugins libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libxlsxwriter-dev libminizip-dev
  libmd-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth poppler-utils xdotool imagemagick hyperfine time
  dpkg-dev file
  python3 python3-openpyxl texlive-latex-base texlive-latex-recommended
  texlive-lang-cyrillic texlive-lang-greek cm-super texlive-luatex fonts-droid-fallback
  libreoffice-calc-nogui
)
if [ "${1:-}" = "--capturas" ]; then
  packages+=(chromium)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or with sudo) to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
