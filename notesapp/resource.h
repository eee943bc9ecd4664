// NOTES' resource ids. Plain #defines only: the resource compiler reads this
// header too.
#pragma once

#define IDR_MAINFRAME 2
#define IDR_NOTETYPE 3
#define IDD_ABOUTBOX 100

// The act table: a heading, then name and description pairs from IDS_ACTS
// on, ended by a name of "!", a separator line, and the SetValues error text.
#define IDS_ACTS_HEADING 99
#define IDS_ACTS 100
#define IDS_ACT_SETVALUES 100
#define IDS_ACT_SETVALUES_DESC 101
#define IDS_ACT_GETVALUES 102
#define IDS_ACT_GETVALUES_DESC 103
#define IDS_ACTS_END 104
#define IDS_ACTS_SEPARATOR 105
#define IDS_SETVALUES_ERROR 106
