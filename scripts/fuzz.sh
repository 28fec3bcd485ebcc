#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ (clang, libFuzzer, AddressSanitizer and UndefinedBehavior-
# Sanitizer) and runs them.
#   scripts/fuzz.sh [seconds]   fuzzes each target for that long (default 60), one after another.
#                               New inputs are kept in build-fuzz/corpus/<target>/ (seeded from
#                               tests/fuzz/corpus/), crash inputs in build-fuzz/crashes/<target>/.
#   scripts/fuzz.sh --replay    runs every seed and every regression input once.
# FUZZ_TARGETS="fuzz_formula fuzz_records" limits either to those targets.
# FUZZ_ADVISORY="fuzz_pageeditor" names targets whose new findings while fuzzing are reported but do
# not fail the run (targets with known open findings); their replay still fails on any input.
# FUZZ_TIMEOUT (seconds, default 10) is how long one input may run before it counts as a hang; on a
# machine busy with other work a niced run may need more, as the time is measured on the clock.
# Fails when any target crashed or broke its invariant; build-fuzz/fuzz-summary.txt lists each
# target's executions and coverage.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fuzz
seconds=60
case "${1:-}" in
--replay) mode=replay ;;
"") ;;
*[!0-9]*)
    echo "usage: scripts/fuzz.sh [seconds | --replay]" >&2
    exit 2
    ;;
*) seconds=$1 ;;
esac

build_dir=build-fuzz
all_targets=(fuzz_project fuzz_template fuzz_formula fuzz_records fuzz_pageeditor fuzz_ftpreply fuzz_import
    fuzz_translator)
read -r -a targets <<<"${FUZZ_TARGETS:-${all_targets[*]}}"

cmake -S . -B "$build_dir" -G Ninja -DTESRA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# A build tool run by the build (the keyword encipherer) is instrumented too; its leaks at exit are
# no fault of the fuzzed code.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
summary="$build_dir/fuzz-summary.txt"
: >"$summary"
failed=()
for target in "${targets[@]}"; do
    binary="$build_dir/tests/fuzz/$target"
    seeds=tests/fuzz/corpus/$target
    regressions=tests/fuzz/regressions/$target
    inputs=("$seeds")
    [ -d "$regressions" ] && inputs+=("$regressions")
    log="$build_dir/fuzz-logs/$target.log"
    crashes="$build_dir/crashes/$target"
    mkdir -p "$(dirname "$log")" "$crashes"
    if [ "$mode" = replay ]; then
        echo "== $target: replaying ${inputs[*]}"
        # -runs=0 reads every input once and stops.
        if ! "$binary" -runs=0 -timeout=30 -artifact_prefix="$crashes/" "${inputs[@]}" >"$log" 2>&1; then
            failed+=("$target")
            tail -40 "$log"
        fi
        echo "$target replay: $(grep -aEo 'INITED cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)" >>"$summary"
        continue
    fi
    corpus="$build_dir/corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: fuzzing for ${seconds}s"
    # The first folder receives new inputs; the seeds and regressions are only read.
    if ! "$binary" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-10}" -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$corpus" "${inputs[@]}" >"$log" 2>&1; then
        tail -60 "$log"
        if [[ " ${FUZZ_ADVISORY:-} " == *" $target "* ]]; then
            echo "$target: new finding, reported only (FUZZ_ADVISORY): $(ls "$crashes" | tr '\n' ' ')" >>"$summary"
        else
            failed+=("$target")
        fi
    fi
    execs=$(grep -aEo 'stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+$' | tail -1 || echo "?")
    cov=$(grep -aEo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
    echo "$target: ${execs} executions, ${cov:-no coverage line}, corpus $(ls "$corpus" | wc -l) files" >>"$summary"
done
cat "$summary"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Crashed or broke an invariant: ${failed[*]} (inputs in $build_dir/crashes/, logs in $build_dir/fuzz-logs/)" >&2
    exit 1
fi
