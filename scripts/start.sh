#!/usr/bin/env bash
# Builds the program named (Orvandel or Tilewright) with its sample data and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$1
shift
bash "$root/scripts/install-deps.sh"
# Only the program and the sample data beside it; the tests are scripts/test.sh's, and so are the
# packages they need.
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKARIS_TESTS=OFF
cmake --build "$root/build/release" --target "$program" velkaris_sampledata_run
exec "$root/build/release/bin/$program" "$@"
