#!/usr/bin/env bash
# Plays the real program in a real window, by keyboard, from the first movie to Nimsy's greeting.
# usage: window_test.sh DORREL
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

# await WHAT COMMAND...
await() {
  local deadline=$((SECONDS + 240))
  until "${@:2}"; do
    ((SECONDS < deadline)) || { echo "never saw $1" >&2; exit 1; }
    [[ -z ${game:-} ]] || kill -0 "$game"
    sleep 0.3
  done
}

# The screen is a file that ends in its pixels: blue, green, red and a spare byte.
pixel() {
  local size
  size=$(stat -c %s "$folder/Xvfb_screen0")
  read -r blue green red < <(od -An -tu1 -N3 -j $((size - 4 * (640 * 480 - 640 * $2 - $1))) "$folder/Xvfb_screen0")
}

shows_carpet() {
  local x hits=0
  for x in 150 180 210 430 460 490; do
    pixel "$x" 440
    ((red > 70 && red > 2 * green && red > 2 * blue)) && hits=$((hits + 1))
  done
  ((hits >= 4))
}

shows_letterbox() {
  pixel 320 10
  ((red + green + blue < 30))
}

# Enter skips a movie, chooses START GAME and skips the introduction.
press_on_to_house() {
  shows_carpet && ! shows_letterbox && return
  xdotool keydown Return sleep 0.2 keyup Return
  false
}

Xvfb -displayfd 3 -screen 0 640x480x24 -fbdir "$folder" 3>"$folder/display" 2>/dev/null &
await "a display" test -s "$folder/display"
export DISPLAY=:$(<"$folder/display")

# The graphics driver keeps some memory to the end.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$1" --cards "$folder/cards" &
game=$!
await "the window" xdotool search --onlyvisible --name Dorrel windowmove 0 0 windowsize 640 480 windowfocus
await "the house" press_on_to_house

xdotool keydown space
await "Nimsy's scene" shows_letterbox
