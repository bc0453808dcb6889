#pragma once

// Creates all windows in the program's fixed order; the first becomes the main window.
void CreateAllForms();
