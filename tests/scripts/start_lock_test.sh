#!/usr/bin/env bash
# Starts scripts/start.sh for the game and the editor at the same time, with stand-ins for the
# installer, cmake and the two programs: the two builds take turns, and neither program keeps the
# other's build waiting. A start that has to wait says so in one line, and one that does not says
# nothing.
set -euo pipefail
scripts=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/start_checkout.sh"

# A program: it waits until both builds have ended (for at most a few seconds), then says it runs.
cat > "$work/program" << EOF2
#!/usr/bin/env bash
for i in \$(seq 50); do
  [ "\$(grep -c "build ends" "$log")" = 2 ] && break
  sleep 0.1
done
echo "\$(basename "\$0") runs" >> "$log"
EOF2
# cmake: configuring does nothing; a build takes a while and puts the program in place.
cat > "$work/bin/cmake" << EOF2
#!/usr/bin/env bash
[ "\$1" = --build ] || exit 0
echo "build begins" >> "$log"
sleep 1
mkdir -p "\$2/bin"
cp "$work/program" "\$2/bin/\$4"
chmod +x "\$2/bin/\$4"
echo "build ends" >> "$log"
EOF2
chmod +x "$work/bin/cmake"

PATH="$work/bin:$PATH" bash "$work/root/scripts/start.sh" Orvandel & game=$!
PATH="$work/bin:$PATH" bash "$work/root/scripts/start.sh" Tilewright & editor=$!
status=0
wait "$game" || status=$?
wait "$editor" || status=$?

builds=$(grep build "$log" | tr '\n' ' ')
runs=$(grep runs "$log" | sort | tr '\n' ' ')
wanted_builds="build begins build ends build begins build ends "
wanted_runs="Orvandel runs Tilewright runs "
if [ "$status" != 0 ] || [ "$builds" != "$wanted_builds" ] || [ "$runs" != "$wanted_runs" ] ||
   [ "$(tail -n 2 "$log" | grep -c runs)" != 2 ]; then
  printf 'FAILED the play and edit commands at once\n  status: %s\n  log:\n%s\n' "$status" "$(cat "$log")"
  exit 1
fi

# A stand-in holds the lock, as a start does while it builds, until it is told to let go. The
# program now only runs.
printf '#!/usr/bin/env bash\n' > "$work/program"
waiting="Waiting for the other play or edit command to finish building..."
lock="$work/root/build/release/start.lock"
flock "$lock" bash -c "touch '$work/held'; while [ ! -e '$work/let-go' ]; do sleep 0.05; done" & holder=$!
for i in $(seq 200); do [ -e "$work/held" ] && break; sleep 0.05; done
PATH="$work/bin:$PATH" bash "$work/root/scripts/start.sh" Orvandel 2> "$work/waits" & waits=$!
for i in $(seq 200); do [ -s "$work/waits" ] && break; sleep 0.05; done
said_while_held=$(cat "$work/waits")
touch "$work/let-go"
status=0
wait "$holder" || status=$?
wait "$waits" || status=$?
PATH="$work/bin:$PATH" bash "$work/root/scripts/start.sh" Orvandel 2> "$work/alone" || status=$?
if [ "$status" != 0 ] || [ "$said_while_held" != "$waiting" ] || [ "$(cat "$work/waits")" != "$waiting" ] ||
   [ -s "$work/alone" ]; then
  printf 'FAILED a start that waits says so once, one that does not says nothing\n  status: %s\n' "$status"
  printf '  said while the lock was held: %s\n  said in all: %s\n  said alone: %s\n' \
    "$said_while_held" "$(cat "$work/waits")" "$(cat "$work/alone")"
  exit 1
fi
