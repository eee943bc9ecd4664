// TOLVEXDLL's exports, as a caller finds them with GetProcAddress.
#pragma once

#include <windows.h>

// DORECORD's results.
#define RECORD_ALREADY_RUNNING 0
#define RECORD_FAILED 1
#define RECORD_STARTED 2

// Export ordinals.
#define ORDINAL_WEP 1
#define ORDINAL_DORECORD 2
#define ORDINAL_TOLVEXGETMSGPROC 3
#define ORDINAL_UNDORECORD 4
#define ORDINAL_HASDONE 5
#define ORDINAL_TOLVEXSENDMSGPROC 6
#define ORDINAL_LIBMAIN 7

typedef int(FAR PASCAL* DORECORDPROC)(void);
typedef HGLOBAL(FAR PASCAL* UNDORECORDPROC)(void);
typedef int(FAR PASCAL* HASDONEPROC)(void);

extern "C" {
int FAR PASCAL WEP(int exitType);
int FAR PASCAL DORECORD(void);
HGLOBAL FAR PASCAL UNDORECORD(void);
int FAR PASCAL HASDONE(void);
LRESULT CALLBACK TOLVEXGETMSGPROC(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TOLVEXSENDMSGPROC(int code, WPARAM wParam, LPARAM lParam);
}
