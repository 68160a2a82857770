// Resource identifiers of the about box.
#pragma once

#define IDR_ABOUT_PICTURE 201  // 53 pixels, for 100 %
#define IDR_ABOUT_PICTURE_66 202
#define IDR_ABOUT_PICTURE_80 203
#define IDR_ABOUT_PICTURE_106 204
