// Expands one hand-written character sheet (data/chara/<id>/sheet.json) into the tables the players read: the rig
// from the sheet's layers and its body plan, each motion from a template sampled at the sheet's key frames and turned
// into the rig's nesting, and the effect, effect-set and voice lists as written.
#pragma once

#include <string>

#include "base/json.h"
#include "base/result.h"
#include "motion/model/authoring_kit.h"
#include "motion/model/chara_tables.h"

namespace hm {

Result<CharaTables> readSheet(HeroId id, const Json& sheet, AuthoringKit& kit);

// The rules every loaded table keeps, whoever wrote it; a failure says which rule and where.
Result<> checkTables(const CharaTables& tables);

}  // namespace hm
