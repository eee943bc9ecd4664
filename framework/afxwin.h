// The application framework, as a program includes it.
#pragma once

#include <windows.h>

#include "afxres.h"
#include "afxobject.h"
#include "afxstr.h"
#include "afxcmd.h"
#include "afxwnd.h"
#include "afxdc.h"
#include "afxfile.h"
#include "afxframe.h"
#include "afxmdi.h"
#include "afxview.h"
#include "afxdoc.h"
#include "afxdlg.h"
#include "afxapp.h"
