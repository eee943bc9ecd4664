// What every KERDANE source includes: the framework.
#pragma once

#include <afxwin.h>
