#!/bin/sh
# Makes the sample-audio pack's 56 MP3 files with ffmpeg's lavfi sources:
# mono, 8 kHz, 8 kbit/s, each as long as its line in the durations file says,
# with a tone of its own so that no two entries are equal.
#   make_samples.sh <durations file> <output folder> <stamp file>
set -eu
durations=$1
out=$2
stamp=$3
grep -v '^#' "$durations" | while IFS="$(printf '\t')" read -r seconds number path; do
  mkdir -p "$out/$(dirname "$path")"
  frequency=$((220 + number * 20))
  ffmpeg -nostdin -v error -y -f lavfi \
    -i "sine=frequency=$frequency:sample_rate=8000:duration=$seconds" \
    -ac 1 -ar 8000 -c:a libmp3lame -b:a 8k "$out/$path.tmp.mp3"
  mv "$out/$path.tmp.mp3" "$out/$path"
done
touch "$stamp"
