// Reader of the astronomical constants file kosmcons.dat.
#pragma once

// Fills `plan`, `mooncof`, `obl`, `pre` and `meanplan` from kosmcons.dat in
// the current directory; a missing file is a fatal stop.
void READCONSTANTS();
