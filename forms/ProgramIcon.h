#pragma once

// The program's icon as a 16-colour XPM image, which every program built on
// this layer defines, for a front-end whose platform does not carry the icon
// with the program (as Windows does in a resource, and a site in its
// manifest): there TApplication::Initialize makes it the icon of every
// window. Compiled in, it needs no image-format plugin to be read.
extern const char *const *const ProgramIcon;
