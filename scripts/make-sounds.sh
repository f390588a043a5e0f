#!/usr/bin/env bash
# Synthesizes every sound clip of the game into content/audio/*.ogg with sox. The clips are
# committed; run this only to change them (it needs the sox package). Each clip is as long as
# content/data/sounds.json says, so the game's timing and the sound agree.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content/audio
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
rate=(-r 22050 -c 1)

# clip NAME SECONDS SYNTH-ARGS...: one synthesized sound with a short fade in and out.
clip() {
  local name=$1 len=$2
  shift 2
  sox -n "${rate[@]}" "$tmp/$name.wav" synth "$len" "$@"
  sox "$tmp/$name.wav" -C 4 "$out/$name.ogg" fade q 0.004 "$len" 0.03 norm -3
}

# seq NAME NOTE-SECONDS INSTRUMENT NOTE...: notes one after another ("-" rests).
seq() {
  local name=$1 len=$2 inst=$3
  shift 3
  local parts=() i=0
  for n in "$@"; do
    if [[ $n == - ]]; then
      sox -n "${rate[@]}" "$tmp/$name-$i.wav" trim 0 "$len"
    else
      sox -n "${rate[@]}" "$tmp/$name-$i.wav" synth "$len" "$inst" "$n" fade q 0.005 "$len" "$len"
    fi
    parts+=("$tmp/$name-$i.wav")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$tmp/$name.wav"
}

# Interface
clip button_click 0.15 sine 1400-900
clip typing 0.06 square 2200 gain -12
clip no_cash 0.5 square 220-160 gain -6
clip coin_counter 1.8 sine 1800 tremolo 18 90
clip gun_purchased 1.1 pluck E5 pluck B5 delay 0 0.12
clip medkit 0.9 sine 660-990 tremolo 8 40
clip grenade 1.6 brownnoise lowpass 600
clip time_remaining_30 1.5 square 880 tremolo 4 100 gain -6
clip alarm 2.5 sawtooth 600-900 tremolo 3 60 gain -6
clip next_wave 2.0 sawtooth 110 lowpass 900 tremolo 0.5 40
clip bomb_planted 1.2 square 1000 tremolo 5 100 gain -9
clip bomb_diffused 1.4 sine 500-1200 gain -3
clip door_open 1.3 brownnoise lowpass 300 tremolo 6 50
clip door_locked 0.7 brownnoise lowpass 200 tremolo 12 90
clip level_complete 3.2 pluck D4 pluck A4 pluck D5 delay 0 0.25 0.5 reverb 40
clip level_fail 2.8 pluck A3 pluck F3 pluck D3 delay 0 0.4 0.8 reverb 40
clip enemy_killed 0.8 sine 300-80 gain -2
clip zombie_attack 1.0 brownnoise lowpass 400 tremolo 9 80
clip zombie_death 1.2 sawtooth 180-50 lowpass 500
clip bow_stretch 1.2 brownnoise highpass 1500 tremolo 20 40 gain -6
clip bow_shot 0.6 pinknoise highpass 2000 gain -6

# Fighting and the world
clip footstep 0.22 brownnoise lowpass 250
clip swing_light 0.3 pinknoise bandpass 1800 800 gain -3
clip swing_heavy 0.45 pinknoise bandpass 900 500
clip hit_flesh 0.25 brownnoise lowpass 700
clip hit_block 0.3 square 1700 pluck 2400 gain -9
clip arrow_hit 0.3 brownnoise lowpass 1200
clip death_grunt 0.9 sawtooth 160-70 lowpass 600
clip splash 0.6 whitenoise lowpass 1400 tremolo 14 60
clip flag_capture 1.5 pluck G4 pluck D5 delay 0 0.2 reverb 30
clip wave_horn 2.5 sawtooth 98 lowpass 700 tremolo 0.4 30

# Music: a pentatonic koto line over taiko beats; each theme loops without a seam.
seq theme_melody 0.5 pluck D4 Eb4 G4 A4 Bb4 A4 G4 - D5 Bb4 A4 G4 Eb4 D4 - - \
  D4 G4 A4 Bb4 D5 Bb4 A4 G4 A4 G4 Eb4 D4 Eb4 D4 - -
seq theme_drums 0.5 sine 60 - 60 - 60 60 - - 60 - 60 - 60 60 60 - \
  60 - 60 - 60 60 - - 60 - 60 - 60 60 60 -
sox -m "$tmp/theme_melody.wav" "$tmp/theme_drums.wav" "$tmp/theme_once.wav"
sox "$tmp/theme_once.wav" "$tmp/theme_once.wav" -C 4 "$out/kage_theme.ogg" reverb 20 norm -4
seq mission_melody 0.25 pluck D3 - D3 F3 - G3 A3 - C4 - A3 G3 F3 - D3 - \
  D3 - D3 F3 - G3 A3 - D4 C4 A3 - G3 - F3 -
seq mission_drums 0.25 sine 55 - 55 55 - - 55 - 55 - 55 55 - 55 - - \
  55 - 55 55 - - 55 - 55 - 55 55 55 55 55 -
sox -m "$tmp/mission_melody.wav" "$tmp/mission_drums.wav" "$tmp/mission_once.wav"
sox "$tmp/mission_once.wav" "$tmp/mission_once.wav" "$tmp/mission_once.wav" "$tmp/mission_once.wav" \
  -C 4 "$out/mission_theme.ogg" norm -4
ls "$out" | wc -l
