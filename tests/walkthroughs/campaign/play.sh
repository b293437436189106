#!/bin/bash
# Plays a new device through the whole campaign: chapter_one.drive, then campaign_chapters_2_to_6.drive on the data
# folder it left. Usage: play.sh [DATA_DIR] (default: a new temporary folder, kept for a look afterwards).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
drive="$root/build/release/bin/harrowmere-drive"
data=${1:-$(mktemp -d)}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$drive" --data-dir "$data" "$here/../chapter_one.drive" >/dev/null
"$drive" --data-dir "$data" "$here/campaign_chapters_2_to_6.drive" >/dev/null
echo "the whole campaign was won; the account is in $data"
