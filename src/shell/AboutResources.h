// Resource identifiers of the about box.
#pragma once

#define IDR_ABOUT_PICTURE 201
