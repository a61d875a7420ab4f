// The capture key: the whole screen into map1, map2, ... through pixvault.
#pragma once

// Start-up: the last two capture arguments for the chosen mode's screen.
void preparecaptureargs();
// Key p: run pixvault on the screen as shown, wait for it, ring the bell.
void capturescreen();
