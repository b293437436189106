// The scripts of the enemies 20001 to 20049, one file per family: each family's function gives the rows of its
// members.
#pragma once

#include <vector>

#include "skills/bind.h"

namespace hm::skills {

std::vector<CharaScripts> soldiers();
std::vector<CharaScripts> brawlers();
std::vector<CharaScripts> beasts();
std::vector<CharaScripts> slimes();
std::vector<CharaScripts> golems();
std::vector<CharaScripts> moths();
std::vector<CharaScripts> mages();
std::vector<CharaScripts> archers();
std::vector<CharaScripts> gunners();
std::vector<CharaScripts> tanks();

}  // namespace hm::skills
