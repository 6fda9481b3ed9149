#pragma once

// Marks a text the user reads for Qt's translation tools while leaving it a plain string here:
// the window translates it in the given context where it shows it.
#define GX5_TRANSLATABLE(context, text) text
