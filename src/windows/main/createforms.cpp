/*
 * Creates the single instance of every window, Form1 to Form39, each exactly once, through
 * Application->CreateForm in one fixed sequence. Form1 comes first. The sequence follows the
 * numbers except where Form35 comes before Form33 and Form38 before Form34.
 */
#include "windows/main/createforms.h"

#include "windows/aids/tform10.h"
#include "windows/aids/tform12.h"
#include "windows/aids/tform13.h"
#include "windows/aids/tform14.h"
#include "windows/aids/tform21.h"
#include "windows/aids/tform23.h"
#include "windows/aids/tform24.h"
#include "windows/aids/tform33.h"
#include "windows/aids/tform35.h"
#include "windows/aids/tform38.h"
#include "windows/aids/tform39.h"
#include "windows/aids/tform7.h"
#include "windows/aids/tform8.h"
#include "windows/awards/tform16.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform18.h"
#include "windows/awards/tform19.h"
#include "windows/awards/tform22.h"
#include "windows/awards/tform3.h"
#include "windows/awards/tform9.h"
#include "windows/daynightmap/tform34.h"
#include "windows/keyboards/tscreenkeyboard.h"
#include "windows/logpage/tform11.h"
#include "windows/logpage/tform15.h"
#include "windows/logpage/tform2.h"
#include "windows/logpage/tform20.h"
#include "windows/logpage/tform30.h"
#include "windows/logpage/tform36.h"
#include "windows/logpage/tform37.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"
#include "windows/main/pendingforms.h"
#include "windows/main/tform1.h"
#include "windows/main/tform4.h"

#include "toolkit/tapplication.h"

void CreateAllForms()
{
    // Form1's constructor refers to Form11, Form28, Form29, Form31 and Form32 only inside click
    // handlers, so it runs before those instances are created here.
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
    Application->CreateForm(Form8);
    Application->CreateForm(Form9);
    Application->CreateForm(Form10);
    Application->CreateForm(Form11);
    Application->CreateForm(Form12);
    Application->CreateForm(Form13);
    Application->CreateForm(Form14);
    Application->CreateForm(Form15);
    Application->CreateForm(Form16);
    Application->CreateForm(Form17);
    Application->CreateForm(Form18);
    Application->CreateForm(Form19);
    Application->CreateForm(Form20);
    Application->CreateForm(Form21);
    Application->CreateForm(Form22);
    Application->CreateForm(Form23);
    Application->CreateForm(Form24);
    // Form25 and Form26 are TPendingForm windows that hold no control; they are created here only
    // to keep their place in the sequence.
    Application->CreateForm(Form25);
    Application->CreateForm(Form26);
    Application->CreateForm(Form27);
    Application->CreateForm(Form28);
    Application->CreateForm(Form29);
    Application->CreateForm(Form30);
    Application->CreateForm(Form31);
    Application->CreateForm(Form32);
    // The sequence leaves numeric order here (Form35 before Form33) and again at Form34. Keep both
    // places when adding a form, because this list alone fixes the creation order.
    Application->CreateForm(Form35);
    Application->CreateForm(Form33);
    Application->CreateForm(Form36);
    Application->CreateForm(Form37);
    Application->CreateForm(Form38);
    Application->CreateForm(Form34);
    Application->CreateForm(Form39);
}
