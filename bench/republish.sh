#!/usr/bin/env bash
# Republishing benchmark: publishes 400 generated photos into a local folder and to a loopback FTP
# server (tests/publish/ftpserver.py), then republishes after each kind of change and prints each
# run's time and the files it wrote or uploaded, side by side with the full run.
#
#   bench/republish.sh [BUILD_DIR] [COUNT]     (default build/ and 400; the photos are cached in bench/out/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-400}
publish="$(realpath "$build")/src/cli/tesra-publish"
work=$(realpath -m bench/out/republish)
set_dir=$(realpath -m bench/out/republish-photos)
mkdir -p "$work" "$set_dir"
[ -x "$publish" ] || { echo "build tesra-publish first (scripts/build.sh)"; exit 1; }
command -v /usr/bin/convert >/dev/null || { echo "missing /usr/bin/convert (scripts/install-deps.sh installs it)"; exit 1; }
export QT_QPA_PLATFORM=offscreen
export TESRA_RESOURCES=${TESRA_RESOURCES:-$(realpath bundle)}

# --- the photos (made once): 40 distinct noisy 3000x2000 JPEGs, each used ten times under its own name
if [ ! -f "$set_dir/.complete-$count" ]; then
    echo "Generating $count photos (once)..."
    bases=(sunset coast hills night city)
    for i in $(seq 0 39); do
        /usr/bin/convert "examples/pictures/${bases[$((i % 5))]}.jpg" -resize '3000x2000!' \
            -attenuate 0.4 +noise Gaussian -fill "hsl($((i * 9)),60%,50%)" -draw "circle 1500,1000 1500,$((1100 + i * 10))" \
            -quality 90 "$set_dir/base$i.jpg"
    done
    for i in $(seq 0 $((count - 1))); do
        cp "$set_dir/base$((i % 40)).jpg" "$set_dir/$(printf 'photo%03d' "$i").jpg"
    done
    touch "$set_dir/.complete-$count"
fi

# project TYPE PATH SERVER WIDTH HEIGHT CAPTION0 -> writes $work/project.qvg
project() {
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo "<LumenFrame><Gallery version=\"2.5\"><Settings><PublishType>$1</PublishType>"
        echo "<PublishPath>$2</PublishPath><FtpServer>$3</FtpServer>"
        echo '<ImageAspectRatio>true</ImageAspectRatio><ImageQuality>88</ImageQuality><PublishIndex>index.html</PublishIndex>'
        echo "<Script type=\"map\"><ImageWidth>$4</ImageWidth><ImageHeight>$5</ImageHeight></Script></Settings><Images>"
        for i in $(seq 0 $((count - 1))); do
            caption="Photo $i"
            [ "$i" -eq 7 ] && caption=$6
            echo "<Image><url>$set_dir/$(printf 'photo%03d' "$i").jpg</url><title>$caption</title></Image>"
        done
        echo '</Images></Gallery></LumenFrame>'
    } > "$work/project.qvg"
}

# run [ARGS...] -> "seconds files pictures"
run() {
    local out start end
    start=$(date +%s.%N)
    out=$("$publish" "$work/project.qvg" "$@" 2>&1) || { echo "tesra-publish failed: $out" >&2; exit 1; }
    end=$(date +%s.%N)
    local files pictures
    files=$(sed -n 's/^Files written: \([0-9]*\) (pictures \([0-9]*\)).*/\1/p' <<<"$out")
    pictures=$(sed -n 's/^Files written: \([0-9]*\) (pictures \([0-9]*\)).*/\2/p' <<<"$out")
    echo "$(echo "$end - $start" | bc -l) $files $pictures"
}

ftp_pid=""
cleanup() { [ -n "$ftp_pid" ] && kill "$ftp_pid" 2>/dev/null || true; }
trap cleanup EXIT
mkdir -p "$work/ftp/root" "$work/ftp/anonymous"
/usr/bin/python3 tests/publish/ftpserver.py --user bench --password bench --root "$work/ftp/root" \
    --anonymous-root "$work/ftp/anonymous" --log "$work/ftp/commands.log" > "$work/ftp/port" &
ftp_pid=$!
for _ in $(seq 50); do grep -q PORT "$work/ftp/port" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/^PORT //p' "$work/ftp/port")
[ -n "$port" ] || { echo "the FTP server did not start"; exit 1; }

printf '\n%-7s %-22s %9s %8s %9s %9s\n' target run seconds files pictures "x full"
for target in local ftp; do
    rm -rf "$work/site" "$work/ftp/anonymous/site"
    restore() { cp "$set_dir/base$((100 % 40)).jpg" "$set_dir/photo100.jpg"; }
    restore
    if [ "$target" = local ]; then type=file; path=$work/site; server=""; else
        type=ftp; path=/site; server="ftp://127.0.0.1:$port"; fi
    rows=()
    project "$type" "$path" "$server" 640 360 "Photo 7"
    read -r t f p < <(run); full=$t; rows+=("full $t $f $p")
    read -r t f p < <(run); rows+=("unchanged $t $f $p")
    project "$type" "$path" "$server" 640 360 "Another caption"
    read -r t f p < <(run); rows+=("one-caption $t $f $p")
    cp "$set_dir/base$((101 % 40)).jpg" "$set_dir/photo100.jpg"
    read -r t f p < <(run); rows+=("one-picture-replaced $t $f $p")
    project "$type" "$path" "$server" 800 450 "Another caption"
    read -r t f p < <(run); rows+=("gallery-size-changed $t $f $p")
    read -r t f p < <(run --full); rows+=("full-again(--full) $t $f $p")
    restore
    for row in "${rows[@]}"; do
        set -- $row
        printf '%-7s %-22s %9.2f %8s %9s %8.1f%%\n' "$target" "$1" "$2" "$3" "$4" "$(echo "100 * $2 / $full" | bc -l)"
    done
done
