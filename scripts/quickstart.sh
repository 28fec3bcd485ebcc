#!/usr/bin/env bash
# Installs the dependencies, builds tesra, and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir=${BUILD_DIR:-build}
if [ -x "$build_dir/src/cli/tesra-publish" ]; then
    out=${OUT_DIR:-$PWD/out/example}
    "$build_dir/src/cli/tesra-publish" examples/example.qvg --out "$out"
    echo "Published page: $out/index.html"
else
    echo "Built. The test suite: scripts/test.sh"
fi
