#!/usr/bin/env bash
# Installs the Debian packages that are not installed yet: those of packages.txt, which building
# and running the programs need, and for each name given those of packages-<name>.txt as well
# ("test" adds what the tests need). As root it installs them itself, otherwise through sudo;
# with neither it names the missing packages and the one command that refreshes the package lists
# and installs them, and fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lists=("$here/packages.txt")
for extra in "$@"; do
  lists+=("$here/packages-$extra.txt")
done
for list in "${lists[@]}"; do
  [ -f "$list" ] || { echo "install-deps.sh: no package list $list" >&2; exit 2; }
done

missing=()
while read -r package _; do
  case $package in '' | '#'*) continue ;; esac
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done < <(cat "${lists[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive "${install[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update
  sudo env DEBIAN_FRONTEND=noninteractive "${install[@]}"
else
  {
    echo "install-deps.sh: these packages are missing: ${missing[*]}"
    echo "Installing them needs root, and sudo is not available. As root, run:"
    echo "  apt-get update && ${install[*]}"
  } >&2
  exit 1
fi
