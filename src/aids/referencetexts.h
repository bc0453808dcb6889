#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The texts of the reference windows, written for this program.

// The help window's text: what each part of the program does.
QString HelpText();
// The English-Russian phrasebook: numbered phrases of a contact, each a Russian line with its
// English version, then the English pronunciation in Cyrillic letters.
QString PhrasebookText();
// The about window's text.
QString AboutText();

// The phonetic alphabets as (letter, word) pairs.
const std::vector<std::pair<QString, QString>>& IcaoAlphabet();
const std::vector<std::pair<QString, QString>>& RussianAlphabet();
