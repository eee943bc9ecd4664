// Host-side extras that are not Windows API: boot a session, inject input,
// advance the clock, run until idle, inspect state.
#pragma once

#include "desktop/memory.h"
#include "desktop/modules.h"
#include "desktop/session.h"
#include "desktop/help.h"
#include "desktop/clock.h"
#include "desktop/input.h"
#include "desktop/spy.h"
#include "desktop/screen.h"
#include "desktop/windows.h"
#include "desktop/dialogs.h"
#include "desktop/layout.h"
