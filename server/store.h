// The server's state: one SQLite file in its data folder, written ahead so that a kill at any moment leaves it whole.
#pragma once

#include <SQLiteCpp/Database.h>

#include <memory>
#include <string>

#include "base/result.h"

namespace hm::server {

// Opens or creates the state file and brings its tables up to date.
Result<std::unique_ptr<SQLite::Database>> openState(const std::string& path);

}  // namespace hm::server
