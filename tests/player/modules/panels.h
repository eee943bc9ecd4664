// The playback test program's menu commands and control ids.
#pragma once

#define IDM_NEW 101
#define IDM_CLEAR 102
#define IDM_EXIT 103
#define IDM_ZOOM_IN 201
#define IDM_ZOOM_OUT 202
#define IDM_TOOLS 301

#define IDC_EDIT 11
#define IDC_APPLY 12
#define IDC_LIST 13
#define IDC_VBAR 14
#define IDC_HBAR 15
