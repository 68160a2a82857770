// Resource identifiers of the shell: icons and toolbar pictures.
#pragma once

#define IDI_APP 1
#define IDI_PAGE 2
#define IDI_ADDRESS 3
#define IDB_TOOLBAR1 101  // the eight toolbar pictures are 101 .. 108
