#!/usr/bin/env bash
# Builds everything twice, warnings as errors, and runs every test: once with gcc at the
# optimisation the play and edit commands build with (some warnings only show there), and with
# CMake's default generator so that a plain build keeps working; once with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, which also runs each fuzz target for a short,
# bounded time over its seed corpus.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install-deps.sh" test

export QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S "$root" -B "$root/build/gcc-release" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DVELKARIS_WERROR=ON -DVELKARIS_BENCHMARKS=ON
cmake --build "$root/build/gcc-release" -j "$jobs"
ctest --test-dir "$root/build/gcc-release" --output-on-failure -j "$jobs"

cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVELKARIS_SANITIZE=ON -DVELKARIS_FUZZ=ON -DVELKARIS_WERROR=ON
cmake --build "$root/build/asan" -j "$jobs"
ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"
