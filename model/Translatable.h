#pragma once

// Marks a text the user reads for Qt's translation tools while leaving it a plain string here:
// the window translates it in the given context where it shows it. The _N form marks a text
// whose form follows a number ("%n pulse(s)").
#define GX5_TRANSLATABLE(context, text) text
#define GX5_TRANSLATABLE_N(context, text) text
