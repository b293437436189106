// Small texts and CSV tables kept as whole files in the game's own folder. That folder ships with the game and is
// read-only here, as on a device, so a save writes nothing; a load reads what shipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class Files;

// Writes the text as the file's whole content; when the file cannot be written, nothing is written.
void dataSave(Files& files, std::string_view name, std::string_view text);
// The file's whole content, or nothing when it cannot be read (an empty file is made where the folder allows).
std::optional<std::string> dataLoad(Files& files, std::string_view name);

// Fields joined by ",", rows by LF, no line end after the last row. Nothing happens without a row.
void csvSave(Files& files, std::string_view name, const std::vector<std::vector<std::string>>& rows);
// Nothing when nothing was read.
std::optional<std::vector<std::vector<std::string>>> csvLoad(Files& files, std::string_view name);

}  // namespace hm
