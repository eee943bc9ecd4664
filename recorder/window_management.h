// Window management recording: closing, minimising, maximising, restoring,
// moving, sizing and raising windows, and the toggle memory that keeps one
// maximise or restore from being written twice.
#pragma once

#include <windows.h>

void RecordClose(HWND hwnd);
void RecordSysCommand(HWND hwnd, WPARAM command);
void RecordWindowPosChanged(const WINDOWPOS FAR* pos);
// A left double-click on hwnd's caption area, seen by the input hook.
void RecordCaptionDoubleClick(HWND hwnd);
