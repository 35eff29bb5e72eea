#pragma once

// The seconds an envelope or ASR time value stands for: its envTimeLabels entry read as a
// decimal number. A value the table has no entry for counts as 0.
float envTimeSeconds (int value);
