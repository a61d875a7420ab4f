// Mode switches and the adapter queries of the video BIOS.
#pragma once

#include <cstdint>

int setvideomode(int mode);
int getvideomode();
int detectadapter();
int vesainfo(uint8_t* buffer512);
int vesamodeinfo(int mode, uint8_t* buffer256);
