#!/bin/sh
# Installs what is missing, builds, prepares the game folder and starts the game there.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Aucun affichage graphique : lancez ce script depuis une session graphique," >&2
    echo "ou sans écran avec : xvfb-run -a sh scripts/play.sh" >&2
    exit 1
fi
cd build/jeu
exec ./mokati
