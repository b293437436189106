#!/usr/bin/env bash
# The layer check on a small tree of its own: each include that breaks the rule is named, and those that keep it are
# not.
set -euo pipefail

lint="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/src/core" "$tree/src/scenes/home" "$tree/src/app" "$tree/server" "$tree/tools/drive" "$tree/tools/faults"
cp "$lint" "$tree/scripts/lint"
cd "$tree"

# Allowed: a lower layer, the own family, the app's server, a tool's own folder and the layers below it, the
# driver's library from another tool, a header beside the file.
printf '#include "base/strings.h"\n#include "text/ids.h"\n#include "core/scene.h"\n' >src/core/ok.h
printf '#include "scenes/home/ok.h"\n#include "panels/staging.h"\n' >src/scenes/home/ok.cpp
printf '#include "server/local_server.h"\n#include "scenes/home/ok.h"\n' >src/app/ok.cpp
printf '#include "skills/skill_call.h"\n#include "server/store.h"\n' >server/ok.cpp
printf '#include "tools/drive/ok.h"\n#include "app/app.h"\n#include "server/store.h"\n' >tools/drive/ok.cpp
printf '#include "tools/drive/driver.h"\n#include "beside.h"\n' >tools/faults/ok.cpp
# Each of these breaks it once.
printf '#include "rules/hero.h"\n' >src/core/up.cpp
printf '  #  include "scenes/shop/shop.h"\n#include <vector>\n' >src/scenes/home/family.cpp
printf '#include "server/store.h"\n#include "assets/paint/canvas.h"\n#include "nowhere/at_all.h"\n' >src/core/apart.cpp
printf '#include "core/game.h"\n' >server/high.cpp
printf '#include "assets/check.h"\n' >tools/drive/other.cpp

git init -q . && git add -A
if out="$(scripts/lint layers 2>&1)"; then
  echo "the check passed a tree that breaks the rule" >&2
  exit 1
fi
expected="server/high.cpp includes core/game.h: a layer the server may not use
src/core/apart.cpp includes assets/paint/canvas.h: a tool
src/core/apart.cpp includes nowhere/at_all.h: a folder this check does not know
src/core/apart.cpp includes server/store.h: the local server
src/core/up.cpp includes rules/hero.h: a layer above
src/scenes/home/family.cpp includes scenes/shop/shop.h: another screen family
tools/drive/other.cpp includes assets/check.h: another tool"
found="$(grep ' includes ' <<<"$out" | sed 's/^ *//' | LC_ALL=C sort)"
if [[ "$found" != "$expected" ]]; then
  printf 'expected:\n%s\nfound:\n%s\n' "$expected" "$found" >&2
  exit 1
fi

git rm -q -f src/core/up.cpp src/scenes/home/family.cpp src/core/apart.cpp server/high.cpp tools/drive/other.cpp
scripts/lint layers
