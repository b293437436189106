// Everything the game asks of the machine, owned in one place and handed down by reference. Nothing here is global, so
// two games can run side by side in one test.
//
// The frame loop (window.h for a real window, the driver for a headless run) calls step() sixty times a game second.
#pragma once

// Wiring only: each member's own header says what it does. Filled in as the platform layer is built.
