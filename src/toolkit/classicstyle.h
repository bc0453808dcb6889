#pragma once

class QStyle;

// The classic style, for the controls whose default-style drawing (shaded, and split across
// threads) costs too much where they repaint often: a long grid's scroll bars, a progress meter
// stepped a hundred times. Owned by the application; nullptr when the style is missing.
QStyle* ClassicStyle();
