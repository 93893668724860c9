#!/usr/bin/env bash
# Runs scripts/install-deps.sh with fake package tools: which packages it installs for building
# and running and which the tests add, as root and through sudo, and what it says with neither.
set -euo pipefail
scripts=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A folder of commands holding only what the installer may call: real shell tools, and fakes for
# dpkg-query (the packages in $work/installed are installed), apt-get (logs its arguments), id
# (the user id given) and, when asked for, sudo (logs the command it was given).
MakeBin() {
  local bin=$1 uid=$2 with_sudo=$3
  mkdir -p "$bin"
  for tool in bash cat dirname env grep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  printf '#!%s\nfor p; do :; done\ngrep -qx -- "$p" "%s/installed" && echo "install ok installed"\n' \
    "$(command -v bash)" "$work" > "$bin/dpkg-query"
  printf '#!%s\necho "apt-get $*" >> "%s/log"\n' "$(command -v bash)" "$work" > "$bin/apt-get"
  printf '#!%s\necho %s\n' "$(command -v bash)" "$uid" > "$bin/id"
  if [ "$with_sudo" = yes ]; then
    printf '#!%s\necho "sudo $*" >> "%s/log"\n' "$(command -v bash)" "$work" > "$bin/sudo"
  fi
  chmod +x "$bin"/*
}
MakeBin "$work/root" 0 no
MakeBin "$work/user-sudo" 1000 yes
MakeBin "$work/user" 1000 no

# Runs the installer as the user of bin, with every listed package installed but the missing ones.
# Sets status, log and said (what it wrote to its error output).
Run() {
  local bin=$1 package
  local -a leave_out=(-e '')
  for package in $2; do leave_out+=(-e "$package"); done
  shift 2
  grep -hv '^#' "$scripts"/packages*.txt | grep -vx "${leave_out[@]}" > "$work/installed" || true
  rm -f "$work/log"
  touch "$work/log"
  status=0
  env -i PATH="$work/$bin" bash "$scripts/install-deps.sh" "$@" 2> "$work/said" || status=$?
  log=$(cat "$work/log")
  said=$(cat "$work/said")
}

Expect() {
  local what=$1 got=$2 wanted=$3
  if [ "$got" != "$wanted" ]; then
    printf 'FAILED %s\n  got:    %s\n  wanted: %s\n' "$what" "$got" "$wanted"
    failures=$((failures + 1))
  fi
}

install='apt-get install -y --no-install-recommends'

Run root "cmake clang-14"
Expect "play and edit install what building needs, not the test tools" "$status|$log" \
  "0|apt-get update
$install cmake"

Run root "cmake clang-14" test
Expect "the tests add their own" "$status|$log" "0|apt-get update
$install cmake clang-14"

Run root "" test
Expect "nothing missing, nothing run" "$status|$log" "0|"

Run user-sudo "libsdl2-dev xvfb" test
Expect "a user installs through sudo" "$status|$log" "0|sudo apt-get update
sudo env DEBIAN_FRONTEND=noninteractive $install libsdl2-dev xvfb"

Run user "libsdl2-dev xvfb" test
Expect "without root or sudo nothing is run and it fails" "$status|$log" "1|"
Expect "without root or sudo it names the packages and a command that refreshes the lists first" "$said" \
  "install-deps.sh: these packages are missing: libsdl2-dev xvfb
Installing them needs root, and sudo is not available. As root, run:
  apt-get update && $install libsdl2-dev xvfb"
# Pasted as root, the command refreshes the package lists before it installs.
rm -f "$work/log"
env -i PATH="$work/root" bash -c "$(tail -n 1 <<< "$said")"
Expect "the printed command, run as root" "$(cat "$work/log")" "apt-get update
$install libsdl2-dev xvfb"

Run root "" nonsense
Expect "an unknown list is refused" "$status" "2"

exit $((failures > 0))
