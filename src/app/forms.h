#pragma once

// Every window of the program and its one instance.
#include "aids/tform33.h"
#include "aids/tform39.h"
#include "aids/tform7.h"
#include "app/pendingforms.h"
#include "app/tform1.h"
#include "logpage/tform5.h"

extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm6* Form6;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm13* Form13;
extern TForm14* Form14;
extern TForm15* Form15;
extern TForm16* Form16;
extern TForm17* Form17;
extern TForm18* Form18;
extern TForm19* Form19;
extern TForm20* Form20;
extern TForm21* Form21;
extern TForm22* Form22;
extern TForm23* Form23;
extern TForm24* Form24;
extern TForm25* Form25;
extern TForm26* Form26;
extern TForm27* Form27;
extern TForm28* Form28;
extern TForm29* Form29;
extern TForm30* Form30;
extern TForm31* Form31;
extern TForm32* Form32;
extern TForm34* Form34;
extern TForm35* Form35;
extern TForm36* Form36;
extern TForm37* Form37;
extern TForm38* Form38;

// Creates all windows in the program's fixed order; the first becomes the main window.
void CreateAllForms();
// Forgets the instances once the application that owned them is gone.
void ForgetAllForms();
