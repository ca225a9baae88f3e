#!/usr/bin/env bash
# Builds one libFuzzer target (clang, "fuzz" preset, build/fuzz) and runs it from its seed
# inputs. New inputs the fuzzer finds go to build/fuzz/corpus/<target>, crashes to
# build/fuzz/crashes/<target>; the seeds in fuzz/corpus/<target> are only read.
#
#   tools/fuzz.sh rtf            # ten minutes
#   tools/fuzz.sh rtf 60         # one minute
#   tools/fuzz.sh rtf 0 -runs=2000000   # further arguments go to the fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: tools/fuzz.sh <target> [seconds] [fuzzer options...]" >&2
  echo "targets:" $(ls fuzz/fuzz_*.cpp | sed 's|fuzz/fuzz_||; s|\.cpp||') >&2
  exit 2
fi
target=$1
seconds=${2:-600}
shift $(( $# >= 2 ? 2 : 1 ))
if [ ! -f "fuzz/fuzz_${target}.cpp" ]; then
  echo "no fuzz target fuzz/fuzz_${target}.cpp" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_${target}"

work=build/fuzz/corpus/${target}
crashes=build/fuzz/crashes/${target}
mkdir -p "$work" "$crashes"
args=(-max_total_time="$seconds" -artifact_prefix="$crashes/" -print_final_stats=1)
if [ -f "fuzz/${target}.dict" ]; then args+=(-dict="fuzz/${target}.dict"); fi
seeds=()
if [ -d "fuzz/corpus/${target}" ]; then seeds+=("fuzz/corpus/${target}"); fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "build/fuzz/fuzz/fuzz_${target}" "${args[@]}" "$@" "$work" "${seeds[@]}"
