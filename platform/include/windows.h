// The Windows 3.1 API as the modules see it.
#pragma once

#include "win16/types.h"
#include "win16/kernel.h"
#include "win16/wsprintf.h"
#include "win16/gdi.h"
#include "win16/user.h"
