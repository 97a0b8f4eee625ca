#!/bin/sh
# Makes the sample-audio pack's 56 MP3 files with ffmpeg's lavfi sources:
# mono, 8 kHz, 8 kbit/s, each as long as its line in the durations file says,
# with a tone of its own so that no two entries are equal. The files are
# independent, so they are made side by side, one ffmpeg per core.
#   make_samples.sh <durations file> <output folder> <stamp file>
set -eu

# make_samples.sh --one <seconds> <number> <path> <output folder>: one file.
if [ "$1" = --one ]; then
  seconds=$2 number=$3 path=$4 out=$5
  mkdir -p "$out/$(dirname "$path")"
  frequency=$((220 + number * 20))
  ffmpeg -nostdin -v error -y -f lavfi \
    -i "sine=frequency=$frequency:sample_rate=8000:duration=$seconds" \
    -ac 1 -ar 8000 -c:a libmp3lame -b:a 8k "$out/$path.tmp.mp3"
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
