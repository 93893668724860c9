#!/usr/bin/env bash
# Runs scripts/start.sh with its build folder on a small disk of its own, with stand-ins for the
# installer and cmake: a full disk, and one the build fills, each end the start at once with one
# line that names the folder and its want of room, and a failure status, and cmake never runs on
# a full disk, where it would write half its files. Skipped where a tmpfs may not be mounted.
set -euo pipefail
scripts=$(cd "$1" && pwd)
work=$(mktemp -d)
disk="$work/root/build"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=32m tmpfs "$disk" 2> /dev/null; then
  rm -rf "$work"
  echo "skipped: mounting a tmpfs for the build folder is refused here"
  exit 77
fi
trap 'umount "$disk" && rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/start_checkout.sh"
failures=0

# cmake: says what it was asked to do; a build fills the disk and fails, as one out of room does.
cat > "$work/bin/cmake" << EOF2
#!/usr/bin/env bash
if [ "\$1" != --build ]; then echo configure >> "$log"; exit 0; fi
echo build >> "$log"
dd if=/dev/zero of="\$2/object" bs=1M 2> /dev/null
exit 1
EOF2
chmod +x "$work/bin/cmake"

no_room="The disk of $disk/release is full, or has too little room to build: free some room there and start again."
mkdir -p "$disk/release"
for case in "a full disk" "a disk the build fills"; do
  rm -f "$disk/release/object" "$disk/filler"
  : > "$log"
  if [ "$case" = "a full disk" ]; then
    dd if=/dev/zero of="$disk/filler" bs=1M 2> /dev/null || true
    wanted_log=""
  else
    wanted_log=$'configure\nbuild'
  fi
  status=0
  PATH="$work/bin:$PATH" timeout 20 bash "$work/root/scripts/start.sh" Orvandel 2> "$work/said" || status=$?
  if [ "$status" != 1 ] || [ "$(cat "$work/said")" != "$no_room" ] || [ "$(cat "$log")" != "$wanted_log" ]; then
    printf 'FAILED %s\n  status: %s\n  said: %s\n  cmake: %s\n' "$case" "$status" "$(cat "$work/said")" "$(cat "$log")"
    failures=$((failures + 1))
  fi
done
exit "$failures"
