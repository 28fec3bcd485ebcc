#!/usr/bin/env bash
# Installs the dependencies, builds tesra, and publishes the example gallery.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir=${BUILD_DIR:-build}
out=${OUT_DIR:-$PWD/out/example}
"$build_dir/src/cli/tesra-publish" examples/example.qvg --out "$out"
