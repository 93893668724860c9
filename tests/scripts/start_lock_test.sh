#!/usr/bin/env bash
# Starts scripts/start.sh for the game and the editor at the same time, with stand-ins for the
# installer, cmake and the two programs: the two builds take turns, and neither program keeps the
# other's build waiting.
set -euo pipefail
scripts=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A checkout holding only the start script and an installer that installs nothing.
mkdir -p "$work/root/scripts" "$work/bin"
cp "$scripts/start.sh" "$work/root/scripts/"
printf '#!/usr/bin/env bash\n' > "$work/root/scripts/install-deps.sh"
log="$work/log"
touch "$log"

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
