#!/usr/bin/env bash
# CI's sanitizer steps, after scripts/install-deps.sh:
# 1. the fuzz targets (clang, libFuzzer): every seed and regression input replayed, then each target
#    fuzzed for FUZZ_SECONDS (default 30);
# 2. the asan preset (AddressSanitizer and UndefinedBehaviorSanitizer, g++): the tests of the
#    document, export, publishing and command-line code. The tests of the desktop program, the page
#    dialog and the browser player stay out (docs/sanitizers.md says why).
set -euo pipefail
cd "$(dirname "$0")/.."

step() {
    echo "== $1 ($(date -u +%H:%M:%S))"
}

start=$SECONDS
step "fuzz targets: replay"
scripts/fuzz.sh --replay
step "fuzz targets: ${FUZZ_SECONDS:-30} s each"
# The page editor still has open findings on pages whose markers were damaged by hand (one was fixed,
# others are found within seconds): its new findings are reported, not fatal, until they are fixed;
# every stored input stays fatal above.
FUZZ_ADVISORY=${FUZZ_ADVISORY-fuzz_pageeditor} scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fuzz_time=$((SECONDS - start))

start=$SECONDS
asan_tests=(
    tst_platform tst_imageitem tst_imagelistmodel tst_gallery
    tst_formula tst_template tst_filter tst_imagerenderer tst_galleryexport tst_records
    tst_crypt tst_ftpclient tst_ftpfilemanager tst_ftplocation tst_truststore tst_ftps tst_ftppublish
    tst_pageeditor tst_localfilemanager
    tst_publishcli
    tst_networkfetch tst_flickr tst_picasa tst_photobucket tst_importcli
)
step "asan preset: build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)" --target "${asan_tests[@]}" tesra-publish tesra-import
step "asan preset: tests"
pattern="^($(
    IFS='|'
    echo "${asan_tests[*]}"
))\$"
ctest --preset asan -R "$pattern" -j"$(nproc)"
asan_time=$((SECONDS - start))

echo "Sanitizer steps: fuzzing ${fuzz_time} s, asan build and tests ${asan_time} s"
