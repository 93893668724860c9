#!/usr/bin/env bash
# Builds the program named (Orvandel or Tilewright) with its sample data and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$1
shift
build="$root/build/release"
# The play and the edit command may be started together: the second waits here until the first
# has installed and built, so they never run apt-get or build one build folder at the same time.
# The lock goes with the shell that holds it, and is let go before the program starts.
mkdir -p "$build"
exec {lock}> "$build/start.lock"
if ! flock -n "$lock"; then
  echo "Waiting for the other play or edit command to finish building..." >&2
  flock "$lock"
fi
bash "$root/scripts/install-deps.sh"
# Only the program and the sample data beside it; the tests are scripts/test.sh's, and so are the
# packages they need.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKARIS_TESTS=OFF
cmake --build "$build" --target "$program" velkaris_sampledata_run
exec {lock}>&-
exec "$build/bin/$program" "$@"
