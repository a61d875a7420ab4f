// The fatal stop and the confirmation wait.
#pragma once

[[noreturn]] void fatalstop(const char* text, const char* detail);
void confirmwait(int key);
