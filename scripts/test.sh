#!/bin/sh
# Installs what is missing, builds everything and runs every test; then does it again
# in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure -j2
cmake -S . -B build-asan -G Ninja -DMOKATI_SANITIZE=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j2
