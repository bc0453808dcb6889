#pragma once

// The classic platform's window metrics at 96 pixels per inch, for windows and controls that
// draw their own frames, title bars and scroll bars.
enum TSystemMetric {
    SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYVTHUMB = 9, SM_CXHTHUMB = 10, SM_CYVSCROLL = 20,
    SM_CXHSCROLL = 21, SM_CXEDGE = 45, SM_CYEDGE = 46,
    SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8, SM_CYCAPTION = 4,
    SM_CXSIZE = 30, SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CYFRAME = 33, SM_CXSMSIZE = 52,
    SM_CYSMSIZE = 53, SM_CYSMCAPTION = 51
};

int GetSystemMetrics(int metric);
