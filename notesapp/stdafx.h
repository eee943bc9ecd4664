// What every NOTES source includes: the framework.
#pragma once

#include <afxwin.h>
