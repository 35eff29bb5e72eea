#pragma once

/* State the layers of the one Program editor share, on the message thread only. */

// Set once a Program of the new format (isNewProgramFormat) has been read; the DSP functions
// then offer their new forms. Nothing clears it.
extern bool newProgramFormat;

// The DSP-function segments react to their trees only while this is set: cleared while a
// segment is built and while the Program shows an organ Program.
extern bool segmentsReady;
