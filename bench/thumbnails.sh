#!/usr/bin/env bash
# Thumbnail benchmark: adds N generated 24-megapixel photos to the main window and reports the
# time until every thumbnail is shown and the longest GUI stall, next to vipsthumbnail making the
# same 100-pixel thumbnails.
#
#   bench/thumbnails.sh [count]     (default 500; pictures are kept in $BENCH_DIR between runs)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-500}
build_dir=${BUILD_DIR:-build}
work=${BENCH_DIR:-/tmp/tesra-bench}
pictures="$work/photos-$count"
convert=/usr/bin/convert

cmake --build "$build_dir" --target tesra_thumbbench >/dev/null

# A few different 6000x4000 photo-like JPEGs (gradients with grain, quality 90), copied to the
# requested count. The copies decode exactly as distinct files of the same kind would.
if [ "$(ls "$pictures" 2>/dev/null | wc -l)" -ne "$count" ]; then
    rm -rf "$pictures"
    mkdir -p "$pictures" "$work/base"
    colours=("#203040-#d09060" "#0a4020-#e0e070" "#402010-#60a0e0" "#303030-#f0c0c0")
    for i in 0 1 2 3; do
        base="$work/base/base$i.jpg"
        if [ ! -f "$base" ]; then
            "$convert" -size 6000x4000 "gradient:${colours[$i]}" -attenuate 0.4 +noise Gaussian \
                -quality 90 "$base"
        fi
    done
    for n in $(seq 1 "$count"); do
        cp "$work/base/base$((n % 4)).jpg" "$pictures/$(printf 'photo%04d.jpg' "$n")"
    done
fi
echo "pictures: $count x 6000x4000 JPEG, $(du -sh "$pictures" | cut -f1) in $pictures"
# Both tools read from the page cache: warm it once.
cat "$pictures"/*.jpg >/dev/null

result=$(QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" "$build_dir/bench/tesra_thumbbench" "$pictures")
tesra_time=$(sed -n 's/^thumbnails_shown_s //p' <<<"$result")
stall=$(sed -n 's/^longest_stall_ms //p' <<<"$result")
stall_at=$(sed -n 's/^longest_stall_ended_at_s //p' <<<"$result")
stall_cpu=$(sed -n 's/^gui_cpu_in_longest_stall_ms //p' <<<"$result")
workers=$(sed -n 's/^workers //p' <<<"$result")
gui_work=$(sed -n 's/^most_gui_work_between_ticks_ms //p' <<<"$result")

out="$work/vips-out"
rm -rf "$out" && mkdir -p "$out"
start=$(date +%s.%N)
vipsthumbnail --size 100 -o "$out/%s.jpg" "$pictures"/*.jpg
end=$(date +%s.%N)
vips_time=$(echo "$end - $start" | bc)

printf '\n%-34s %10s %18s\n' "" "seconds" "longest stall"
printf '%-34s %10.2f %15s ms  (ending %s s into the run, %s ms of it GUI work)\n' \
    "tesra window ($workers workers)" "$tesra_time" "$stall" "$stall_at" "$stall_cpu"
printf '%-34s %10s %15s ms  (the most GUI work between two ticks; the rest of a stall is waiting for a core)\n' \
    "" "" "$gui_work"
printf '%-34s %10.2f %18s\n' "vipsthumbnail --size 100" "$vips_time" "-"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
