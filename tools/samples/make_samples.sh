#!/bin/sh
# Makes the sample-audio pack's 56 MP3 files with ffmpeg's lavfi sources:
# mono, 8 kHz, 8 kbit/s, each as long as its line in the durations file says,
# with a tone of its own so that no two entries are equal, shaped by its
# folder (music swells and ebbs, a sound effect strikes and dies away, an
# intro rises and closes), and the picture of each file's waveform
# (pictures/<number>.png, transparent, 144 x 61: the library tile's
# picture, drawn from the sound made). The files are independent, so they
# are made side by side, one ffmpeg per core.
#   make_samples.sh <durations file> <output folder> <stamp file>
set -eu

# make_samples.sh --one <seconds> <number> <path> <output folder>: one file.
if [ "$1" = --one ]; then
  seconds=$2 number=$3 path=$4 out=$5
  mkdir -p "$out/$(dirname "$path")"
  frequency=$((220 + number * 20))
  # The shape over the whole length: k swells, strikes or beats.
  tone="sin(2*PI*$frequency*t)"
  case "$path" in
  bg/*) k=$((5 + number % 6)) colour=0x8FB3D9
        shape="(0.35+0.55*abs(sin(PI*t*$k/$seconds)))" ;;
  effect/*) k=$((1 + number % 4)) colour=0xE0A050
        shape="0.9*exp(-6*mod(t*$k/$seconds\,1))" ;;
  *) k=$((2 + number % 5)) colour=0x9FD08F
        shape="0.9*sin(PI*t/$seconds)*(0.55+0.45*abs(sin(PI*t*$k/$seconds)))" ;;
  esac
  mkdir -p "$out/pictures"
  # One run makes both: the sound, and its waveform drawn from it.
  ffmpeg -nostdin -v error -y \
    -filter_complex "aevalsrc='$shape*$tone':s=8000:d=$seconds,asplit[sound][wave];[wave]showwavespic=s=144x61:colors=$colour:filter=peak[picture]" \
    -map "[sound]" -ac 1 -ar 8000 -c:a libmp3lame -b:a 8k "$out/$path.tmp.mp3" \
    -map "[picture]" -frames:v 1 "$out/pictures/$number.tmp.png"
  mv "$out/pictures/$number.tmp.png" "$out/pictures/$number.png"
  mv "$out/$path.tmp.mp3" "$out/$path"
  exit
fi

durations=$1
out=$2
stamp=$3
jobs=$(nproc 2>/dev/null || echo 2)

# Lines are "seconds<TAB>number<TAB>path"; paths may hold spaces.
grep -v '^#' "$durations" | tr '\t' '\0' | tr '\n' '\0' |
  xargs -0 -n 3 -P "$jobs" sh -c '"$0" --one "$2" "$3" "$4" "$1"' "$0" "$out"
touch "$stamp"
