#pragma once

#include <QString>

#include <optional>

// How a contact was added: the two paths keep a different number of rows in view.
enum class AddPath { Mouse, Enter };

// The log page grid's new top row after a contact was added and the row count has grown, for
// the screen class text, the exact screen width and the grid's font size; none when the grid
// does not scroll (an unknown class or width, or too few rows).
std::optional<int> AddScrollTopRow(AddPath path, const QString& screenClass, int screenWidth, int gridFontSize,
                                   int rowCount);
