#!/usr/bin/env bash
# Builds the program named (Orvandel or Tilewright) with its sample data and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$1
shift
build="$root/build/release"

# With the build folder's disk full, cmake cannot write the build files, and the build runs it
# again and again without saying why; a build that runs out of room midway fails with the reason
# lost among its lines. Below this much room (in KiB; a link or two and cmake's files) the start
# ends with one line that says so.
least_room=16384
room_kib() { df -Pk -- "$build" 2> /dev/null | awk 'NR == 2 { print $4 }'; }
too_little_room() {
  local room
  room=$(room_kib)
  [ -n "$room" ] && [ "$room" -lt "$least_room" ]
}
say_no_room() {
  echo "The disk of $build is full, or has too little room to build: free some room there and start again." >&2
  exit 1
}
# Runs a build step; when it fails for want of room, says so last.
build_step() {
  "$@" || {
    local status=$?
    if too_little_room; then say_no_room; fi
    exit "$status"
  }
}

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
if too_little_room; then say_no_room; fi
# Only the program and the sample data beside it; the tests are scripts/test.sh's, and so are the
# packages they need.
build_step cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKARIS_TESTS=OFF
build_step cmake --build "$build" --target "$program" velkaris_sampledata_run
exec {lock}>&-
exec "$build/bin/$program" "$@"
