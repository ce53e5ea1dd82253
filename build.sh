#!/usr/bin/env bash
# Installs what is missing, builds, and then runs the sizing program, the catalog program,
# every test, the locale-sensitive tests under the German locale, the benchmarks, or each fuzz
# target for some seconds (60 unless given):
#   ./build.sh run | catalog | test | test-de | bench | fuzz [seconds]
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
shift || true

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-pdf-dev libsqlite3-dev sqlite3
          libice-dev libsm-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-dejavu-core)
# libFuzzer comes with clang's runtime libraries.
[[ "$mode" == fuzz ]] && packages+=(clang libclang-rt-14-dev)
# The German locale, with its decimal comma, is generated from the locales package.
[[ "$mode" == test-de ]] && packages+=(locales)
sudo=""
((EUID == 0)) || sudo="sudo"
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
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
      grep -E "^(#[0-9]+[[:blank:]]+DONE|Done|stat::number_of_executed_units|==[0-9]+==|SUMMARY|finding)" ||
      true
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
  test-de)
    # The suites that read and write files and catalogs, format numbers and take them typed,
    # and write the report, run once more where the decimal separator is a comma.
    if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
      $sudo sed -i -E 's/^# *(de_DE\.UTF-8 UTF-8)/\1/' /etc/locale.gen
      grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
      $sudo locale-gen >/dev/null
    fi
    suites=(platform common sizing_foundation sizing_appfile sizing_vendor sizing_design catalog_data
            sizing_report sizing_ui_report catalog_ui sizing_ui_design sizing_ui_profile
            sizing_ui_options sizing_ui_main)
    mkdir -p build/test-de
    declare -A runs=()
    for suite in "${suites[@]}"; do
      LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen \
        QUANTELLO_BIN_DIR="$PWD/build/bin" "build/tests/test_$suite" --gtest_brief=1 "$@" \
        >"build/test-de/$suite.log" 2>&1 &
      runs[$suite]=$!
    done
    failed=()
    for suite in "${suites[@]}"; do
      if wait "${runs[$suite]}"; then
        echo "test_$suite passed under de_DE.UTF-8"
      else
        cat "build/test-de/$suite.log"
        failed+=("test_$suite")
      fi
    done
    if ((${#failed[@]})); then
      echo "failed under de_DE.UTF-8: ${failed[*]}" >&2
      exit 1
    fi ;;
  bench)
    for b in build/bench/bench_*; do
      if [[ -f "$b" && -x "$b" ]]; then "$b" "$@"; fi
    done ;;
  *) echo "usage: $0 run | catalog | test | test-de | bench | fuzz [seconds]" >&2; exit 2 ;;
esac
