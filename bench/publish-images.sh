#!/usr/bin/env bash
# Image step benchmark: tesra-publish against vipsthumbnail and ImageMagick on a generated photo set
# (40 JPEGs of 6000x4000, some progressive, some PNGs with alpha, some items turned), at 640x360
# and 1920x1080. Prints wall time, ratios and peak memory side by side.
#
#   bench/publish-images.sh [BUILD_DIR]        (default build/; the set is cached in bench/out/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
publish="$build/src/cli/tesra-publish"
work=bench/out
set_dir=$work/photos
mkdir -p "$set_dir"
[ -x "$publish" ] || { echo "build tesra-publish first (scripts/build.sh)"; exit 1; }
for tool in /usr/bin/convert /usr/bin/mogrify vipsthumbnail /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)"; exit 1; }
done

# --- the photo set (made once) ---
if [ ! -f "$set_dir/.complete" ]; then
    echo "Generating the photo set (once)..."
    bases=(sunset coast hills night city)
    for i in $(seq 0 39); do
        base=examples/pictures/${bases[$((i % 5))]}.jpg
        name=$(printf 'photo%02d' "$i")
        if [ "$i" -ge 36 ]; then
            # PNG with transparency: a vignette mask as alpha.
            /usr/bin/convert "$base" -resize '3000x2000!' -attenuate 0.4 +noise Gaussian \
                \( -size 3000x2000 radial-gradient:white-black \) -alpha off -compose CopyOpacity -composite \
                "$set_dir/$name.png"
        else
            interlace=None
            [ $((i % 9)) -eq 4 ] && interlace=Plane   # a few progressive JPEGs
            /usr/bin/convert "$base" -resize '6000x4000!' -attenuate 0.5 +noise Gaussian \
                -interlace "$interlace" -quality 90 "$set_dir/$name.jpg"
        fi
    done
    touch "$set_dir/.complete"
fi

project=$work/bench.qvg
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<LumenFrame><Gallery version="2.5"><Settings><PublishType>file</PublishType>'
    echo '<ImageAspectRatio>true</ImageAspectRatio><ImageQuality>90</ImageQuality><PublishIndex>index.html</PublishIndex>'
    echo '<Script type="map"><ImageWidth>WIDTH</ImageWidth><ImageHeight>HEIGHT</ImageHeight></Script></Settings><Images>'
    n=0
    for f in "$set_dir"/photo*; do
        rotate=""
        [ $((n % 10)) -eq 3 ] && rotate="<rotate>90</rotate>"
        echo "<Image><url>$(realpath "$f")</url>$rotate</Image>"
        n=$((n + 1))
    done
    echo '</Images></Gallery></LumenFrame>'
} > "$project.in"

measure() { # command... -> "seconds peakKiB"
    local stats
    stats=$(mktemp)
    /usr/bin/time -o "$stats" -f '%e %M' "$@" >/dev/null 2>&1 || echo "failed: $*" >&2
    tail -1 "$stats"
    rm -f "$stats"
}

printf '\n%-12s %-16s %10s %12s %10s\n' size tool seconds "peak MiB" "x tesra"
for size in 640x360 1920x1080; do
    w=${size%x*}; h=${size#*x}
    sed "s/WIDTH/$w/;s/HEIGHT/$h/" "$project.in" > "$project"
    rm -rf "$work/tesra-$size" "$work/vips-$size" "$work/im-$size"
    mkdir -p "$work/vips-$size" "$work/im-$size"

    read -r t_tesra m_tesra < <(measure env QT_QPA_PLATFORM=offscreen "$publish" "$project" --out "$work/tesra-$size")
    read -r t_vips m_vips < <(measure vipsthumbnail -s "$size" --smartcrop centre \
        -o "$(realpath "$work/vips-$size")/%s.jpg[Q=90]" "$set_dir"/photo*)
    read -r t_im m_im < <(measure /usr/bin/mogrify -path "$work/im-$size" -resize "${size}^" \
        -gravity center -extent "$size" -quality 90 -format jpg "$set_dir"/photo*)

    for row in "tesra $t_tesra $m_tesra" "vipsthumbnail $t_vips $m_vips" "imagemagick $t_im $m_im"; do
        set -- $row
        printf '%-12s %-16s %10.2f %12.1f %10.2f\n' "$size" "$1" "$2" "$(echo "$3/1024" | bc -l)" \
            "$(echo "$2/$t_tesra" | bc -l)"
    done
done
echo
echo "x tesra: the tool's time divided by tesra's (above 1: tesra is faster)."
echo "tesra's time includes the engine files and the page; vipsthumbnail does not apply the turned items."
