#pragma once

// The help file's name and the About box's texts, one copy for every window
// that shows them.

// The help file, named without a directory.
inline constexpr char cSugoFajl[] = "Vinkor.chm";

// The About box's application text; the status bar shows it where the mouse
// is over no hint.
inline constexpr char cTermekSor[] = "Mervando v1.2 TVX3-Edition";

// The About box's second text: the program's authors and a date.
inline constexpr char cKeszitok[] = "A Vinkor fejlesztői, 2026. december";
