/*
 * Defines the single instances of the two pending forms, Form25 and Form26.
 */
#include "windows/main/pendingforms.h"

FormInstance<TForm25> Form25;
FormInstance<TForm26> Form26;
