// zrMDITabs: the About method.
#include "zrMDITabs.h"

#include "frmAbout.h"

// The process's one about box, shown modeless.
void zrMDITabs::About() { frmAbout::Instance().ShowModeless(); }
