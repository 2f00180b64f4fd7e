#pragma once
// What the terminal host asks of the machine besides the terminal itself.

// The locale's character set is UTF-8, so the code page's glyphs can be
// written as Unicode; otherwise they are written as ASCII look-alikes.
bool localeIsUtf8();
