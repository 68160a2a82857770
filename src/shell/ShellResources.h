// Resource identifiers of the shell: icons and toolbar pictures.
#pragma once

#define IDI_APP 1
#define IDI_PAGE 2
#define IDI_ADDRESS 3
#define IDB_TOOLBAR1 101  // the eight toolbar pictures are 101 .. 108 (24 pixels),
#define IDB_TOOLBAR1_30 111  // 111 .. 118 at 30 pixels,
#define IDB_TOOLBAR1_36 121  // 121 .. 128 at 36
#define IDB_TOOLBAR1_48 131  // and 131 .. 138 at 48
