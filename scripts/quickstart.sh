#!/usr/bin/env bash
# Installs the dependencies, builds tesra, publishes the example gallery, and (under a display)
# opens the example in the desktop program. TESRA_NO_WINDOW=1 skips the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir=${BUILD_DIR:-build}
out=${OUT_DIR:-$PWD/out/example}
"$build_dir/src/cli/tesra-publish" examples/example.qvg --out "$out"
if [ -z "${TESRA_NO_WINDOW:-}" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Opening the example in tesra..."
    exec "$build_dir/src/app/tesra" examples/example.qvg
fi
echo "The desktop program: $build_dir/src/app/tesra examples/example.qvg"
