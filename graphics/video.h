// Adapter detection, mode selection and every later mode switch.
#pragma once

#include <cstdint>

int selectvideomode(int requested);
int setvideomode(int mode);
int getvideomode();
int detectadapter();
int vesainfo(uint8_t* buffer512);
int vesamodeinfo(int mode, uint8_t* buffer256);
