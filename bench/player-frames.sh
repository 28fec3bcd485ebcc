#!/usr/bin/env bash
# Frame pacing of the browser player: publishes galleries at 640x360 and 1280x720 with 4, 10 and
# 20 segments, plays several turns of each in headless Chromium (software rendering, as on a
# machine without a graphics card) and prints, per gallery, the frames a turn gets, the frames
# over 33 ms, the longest frame and the longest frame at a turn's start. It does so for the player
# of this checkout and, in the same run, for the player of an earlier commit, so that the two are
# compared under the same load.
#
#   bench/player-frames.sh COMMIT [BUILD_DIR] [TURNS]     (e.g. bench/player-frames.sh a49cd9a)
#
# Needs tesra-publish in BUILD_DIR (default build/) and the npm packages of tests/player
# (`npm ci` there). Run it on an otherwise idle machine, e.g. under `nice` beside other work
# only for rough figures.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=${1:?usage: bench/player-frames.sh COMMIT [BUILD_DIR] [TURNS]}
build=${2:-build}
turns=${3:-4}
publish="$build/src/cli/tesra-publish"
[ -x "$publish" ] || { echo "build tesra-publish first (scripts/build.sh)"; exit 1; }
[ -d tests/player/node_modules/playwright-core ] || { echo "run 'npm ci' in tests/player first"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tesra-frames.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The earlier player: that commit's whole template folder, so that its page and engine match.
mkdir -p "$work/before"
git archive "$commit" bundle/templates | tar -x -C "$work/before"
# This checkout's, copied at the start, so that editing it meanwhile does not mix two players.
mkdir -p "$work/after"
cp -r bundle/templates "$work/after/"

TESRA_PUBLISH="$publish" node bench/player-frames.mjs \
    --work "$work" --turns "$turns" \
    --player "before ($commit)=$work/before/bundle/templates" \
    --player "this checkout=$work/after/templates"
