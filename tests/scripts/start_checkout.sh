# Sourced by the start script's tests, with scripts (the scripts folder) and work (a fresh folder)
# set: makes $work/root, a checkout holding only the start script and an installer that installs
# nothing, $work/bin for stand-in commands, and $log, where the stand-ins say what they did.
mkdir -p "$work/root/scripts" "$work/bin"
cp "$scripts/start.sh" "$work/root/scripts/"
printf '#!/usr/bin/env bash\n' > "$work/root/scripts/install-deps.sh"
log="$work/log"
touch "$log"
