#pragma once

// The classic platform's window metrics, for windows that draw their own frame and title bar
// and controls that size their scroll buttons.
enum TSystemMetric {
    SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8, SM_CYCAPTION = 4,
    SM_CXSIZE = 30, SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CYFRAME = 33, SM_CXSMSIZE = 52,
    SM_CYSMSIZE = 53, SM_CYSMCAPTION = 51,
    SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYVSCROLL = 20, SM_CXHSCROLL = 21
};

int GetSystemMetrics(int metric);
