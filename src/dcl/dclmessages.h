#pragma once

// The library's own component messages.
constexpr unsigned CM_DCLTRANSPARENTCHANGED = 0xB0CD, CM_DCLBACKCHANGED = 0xB0CE,
                   CM_DCLAFTERENTER = 0xB0CF, CM_DCLAFTEREXIT = 0xB0D0, CM_DCLBEVELCHANGED = 0xB0D1,
                   CM_DCLBACKUPDATE = 0xB0D4, CM_DCLTHEMECHANGED = 0xB0D6;
