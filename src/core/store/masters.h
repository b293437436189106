// The item and hero master rows the download loads, by number: what every screen reads for a name, a picture or a
// colour. Hero numbers below 20000 are heroes; from 20000 on they are monsters and bosses.
#pragma once

#include <map>
#include <string_view>

#include "base/ids.h"
#include "base/json.h"
#include "base/result.h"

namespace hm {

class LocalDb;
class TableCalls;

inline constexpr int kFirstMonster = 20000;
// The hero who stands for the player: the master knows it by a placeholder, the game by the player's name.
inline constexpr int kPlayersHero = 10031;

class Masters {
 public:
  // Null when the number has no row, also before the masters are loaded.
  const Json& getITEMMASTER(ItemId no) const { return find(items_, no.value); }
  const Json& getHEROMASTER(HeroId no) const { return find(heroes_, no.value); }
  // A number that came as text, as replies give them.
  const Json& getITEMMASTER(std::string_view no) const;
  const Json& getHEROMASTER(std::string_view no) const;
  // Every hero the player can own, without monsters and bosses, by number.
  std::map<int, const Json*> playableHeroes() const;

  void setItem(int no, Json row) { items_[no] = std::move(row); }
  void setHero(int no, Json row) { heroes_[no] = std::move(row); }
  // Reads every row of itemMasters and heroMasters (their language copies where open), keyed by `no`.
  Result<> load(const TableCalls& db);
  void clear();
  // Gives the player's hero the player's name, here and in the heroMasters file, so that every screen and every
  // query of that table shows it.
  Result<> nameOwnHero(LocalDb& db, std::string_view name);

 private:
  static const Json& find(const std::map<int, Json>& rows, int no);

  std::map<int, Json> items_;
  std::map<int, Json> heroes_;
};

}  // namespace hm
