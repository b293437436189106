/*
 * Passes whole texts to and from the resource folder through Files. The CSV pair is layered on the
 * text pair: csvSave turns rows into text for dataSave, and csvLoad parses what dataLoad returns,
 * so a failed read gives nothing in both.
 */
#include "core/store/resource_data.h"

#include "core/store/level_tables.h"
#include "platform/files.h"

namespace hm {

void dataSave(Files& files, std::string_view name, std::string_view text) {
  // The folder refuses every change, which is the "cannot be opened for writing" case: nothing is written.
  (void)files.write(Folder::resource, name, text);
}

std::optional<std::string> dataLoad(Files& files, std::string_view name) {
  Result<std::string> text = files.read(Folder::resource, name);
  if (text) return std::move(*text);
  // Only a missing file is made; one that exists but failed to read is left alone, and the caller
  // gets nothing either way.
  if (!files.doesFileExist(Folder::resource, name)) (void)files.write(Folder::resource, name, "");
  return std::nullopt;
}

void csvSave(Files& files, std::string_view name, const std::vector<std::vector<std::string>>& rows) {
  if (rows.empty()) return;
  dataSave(files, name, csvText(rows));
}

std::optional<std::vector<std::vector<std::string>>> csvLoad(Files& files, std::string_view name) {
  const std::optional<std::string> text = dataLoad(files, name);
  if (!text) return std::nullopt;
  return csv_to_array(*text);
}

}  // namespace hm
