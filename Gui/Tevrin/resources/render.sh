#!/bin/sh
# Draws every PNG image anew from the SVG file beside it. Needs rsvg-convert (Debian: librsvg2-bin).
set -eu
find "$(dirname "$0")" -name '*.svg' | while read -r source; do
    rsvg-convert "$source" --output "${source%.svg}.png"
done
