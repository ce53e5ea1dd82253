#!/usr/bin/env bash
# Installs what is missing, builds, and then runs the sizing program, the catalog program,
# every test, the benchmarks, or each fuzz target for some seconds (60 unless given):
#   ./build.sh run | catalog | test | bench | fuzz [seconds]
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
shift || true

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-pdf-dev libsqlite3-dev sqlite3
          libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-dejavu-core)
# libFuzzer comes with clang's runtime libraries.
[[ "$mode" == fuzz ]] && packages+=(clang libclang-rt-14-dev)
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

# The fuzz targets build with clang in a folder of their own; each runs from the shipped files
# and the seeds under fuzz/seeds, and an input that finds a fault lands in build-fuzz/findings/.
if [[ "$mode" == fuzz ]]; then
  seconds="${1:-60}"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUANTELLO_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j"$(nproc)"
  declare -A shipped=([application_file]="Demo.Dat" [catalog_search]="SampleMotors.UDB Template.Udb"
                      [sizing_settings]="" [catalog_settings]="")
  mkdir -p build-fuzz/findings
  for target in application_file catalog_search sizing_settings catalog_settings; do
    corpus="build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    cp fuzz/seeds/"$target"/* "$corpus"/
    for file in ${shipped[$target]}; do cp "build-fuzz/bin/$file" "$corpus/"; done
    echo "fuzzing $target for $seconds s"
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" "$corpus" 2>&1 |
      grep -E "^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==[0-9]+==|SUMMARY|finding)" || true
    if compgen -G "build-fuzz/findings/$target-*" >/dev/null; then
      echo "fuzz target $target found a fault: see build-fuzz/findings/" >&2
      exit 1
    fi
  done
  exit 0
fi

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
  *) echo "usage: $0 run | catalog | test | bench | fuzz [seconds]" >&2; exit 2 ;;
esac
