// The single saved screen region under pop-ups.
#pragma once

void SAVE_GRAPH(int op, int x1, int y1, int x2, int y2);
