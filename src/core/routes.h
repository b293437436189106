// Every screen of the game, for the few that must know them all: the list that names them and the wiring that
// registers their scenes. A screen includes only the routes/ header of each family it leads to, and posts.h for what it
// sends.
#pragma once

#include "core/posts.h"
#include "core/route.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/routes/developer.h"
#include "core/routes/events.h"
#include "core/routes/guild.h"
#include "core/routes/heroes.h"
#include "core/routes/home.h"
#include "core/routes/party.h"
#include "core/routes/shop.h"
#include "core/routes/startup.h"
