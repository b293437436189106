#!/usr/bin/env bash
# The long form of the player program: a new device plays the whole campaign by what the screen shows, with the
# local server's clock moving with game time, once in each language; prints when each chapter opened and how long
# each took. Not run by ctest (some seconds a language). docs/performance.md records its figures.
#   bench/campaign_pace.sh [MINUTES] [LANGUAGES...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
drive="${HM_DRIVE:-$root/build/release/bin/harrowmere-drive}"
minutes="${1:-600}"
shift || true
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(ja zh-Hans zh-Hant)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

for lang in "${languages[@]}"; do
  log="$(mktemp)"
  "$drive" --lang "$lang" --play "$minutes" >"$log" || true
  python3 - "$lang" "$log" <<'PY'
import json, sys
lang, path = sys.argv[1], sys.argv[2]
lines = [json.loads(l) for l in open(path) if l.startswith('{')]
opened = {}
for line in lines:
    if line.get('milestone') == 'chapter':
        opened.setdefault(line['chapter'], line['minutes'])
last = lines[-1] if lines else {}
print(f"== {lang}: {json.dumps(last, ensure_ascii=False)}")
chapters = sorted(opened)
for i, chapter in enumerate(chapters):
    end = opened[chapters[i + 1]] if i + 1 < len(chapters) else last.get('minutes')
    took = None if end is None else round(end - opened[chapter], 1)
    print(f"chapter {chapter}: opened at {opened[chapter]} min, took {took} min")
PY
  rm -f "$log"
done
