#pragma once

/* A Program's versions ("programversmaj", "programversmin") tell its format. The new format
   (major version 4, minor version above 5) adds the second common block, the layers' FM data,
   the CC sequencer and the sixteen pads to the image, and the controls that go with them. */
constexpr bool isNewProgramFormat (int versionMajor, int versionMinor) noexcept
{
    return versionMajor == 4 && versionMinor > 5;
}
