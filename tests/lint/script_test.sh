#!/usr/bin/env bash
# The script check on a small tree of its own: kana and han in code are named, new files before they are added among
# them, and the text tables, the world, the tests and a line that says why it keeps its script pass.
set -euo pipefail

lint="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/src/core" "$tree/server/world" "$tree/assets/texts" "$tree/tests/core"
cp "$lint" "$tree/scripts/lint"
cd "$tree"

printf '{"texts": [{"id": 1, "ja": "注意", "zHs": "注意", "zHt": "注意"}]}\n' >assets/texts/core.json
printf '{"name": ["夕灯の会", "暮灯会", "暮燈會"]}\n' >server/world/guild.json
printf 'const char* kSeen = "ギルド";\n' >tests/core/fixture.cpp
printf 'const char* kName = "中文";  // in its own script: the system names the language so\n' >src/core/named.cpp
printf 'const char* kFine = "：＋－（）";\n' >src/core/punctuation.cpp
printf 'const char* kNotice = "しました";\n' >src/core/tracked.cpp
git init -q . && git add -A
# Added after the last `git add`, and still checked.
printf '// The hint says 湖\n' >src/core/untracked.h

if out="$(scripts/lint script 2>&1)"; then
  echo "the check passed kana and han in code" >&2
  exit 1
fi
expected="src/core/tracked.cpp:1:const char* kNotice = \"しました\";
src/core/untracked.h:1:// The hint says 湖"
found="$(grep '^  ' <<<"$out" | sed 's/^ *//' | LC_ALL=C sort)"
if [[ "$found" != "$expected" ]]; then
  printf 'expected:\n%s\nfound:\n%s\n' "$expected" "$found" >&2
  exit 1
fi

rm src/core/untracked.h
git rm -q -f src/core/tracked.cpp
scripts/lint script
