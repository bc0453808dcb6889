#pragma once

#include <QString>

// Which map picture settings line 35 chooses: 1 to 4, or 0 for a text that names none.
// An empty line means the first map.
int MapChoiceFromLine(const QString& line35);

// The picture file of a choice, opened by its bare name in the current folder; empty for 0.
QString MapPictureFile(int choice);
