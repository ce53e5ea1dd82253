#!/usr/bin/env bash
# Installs what is missing, builds, and then runs the sizing program, the catalog program,
# every test or the benchmarks:  ./build.sh run | catalog | test | bench
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev libsqlite3-dev sqlite3
          libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-dejavu-core)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  ((EUID == 0)) || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

mode="${1:-run}"
shift || true
benchmarks=OFF
[[ "$mode" == bench ]] && benchmarks=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANTELLO_BENCHMARKS="$benchmarks" >/dev/null
cmake --build build -j"$(nproc)"

case "$mode" in
  run) exec build/bin/QuantelloPro "$@" ;;
  catalog) exec build/bin/Motalog "$@" ;;
  test) cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@" ;;
  bench)
    for b in build/bench/bench_*; do
      if [[ -f "$b" && -x "$b" ]]; then "$b" "$@"; fi
    done ;;
  *) echo "usage: $0 run | catalog | test | bench" >&2; exit 2 ;;
esac
