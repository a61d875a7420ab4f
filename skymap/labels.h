// Constellation labels: the three-letter abbreviations at the reference points.
#pragma once

// The label of constellation sel, or of every constellation when sel is ncons;
// exclusive-or, so a second call removes them.
void drawlabels(int sel);
