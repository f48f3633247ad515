#!/usr/bin/env bash
# Builds the game in Release and runs its benchmark: picking, cutting, dragging,
# gathering, zooming, saving and resuming on 1, 8, 24, 100 and 200 megapixel
# photos (the 100-megapixel one also progressive), a 40,000 x 2,500 panorama,
# a GIF and a BMP, each set against decoding the same file alone, whole and at
# the game's scale. Arguments go to the benchmark (--quick for fewer runs,
# --json for JSON, --help for the rest); the installer's and the build's own
# output go to standard error, so standard output is the report alone.
set -euo pipefail
cd "$(dirname "$0")/.." >/dev/null
source tools/deps.sh
{
    tessolina_need_packages
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTESSOLINA_TESTS=OFF
    cmake --build build/bench --target tessolina_bench -j"$(nproc)"
} >&2
exec build/bench/bench/tessolina_bench "$@"
