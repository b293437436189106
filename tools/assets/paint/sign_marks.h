// The signs of the village's buildings, the footer's tabs and the interface's small pictures: what a building is, a
// tab leads to or a button does, drawn as the game's own art.
#pragma once

#include "assets/paint/mark_pen.h"

namespace hm::assets::signs {

void compass(MarkPen& p);
void apple(MarkPen& p);
void cheese(MarkPen& p);
void coin(MarkPen& p);
void hammers(MarkPen& p);
void flask(MarkPen& p);
void gi(MarkPen& p);
void scales(MarkPen& p);
void alembic(MarkPen& p);
void letter(MarkPen& p);
void hand(MarkPen& p);
void scroll(MarkPen& p);
void drop(MarkPen& p);
void rock(MarkPen& p);
void sparkle(MarkPen& p);
void gust(MarkPen& p);
void ban(MarkPen& p);
void lock(MarkPen& p);
void quill(MarkPen& p);
void satchel(MarkPen& p);
void sun(MarkPen& p);
void gift(MarkPen& p);
void lens(MarkPen& p);
void horn(MarkPen& p);
void speech(MarkPen& p);

}  // namespace hm::assets::signs
