#pragma once

// Where the keymap has no Russian group and "Russian" is the input language, the program types
// Cyrillic through its own ЙЦУКЕН table. One filter on the application turns every key typed on
// the keyboard into the character of its Russian place before any widget sees it, so each field
// follows the language the program shows: its controls, the grids' cell editors, Qt's own
// dialogs alike. Installed once, with the first control; later calls do nothing.
void InstallOwnRussianTyping();
