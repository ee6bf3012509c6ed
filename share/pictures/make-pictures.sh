#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick. The results are checked in;
# run this only to draw them anew.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold

# Program icon: a dark steel plate with an orange "B" and a keyhole.
convert -size 256x256 'radial-gradient:#5a5f66-#1b1d21' \
    \( -size 256x256 xc:black -fill white -draw 'roundrectangle 8,8 247,247 40,40' \) \
    -alpha off -compose CopyOpacity -composite -compose Over \
    -stroke '#c8651b' -strokewidth 10 -fill none -draw 'roundrectangle 14,14 241,241 36,36' \
    -stroke none -fill '#f08a24' -font "$font" -pointsize 190 -gravity center -annotate +0-4 'B' \
    -fill '#1b1d21' -draw 'circle 122,92 122,80' -draw 'polygon 116,96 128,96 132,124 112,124' \
    -depth 8 brindlock.png
convert brindlock.png -resize 32x32 -depth 8 brindlock-32.png

# About banner, 380 x 84, on the black of the About panel.
convert -size 380x84 xc:black \
    -fill '#3a0d05' -draw 'rectangle 0,62 380,64' \
    -font "$font" -pointsize 46 -gravity west \
    -fill '#5c2a00' -annotate +14-6 'BRINDLOCK' \
    -fill '#e0a020' -annotate +11-9 'BRINDLOCK' \
    -font DejaVu-Sans -pointsize 13 -fill '#b0b0b0' -gravity southwest -annotate +14+4 'Quake III Arena server launcher' \
    -depth 8 banner.png

# Path dialog picture, 106 x 134: a lit doorway in a dark wall.
convert -size 106x134 'gradient:#2b2f36-#0c0d10' \
    -fill '#141518' -draw 'rectangle 22,18 84,120' \
    \( -size 50x90 'gradient:#f3b04a-#8a3a0a' \) -geometry +28+24 -composite \
    -fill '#1b1d21' -draw 'polygon 28,114 78,114 98,134 8,134' \
    -fill '#2a1204' -font "$font" -pointsize 24 -gravity north -annotate +0+52 'Q3' \
    -depth 8 pathdialog.png

# Built-in preview, 128 x 128: shown when a map has no level picture.
convert -size 128x128 'gradient:#3c4048-#15171a' \
    -stroke '#5a5f66' -strokewidth 2 -fill none -draw 'rectangle 10,10 117,117' \
    -stroke none -fill '#9aa0a8' -font DejaVu-Sans -pointsize 15 -gravity center -annotate +0-8 'No preview' \
    -fill '#f08a24' -font "$font" -pointsize 12 -annotate +0+14 'BRINDLOCK' \
    -depth 8 preview.png

# Default level picture of the Maps folder (JPEG).
convert -size 240x160 'gradient:#4a3526-#120c08' \
    -fill '#241a12' -draw 'polygon 0,160 60,95 110,125 170,70 240,120 240,160' \
    -fill '#e0a020' -font "$font" -pointsize 22 -gravity center -annotate +0-30 'BRINDLOCK' \
    -fill '#c8c8c8' -font DejaVu-Sans -pointsize 13 -annotate +0+0 'no level picture' \
    -quality 90 ../Maps/DEFAULT.jpg

# Hidden picture window, 200 x 150: a railgun trail across a dark arena.
convert -size 200x150 'gradient:#1c2230-#07080b' \
    -fill '#23262c' -draw 'polygon 0,150 0,112 60,98 140,98 200,112 200,150' \
    -fill '#2e3138' -draw 'rectangle 18,40 38,104' -draw 'rectangle 162,40 182,104' \
    -stroke '#1f6f7a' -strokewidth 7 -draw 'line 8,118 188,62' \
    -stroke '#7fe8f0' -strokewidth 2 -draw 'line 8,118 188,62' \
    -stroke none -fill '#f08a24' -draw 'circle 188,62 188,52' -fill '#ffd27a' -draw 'circle 188,62 188,57' \
    -fill '#e0a020' -font "$font" -pointsize 15 -gravity north -annotate +0+10 'FRAG HARD' \
    -depth 8 secret.png
