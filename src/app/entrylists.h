#pragma once

#include <QStringList>

// The built-in item lists of the contact entry fields.
QStringList BandItems();        // MHz, band field
QStringList ModeItems();
QStringList ReportItems();      // both report fields
QStringList FirstNameItems();   // in their own order
QStringList TownItems();        // the QTH field sorts them
// Every RDA district code "XX-NN" of the known regions and number ranges, once each, in region
// order; the RDA field sorts them.
QStringList RdaCodes();
