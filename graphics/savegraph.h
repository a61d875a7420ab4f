// The single saved screen region under pop-ups.
#pragma once

// The operations of SAVE_GRAPH; every value but kSaveRegion puts back.
inline constexpr int kSaveRegion = 1;     // save (x1, y1)-(x2, y2), first putting back what was saved
inline constexpr int kRestoreRegion = 2;  // put the saved region back and forget it

void SAVE_GRAPH(int op, int x1, int y1, int x2, int y2);
