/* GALLERY: a small program of every kind of thing a user works, for tests
   that need a real program: a menu bar with cascading popups, a window of
   its own scroll bars, and standard controls. */
#ifndef GALLERY_H
#define GALLERY_H

#define GALLERY_CLASS "GalleryWindow"
#define GALLERY_CAPTION "Gallery"

/* The main window: at (40, 30), 400 x 300, with both scroll bars (0 to 100). */
#define GALLERY_X 40
#define GALLERY_Y 30
#define GALLERY_WIDTH 400
#define GALLERY_HEIGHT 300

#define IDM_FILE_NEW 101
#define IDM_FILE_OPEN 102
#define IDM_FILE_EXIT 103
#define IDM_EDIT_COPY 201 /* grayed; Ctrl+C is its accelerator */
#define IDM_EDIT_PASTE 202
#define IDM_ZOOM_SMALL 301
#define IDM_ZOOM_LARGE 302
#define IDM_VIEW_STATUS 303
#define IDM_MORE_TINY 311
#define IDM_MORE_HUGE 312

/* Controls, at client points (x, y) w x h. */
#define IDC_OK 1        /* "&OK" push button at (10, 10) 60 x 24 */
#define IDC_NAME 401    /* edit at (80, 10) 120 x 24 */
#define IDC_LABEL 402   /* static "Label:" at (10, 50) 60 x 20 */
#define IDC_LIST 403    /* list box at (80, 50) 120 x 60, three items */
#define IDC_BAR 404     /* vertical scroll-bar control at (220, 10) 17 x 100, 0 to 10 */

#endif
