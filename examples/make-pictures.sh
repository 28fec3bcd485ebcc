#!/usr/bin/env bash
# Draws the example project's pictures with ImageMagick (run once; the results are committed).
set -euo pipefail
cd "$(dirname "$0")/pictures"
im=/usr/bin/convert

"$im" -size 1600x900 gradient:'#ff9a3c'-'#2b1055' \
    -fill '#ffd98a' -draw 'circle 800,560 800,470' \
    -fill '#1b0f2e' -draw 'polygon 0,900 0,700 300,620 600,690 900,600 1250,680 1600,630 1600,900' \
    -quality 88 sunset.jpg

"$im" -size 1600x900 gradient:'#9fd8ff'-'#0b4f8a' \
    -fill '#f3e3b5' -draw 'rectangle 0,720 1600,900' \
    -stroke '#ffffff' -strokewidth 6 -fill none \
    -draw 'bezier 0,650 200,610 400,690 600,650' -draw 'bezier 600,650 800,610 1000,690 1200,650' \
    -draw 'bezier 1200,650 1400,610 1500,690 1600,650' \
    -quality 88 coast.jpg

"$im" -size 1600x900 gradient:'#d7f0ff'-'#b3e0a8' \
    -fill '#6aa84f' -draw 'ellipse 400,900 700,320 180,360' \
    -fill '#38761d' -draw 'ellipse 1200,900 800,380 180,360' \
    -fill '#274e13' -draw 'ellipse 800,950 600,250 180,360' \
    -quality 88 hills.jpg

stars=()
RANDOM=7
for _ in $(seq 1 150); do
    stars+=(-draw "point $((RANDOM % 1600)),$((RANDOM % 650))")
done
"$im" -size 1600x900 gradient:'#0b1026'-'#2c3e70' -fill white "${stars[@]}" \
    -fill '#f5f3ce' -draw 'circle 1300,180 1300,120' \
    -fill '#0a0f1f' -draw 'polygon 0,900 0,760 500,700 900,780 1600,720 1600,900' \
    -quality 88 night.jpg

"$im" -size 1600x900 gradient:'#fde2c8'-'#8e9eab' \
    -fill '#34495e' -draw 'rectangle 100,400 300,900' -draw 'rectangle 340,250 520,900' \
    -draw 'rectangle 560,480 760,900' -draw 'rectangle 800,180 980,900' \
    -draw 'rectangle 1020,420 1240,900' -draw 'rectangle 1280,300 1500,900' \
    -fill '#f7dc6f' -draw 'rectangle 380,300 400,320' -draw 'rectangle 840,260 860,280' \
    -draw 'rectangle 1320,360 1340,380' -draw 'rectangle 140,460 160,480' \
    -quality 88 city.jpg
