#!/bin/bash
# Plays a new device through the whole campaign: chapter_one.drive, then campaign_chapters_2_to_6.drive on the data
# folder it left. Usage: play.sh [DATA_DIR] (default: a new temporary folder, kept for a look afterwards); a DATA_DIR
# given must be new or empty. HM_DRIVE names the driver (default: the release build's).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
drive="${HM_DRIVE:-$root/build/release/bin/harrowmere-drive}"
if [[ $# -gt 0 ]]; then
  data=$1
  mkdir -p "$data"
  if [[ -n "$(ls -A "$data")" ]]; then
    echo "play.sh: $data is not empty; give a new or empty folder" >&2
    exit 2
  fi
else
  data=$(mktemp -d)
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$drive" --data-dir "$data" "$here/../chapter_one.drive" >/dev/null
"$drive" --data-dir "$data" "$here/campaign_chapters_2_to_6.drive" >/dev/null
echo "the whole campaign was won; the account is in $data"
