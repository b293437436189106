#!/usr/bin/env python3
"""Writes campaign_chapters_2_to_6.drive: the campaign after chapter 1, played by touches and waits alone.

It resumes the data folder chapter_one.drive left (play.sh runs the two in turn). Every stage is fought twice, the
second time by the result's repeat button, on AUTO with the party the player has and after a wait that refills the
stamina it costs: a stage lost the first time is won the second, and one won already is won again, as a player replays
it for experience.
"""
from pathlib import Path

TRIES = 2
# Each chapter's title, the places of its map in stage order, and the side stages played: after which stage, at
# which place, and the wait before each fight (a bounty costs more stamina than a stage).
CHAPTERS = {
    2: ("霧の森", ["node_forest"] * 3 + ["node_ruin"] * 3 + ["node_tower"] * 2, [(6, "node_ruin", "手配：沼の巨人", 4800)]),
    3: ("沈んだ鐘楼", ["node_tower"] * 3 + ["node_pier"] * 3 + ["node_ruin"] * 2, []),
    4: ("紫の谷", ["node_ruin"] * 3 + ["node_forest"] * 3 + ["node_shrine"] * 2, []),
    5: ("竜の眠る島", ["node_island"] * 3 + ["node_forest"] * 3 + ["node_ruin"] * 2, []),
    6: ("夜明けの城", ["node_castle"] * 3 + ["node_village"] * 3 + ["node_castle"] * 2, []),
}
# After these stages' wins the game goes home to show what the player's new level opened.
HOME_AFTER = {(2, 7)}
# After these stages' wins the map tells a story, and a hero joins.
STORY_AFTER = {(6, 5)}
# Stages that teach: a box in the first wave holds the fight until it is tapped away.
LESSONS = {(2, 4): "仲間が傷ついています。\\nロウのスキルで立て直そう！"}
# Chapters whose opening ends in a popup telling what opened.
OPENING_POPUP = {3, 4, 5, 6}

RESUME = """# The title leads home; the day's login bonus, opened from its button, is taken from its first cell, then the map.
until scene mode_title_message
tap 160 240
until scene mode_title
until idle
step 300
tap 160 300
until scene mode_home
until idle
step 120
tap image home/signin.png
step 60
until idle
tap 46 142
step 30
until idle
step 60
tap 160 300
step 30
tap image close_button.png
step 30
until idle
tap text 冒険の地図
until scene mode_map
until idle
step 200
until idle"""


def fight(lesson=None):
    # The party screen, the battle on AUTO and its result; the level-up panel and what it opened close with a tap each.
    lines = ["tap 268 397", "until scene mode_set_party", "until idle", "step 60", "tap 268 385", "until scene mode_battle",
             "until idle", "step 60", "tap image AUTO.png"]
    if lesson:
        lines += [f"until text {lesson}", "tap 160 240", "step 30"]
    return lines + ["until text 統計", "step 120", "tap 160 300", "step 30", "tap 160 300", "step 30"]


def stage(node, name, home=False, story=False, wait=2400, lesson=None):
    lines = [f"# {name}", f"clock {wait}", f"tap image {node}.png", "step 30", "until idle", f"tap text {name}",
             "until scene mode_battle_prepare", "until idle", "step 30"]
    lines += fight(lesson)
    # Where the game leads home to show what opened, only the way on takes taps.
    for _ in range(0 if home else TRIES - 1):
        lines += [f"clock {wait}", "tap image result/repeat.png", "until scene mode_battle_prepare", "until idle",
                  "step 30"] + fight(lesson)
    lines += ["tap image result/next.png"]
    if home:
        lines += ["until scene mode_home", "until idle", "step 120", "tap 160 300", "step 60", "until idle",
                  "tap text 冒険の地図", "until scene mode_map", "until idle", "step 200", "until idle"]
    else:
        lines += ["until scene mode_map", "until idle", "step 120"]
    if story:
        # The story is skipped; the joining hero's show takes a tap to hurry and one to close, then what the new level
        # opened is closed.
        lines += ["step 60", "tap image adv/skip.png", "step 120", "step 600", "tap 160 240", "step 300", "tap 160 400",
                  "step 200", "tap image close_button.png", "step 30", "until idle", "step 120"]
    return lines


def opening(chapter, title):
    lines = [f"# Chapter {chapter}: chosen from the chapter list; its opening story is skipped.", "tap text 章選択",
             "step 60", "until idle", f"tap text {title}", "step 60", "until idle", "step 400", "until idle",
             "tap 290 20", "step 60", "until idle", "step 120", "until idle"]
    if chapter in OPENING_POPUP:
        lines += ["step 600", "until idle", "tap image close_button.png", "step 30", "until idle"]
    return lines


def script():
    lines = [RESUME]
    for chapter, (title, places, sides) in CHAPTERS.items():
        if chapter > 2:
            lines += opening(chapter, title)
        for number, place in enumerate(places, 1):
            lines += stage(place, f"{title} {number}",
                           home=(chapter, number) in HOME_AFTER, story=(chapter, number) in STORY_AFTER,
                           lesson=LESSONS.get((chapter, number)))
            for after, side_place, side_name, wait in sides:
                if after == number:
                    lines += stage(side_place, side_name, wait=wait)
    lines += ["expect nothing missing"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    Path(__file__).with_name("campaign_chapters_2_to_6.drive").write_text(script(), encoding="utf-8")
